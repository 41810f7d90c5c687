#include "engine/backend/sdl/sdl_audio_backend.hpp"

#include "engine/backend/sdl/sdl_context.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::uint32_t kChannelBits = 8;
constexpr std::uint32_t kChannelMask = (1u << kChannelBits) - 1;

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() : mGeneration(kVoices, 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) ThrowSdlError("SDL audio");
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        const std::string error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("Mix_OpenAudio: " + error);
    }
    Mix_AllocateChannels(kVoices);
    Uint16 format = 0;
    Mix_QuerySpec(&mFrequency, &format, &mChannels);
    mBytesPerSample = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    mClips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipId SdlAudioBackend::LoadClip(const std::filesystem::path& file) {
    ChunkPtr chunk(Mix_LoadWAV(file.string().c_str()));
    if (!chunk) throw std::runtime_error("cannot load sound " + file.string() + ": " + Mix_GetError());
    const ClipId id{mNextClip++};
    mClips.emplace(id.value, std::move(chunk));
    return id;
}

void SdlAudioBackend::UnloadClip(ClipId clip) {
    // Mix_FreeChunk halts the channels still playing it.
    mClips.erase(clip.value);
}

float SdlAudioBackend::ClipSeconds(ClipId clip) const {
    auto it = mClips.find(clip.value);
    if (it == mClips.end()) return 0.0f;
    const double frameBytes = static_cast<double>(mChannels) * mBytesPerSample;
    return static_cast<float>(it->second->alen / frameBytes / mFrequency);
}

VoiceId SdlAudioBackend::Play(ClipId clip, float volume, int loops, float pan) {
    auto it = mClips.find(clip.value);
    if (it == mClips.end()) return {};
    const int channel = Mix_PlayChannel(-1, it->second.get(), loops);
    if (channel < 0 || channel >= kVoices) return {};
    Mix_Volume(channel, MixVolume(volume));
    const float p = std::clamp(pan, -1.0f, 1.0f);
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p))),
                   static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p))));
    const auto index = static_cast<std::size_t>(channel);
    ++mGeneration[index];
    return VoiceId{(mGeneration[index] << kChannelBits) | static_cast<std::uint32_t>(channel + 1)};
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    const auto slot = voice.value & kChannelMask;
    if (slot == 0 || slot > static_cast<std::uint32_t>(kVoices)) return -1;
    const int channel = static_cast<int>(slot) - 1;
    if (mGeneration[static_cast<std::size_t>(channel)] != (voice.value >> kChannelBits)) return -1;
    return channel;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudioBackend::Pause(VoiceId voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudioBackend::Resume(VoiceId voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

}  // namespace engine
