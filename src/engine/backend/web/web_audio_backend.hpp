#pragma once

#include "engine/backend/audio_backend.hpp"
#include "engine/backend/voice_book.hpp"

#include <filesystem>
#include <map>

namespace engine {

// Sound through the browser's Web Audio (web_audio.js). The browser decodes
// each file itself, off the game's thread, at the output's rate; a clip plays
// as soon as it is decoded, and a voice asked for before that starts then.
// Music is decoded whole as well (the browser has no streaming decoder for a
// looping buffer); it sits in the page's memory, not the game's. Voices are
// kept as a mixer keeps channels (VoiceBook).
class WebAudioBackend final : public AudioBackend {
public:
    // Throws std::runtime_error when the browser has no Web Audio.
    explicit WebAudioBackend(int voices = 32);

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

private:
    struct Clip {
        int page = 0;  // the page's id of the clip
        float seconds = 0.0f;
        bool stream = false;
    };

    ClipId Add(const std::filesystem::path& file, bool stream);
    void Forget(const std::vector<VoiceId>& voices);

    std::map<std::uint32_t, Clip> mClips;
    VoiceBook mVoices;
    std::uint32_t mNextClip = 1;
};

}  // namespace engine
