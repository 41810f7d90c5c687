#pragma once

#include "engine/backend/audio_backend.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"

#include <map>
#include <memory>
#include <vector>

namespace engine {

// SDL_mixer at 44.1 kHz stereo; every mixer channel is a voice. Voice ids
// carry the channel and a per-channel generation, so an id kept after its
// sound ended never touches the sound that reused the channel.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kVoices = 32;

    // Throws std::runtime_error when the sound device cannot be opened.
    SdlAudioBackend();
    ~SdlAudioBackend() override;

    ClipId LoadClip(const std::filesystem::path& file) override;
    void UnloadClip(ClipId clip) override;
    float ClipSeconds(ClipId clip) const override;

    VoiceId Play(ClipId clip, float volume, int loops, float pan) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    int VoiceCount() const override { return kVoices; }

private:
    // The channel the voice still owns, or -1.
    int ChannelOf(VoiceId voice) const;

    std::map<std::uint32_t, ChunkPtr> mClips;
    std::uint32_t mNextClip = 1;
    std::vector<std::uint32_t> mGeneration;
    int mFrequency = 44100;
    int mChannels = 2;
    int mBytesPerSample = 2;
};

}  // namespace engine
