#pragma once

#include "engine/backend/audio_backend.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"

#include <map>
#include <memory>
#include <vector>

namespace engine {

// SDL_mixer at 44.1 kHz stereo; every mixer channel is a voice, and the
// mixer's music stream is the voice of streams (read from the file as it
// plays, resampled on the way). Voice ids carry the channel (or the music
// slot) and a generation, so an id kept after its sound ended never touches
// the sound that reused the channel.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kVoices = 32;

    // Throws std::runtime_error when the sound device cannot be opened.
    SdlAudioBackend();
    ~SdlAudioBackend() override;

    ClipId LoadClip(const std::filesystem::path& file) override;
    ClipId OpenStream(const std::filesystem::path& file) override;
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
    struct MusicDeleter {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

    // Keeps what the mixer loaded under a fresh clip id; throws naming the
    // file when it loaded nothing.
    template <typename Handle>
    ClipId Keep(std::map<std::uint32_t, Handle>& into, Handle loaded, const std::filesystem::path& file);
    // Slots 0..kVoices-1 are the mixer's channels, slot kVoices its music stream.
    VoiceId NextVoice(int slot);
    // The slot the voice still owns, or -1.
    int SlotOf(VoiceId voice) const;
    VoiceId PlayStream(Mix_Music* music, float volume, int loops);

    std::map<std::uint32_t, ChunkPtr> mClips;
    std::map<std::uint32_t, MusicPtr> mStreams;
    std::uint32_t mNextClip = 1;
    std::vector<std::uint32_t> mGeneration;
    int mFrequency = 44100;
    int mChannels = 2;
    int mBytesPerSample = 2;
};

}  // namespace engine
