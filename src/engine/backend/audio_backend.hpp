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

// What a sound backend offers: clips and voices that play them. A clip is
// either decoded whole into the mixer's format (effects: short, played often,
// several at once) or a stream (music: read from its file as it plays, at its
// own rate, converted on the way, so nothing long sits decoded in memory).
// The SDL backend uses SDL_mixer; the null backend keeps the bookkeeping only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Decodes a WAV or MPEG file. Throws std::runtime_error naming the path on failure.
    virtual ClipId LoadClip(const std::filesystem::path& file) = 0;
    // Opens a WAV or MPEG file to be played as a stream; nothing is decoded
    // ahead. Throws std::runtime_error naming the path on failure.
    virtual ClipId OpenStream(const std::filesystem::path& file) = 0;
    // Frees a clip or closes a stream, stopping what plays it.
    virtual void UnloadClip(ClipId clip) = 0;
    virtual float ClipSeconds(ClipId clip) const = 0;

    // loops: 0 plays once, -1 loops forever, n repeats n more times.
    // pan: -1 left .. 1 right. Returns an empty id when no voice is free.
    // One stream plays at a time, centred, on a voice of its own that is not
    // counted in VoiceCount: playing a stream stops the stream that played before.
    virtual VoiceId Play(ClipId clip, float volume, int loops, float pan = 0.0f) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual int VoiceCount() const = 0;
};

}  // namespace engine
