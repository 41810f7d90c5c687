#include "engine/backend/null/null_audio_backend.hpp"

#include "engine/backend/wav_length.hpp"

#include <algorithm>

namespace engine {

ClipId NullAudioBackend::Add(const std::filesystem::path& file, bool stream) {
    const float seconds = WavFileSeconds(file);
    const std::uint32_t id = mNextClip++;
    mClips.emplace(id, Clip{file, seconds, stream});
    return ClipId{id};
}

ClipId NullAudioBackend::LoadClip(const std::filesystem::path& file) {
    return Add(file, false);
}

ClipId NullAudioBackend::OpenStream(const std::filesystem::path& file) {
    return Add(file, true);
}

int NullAudioBackend::LoadedClips() const {
    return static_cast<int>(
        std::count_if(mClips.begin(), mClips.end(), [](const auto& c) { return !c.second.stream; }));
}

int NullAudioBackend::OpenStreams() const {
    return static_cast<int>(mClips.size()) - LoadedClips();
}

bool NullAudioBackend::IsStream(ClipId clip) const {
    const auto it = mClips.find(clip.value);
    return it != mClips.end() && it->second.stream;
}

void NullAudioBackend::UnloadClip(ClipId clip) {
    mClips.erase(clip.value);
    std::erase_if(mVoices, [clip](const auto& entry) { return entry.second.clip == clip; });
}

float NullAudioBackend::ClipSeconds(ClipId clip) const {
    auto it = mClips.find(clip.value);
    return it == mClips.end() ? 0.0f : it->second.seconds;
}

VoiceId NullAudioBackend::Play(ClipId clip, float volume, int loops, float pan) {
    const auto found = mClips.find(clip.value);
    if (found == mClips.end()) return {};
    const bool stream = found->second.stream;
    if (stream) {
        mVoices.erase(mStreamVoice);
    } else if (static_cast<int>(mVoices.size() - mVoices.count(mStreamVoice)) >= mVoiceLimit) {
        auto oneShot = std::find_if(mVoices.begin(), mVoices.end(), [this](const auto& entry) {
            return entry.second.loops >= 0 && entry.first != mStreamVoice;
        });
        if (oneShot == mVoices.end()) return {};
        mVoices.erase(oneShot);
    }
    const std::uint32_t id = mNextVoice++;
    mVoices.emplace(id, VoiceState{clip, std::clamp(volume, 0.0f, 1.0f), loops,
                                   stream ? 0.0f : std::clamp(pan, -1.0f, 1.0f)});
    if (stream) mStreamVoice = id;
    ++mPlays;
    return VoiceId{id};
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = mVoices.find(voice.value); it != mVoices.end())
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void NullAudioBackend::Stop(VoiceId voice) {
    mVoices.erase(voice.value);
}

void NullAudioBackend::Pause(VoiceId voice) {
    if (auto it = mVoices.find(voice.value); it != mVoices.end()) it->second.paused = true;
}

void NullAudioBackend::Resume(VoiceId voice) {
    if (auto it = mVoices.find(voice.value); it != mVoices.end()) it->second.paused = false;
}

// A paused voice still holds its channel, as with SDL_mixer.
bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    return mVoices.contains(voice.value);
}

std::optional<NullAudioBackend::VoiceState> NullAudioBackend::Voice(VoiceId voice) const {
    auto it = mVoices.find(voice.value);
    if (it == mVoices.end()) return std::nullopt;
    return it->second;
}

std::optional<std::filesystem::path> NullAudioBackend::ClipPath(ClipId clip) const {
    auto it = mClips.find(clip.value);
    if (it == mClips.end()) return std::nullopt;
    return it->second.path;
}

}  // namespace engine
