/*
 * Plays clips held in memory on the mixer's channels and one stream at a time through its music
 * player. Both kinds draw their clip ids from one counter, so Play and ClipSeconds can look an id
 * up among the streams first and then among the clips. Starting a sound raises its slot's
 * generation and packs slot and generation into the voice id. The calls that take a voice decode
 * it through SlotOf, which turns away ids whose slot has since been given to another sound.
 */
#include "engine/backend/sdl/sdl_audio_backend.hpp"

#include "engine/backend/sdl/sdl_context.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// A voice id holds slot + 1 in its low 8 bits and the generation above: channel 3 in generation 2
// is (2 << 8) | 4 = 516.
constexpr std::uint32_t kChannelBits = 8;
constexpr std::uint32_t kChannelMask = (1u << kChannelBits) - 1;

// The slot after the channels is the music stream's.
constexpr int kMusicSlot = SdlAudioBackend::kVoices;

// Out-of-range volumes are clamped before scaling: 0.5 becomes 64 of 128, and 1.7 becomes 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Acts on a voice's channel or on the music stream; a stale voice (slot -1) is left alone.
template <typename OnChannel, typename OnMusic>
void OnSlot(int slot, OnChannel onChannel, OnMusic onMusic) {
    if (slot == kMusicSlot) {
        onMusic();
    } else if (slot >= 0) {
        onChannel(slot);
    }
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() : mGeneration(kVoices + 1, 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) ThrowSdlError("SDL audio");
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the shutdown calls below can replace it. The destructor does not run after
        // a throwing constructor, so the subsystem is closed here.
        const std::string error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("Mix_OpenAudio: " + error);
    }
    Mix_AllocateChannels(kVoices);
    Uint16 format = 0;
    // ClipSeconds needs the format the mixer really runs in to turn bytes into time.
    Mix_QuerySpec(&mFrequency, &format, &mChannels);
    mBytesPerSample = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Freed by hand because members are destroyed only after this body, when the mixer would
    // already be closed.
    mClips.clear();
    mStreams.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipId SdlAudioBackend::LoadClip(const std::filesystem::path& file) {
    return Keep(mClips, ChunkPtr(Mix_LoadWAV(file.string().c_str())), file);
}

ClipId SdlAudioBackend::OpenStream(const std::filesystem::path& file) {
    return Keep(mStreams, MusicPtr(Mix_LoadMUS(file.string().c_str())), file);
}

template <typename Handle>
ClipId SdlAudioBackend::Keep(std::map<std::uint32_t, Handle>& into, Handle loaded,
                             const std::filesystem::path& file) {
    if (!loaded) throw std::runtime_error("cannot load sound " + file.string() + ": " + Mix_GetError());
    const ClipId id{mNextClip++};
    into.emplace(id.value, std::move(loaded));
    return id;
}

void SdlAudioBackend::UnloadClip(ClipId clip) {
    // Mix_FreeChunk halts the channels still playing it, Mix_FreeMusic the music.
    mClips.erase(clip.value);
    mStreams.erase(clip.value);
}

float SdlAudioBackend::ClipSeconds(ClipId clip) const {
    if (auto stream = mStreams.find(clip.value); stream != mStreams.end())
        return static_cast<float>(std::max(0.0, Mix_MusicDuration(stream->second.get())));
    auto it = mClips.find(clip.value);
    if (it == mClips.end()) return 0.0f;
    // `alen` counts bytes in the mixer's output format: at 44100 Hz, stereo, 2 bytes per sample,
    // 352800 bytes are 88200 frames, or 2 seconds.
    const double frameBytes = static_cast<double>(mChannels) * mBytesPerSample;
    return static_cast<float>(it->second->alen / frameBytes / mFrequency);
}

// Raising the generation makes earlier ids of this slot stale. Storing slot + 1 keeps the low bits
// from being zero, which SlotOf reads as no voice.
VoiceId SdlAudioBackend::NextVoice(int slot) {
    const auto index = static_cast<std::size_t>(slot);
    ++mGeneration[index];
    return VoiceId{(mGeneration[index] << kChannelBits) | static_cast<std::uint32_t>(slot + 1)};
}

VoiceId SdlAudioBackend::Play(ClipId clip, float volume, int loops, float pan) {
    if (auto stream = mStreams.find(clip.value); stream != mStreams.end())
        return PlayStream(stream->second.get(), volume, loops);
    auto it = mClips.find(clip.value);
    if (it == mClips.end()) return {};
    const int channel = Mix_PlayChannel(-1, it->second.get(), loops);
    // With every channel busy the mixer returns -1, and the new sound is dropped rather than
    // cutting off another.
    if (channel < 0 || channel >= kVoices) return {};
    Mix_Volume(channel, MixVolume(volume));
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: 0 leaves both at 255, 0.5 gives left 128 and right 255.
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p))),
                   static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p))));
    return NextVoice(channel);
}

VoiceId SdlAudioBackend::PlayStream(Mix_Music* music, float volume, int loops) {
    // The mixer counts plays, not repeats: 1 plays once.
    if (Mix_PlayMusic(music, loops < 0 ? -1 : loops + 1) != 0) return {};
    Mix_VolumeMusic(MixVolume(volume));
    return NextVoice(kMusicSlot);
}

int SdlAudioBackend::SlotOf(VoiceId voice) const {
    const auto bits = voice.value & kChannelMask;
    // Also keeps the index into mGeneration within its kVoices + 1 entries.
    if (bits == 0 || bits > static_cast<std::uint32_t>(kMusicSlot + 1)) return -1;
    const int slot = static_cast<int>(bits) - 1;
    if (mGeneration[static_cast<std::size_t>(slot)] != (voice.value >> kChannelBits)) return -1;
    return slot;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    const int v = MixVolume(volume);
    OnSlot(
        SlotOf(voice), [v](int channel) { Mix_Volume(channel, v); }, [v] { Mix_VolumeMusic(v); });
}

void SdlAudioBackend::Stop(VoiceId voice) {
    OnSlot(SlotOf(voice), Mix_HaltChannel, Mix_HaltMusic);
}

void SdlAudioBackend::Pause(VoiceId voice) {
    OnSlot(SlotOf(voice), Mix_Pause, Mix_PauseMusic);
}

void SdlAudioBackend::Resume(VoiceId voice) {
    OnSlot(SlotOf(voice), Mix_Resume, Mix_ResumeMusic);
}

// A paused voice still counts as playing. An ended one keeps its slot until reuse, so the mixer
// has to be asked.
bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    const int slot = SlotOf(voice);
    if (slot == kMusicSlot) return Mix_PlayingMusic() != 0;
    return slot >= 0 && Mix_Playing(slot) != 0;
}

}  // namespace engine
