#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

struct ClipId {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(ClipId, ClipId) = default;
};

struct VoiceId {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(VoiceId, VoiceId) = default;
};

// What a sound backend offers: decoded clips and voices that play them.
// The SDL backend uses SDL_mixer; the null backend keeps the bookkeeping only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Decodes a WAV or MPEG file. Throws std::runtime_error naming the path on failure.
    virtual ClipId LoadClip(const std::filesystem::path& file) = 0;
    virtual void UnloadClip(ClipId clip) = 0;
    virtual float ClipSeconds(ClipId clip) const = 0;

    // loops: 0 plays once, -1 loops forever, n repeats n more times.
    // pan: -1 left .. 1 right. Returns an empty id when no voice is free.
    virtual VoiceId Play(ClipId clip, float volume, int loops, float pan = 0.0f) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual int VoiceCount() const = 0;
};

}  // namespace engine
