#pragma once

#include "engine/backend/audio_backend.hpp"

#include <filesystem>
#include <map>
#include <optional>

namespace engine {

// Plays nothing; keeps the books a mixer would keep. A voice plays until it is
// stopped. When every voice is busy the oldest one-shot voice is taken over,
// as a mixer steals channels, so only looping voices can run out. A stream
// plays on the one music voice, outside that count.
class NullAudioBackend final : public AudioBackend {
public:
    struct VoiceState {
        ClipId clip;
        float volume = 1.0f;
        int loops = 0;
        float pan = 0.0f;
        bool paused = false;
    };

    explicit NullAudioBackend(int voices = 32) : mVoiceLimit(voices) {}

    // Checks the file exists and reads a WAV header for the length; other
    // files are accepted with a length of 0.
    ClipId LoadClip(const std::filesystem::path& file) override;
    ClipId OpenStream(const std::filesystem::path& file) override;
    void UnloadClip(ClipId clip) override;
    float ClipSeconds(ClipId clip) const override;

    VoiceId Play(ClipId clip, float volume, int loops, float pan = 0.0f) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    int VoiceCount() const override { return mVoiceLimit; }

    // Book-keeping for tests.
    std::optional<VoiceState> Voice(VoiceId voice) const;
    std::optional<std::filesystem::path> ClipPath(ClipId clip) const;
    int ActiveVoices() const { return static_cast<int>(mVoices.size()); }
    int PlayCount() const { return mPlays; }
    // Clips decoded whole, and streams open.
    int LoadedClips() const;
    int OpenStreams() const;
    bool IsStream(ClipId clip) const;

private:
    struct Clip {
        std::filesystem::path path;
        float seconds = 0.0f;
        bool stream = false;
    };

    ClipId Add(const std::filesystem::path& file, bool stream);

    std::map<std::uint32_t, Clip> mClips;
    std::map<std::uint32_t, VoiceState> mVoices;  // ordered by id, so oldest first
    std::uint32_t mNextClip = 1;
    std::uint32_t mNextVoice = 1;
    std::uint32_t mStreamVoice = 0;  // the voice of the stream that plays, 0: none
    int mVoiceLimit;
    int mPlays = 0;
};

}  // namespace engine
