#pragma once

#include "engine/backend/audio_backend.hpp"
#include "engine/backend/voice_book.hpp"

#include <filesystem>
#include <map>
#include <optional>

namespace engine {

// Plays nothing; keeps the books a mixer would keep (VoiceBook): a voice plays
// until it is stopped.
class NullAudioBackend final : public AudioBackend {
public:
    using VoiceState = VoiceBook::Voice;

    explicit NullAudioBackend(int voices = 32) : mVoices(voices) {}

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
    int VoiceCount() const override { return mVoices.Limit(); }

    // Book-keeping for tests.
    std::optional<VoiceState> Voice(VoiceId voice) const;
    std::optional<std::filesystem::path> ClipPath(ClipId clip) const;
    int ActiveVoices() const { return mVoices.Active(); }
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
    VoiceBook mVoices;
    std::uint32_t mNextClip = 1;
    int mPlays = 0;
};

}  // namespace engine
