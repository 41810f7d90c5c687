/*
 * Splits the books in two: mClips maps an id to path, length and kind, and mVoices tracks what is
 * playing. A clip has to be in mClips before Play will take a voice for it. No time passes here,
 * so IsPlaying depends only on whether the voice is still held.
 */
#include "engine/backend/null/null_audio_backend.hpp"

#include "engine/backend/wav_length.hpp"

#include <algorithm>

namespace engine {

ClipId NullAudioBackend::Add(const std::filesystem::path& file, bool stream) {
    // Done before an id is taken, so an exception from reading the file leaves mClips and
    // mNextClip unchanged.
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
    // A clip is either decoded or a stream, so the rest are streams: 5 clips with 3 decoded give
    // 2.
    return static_cast<int>(mClips.size()) - LoadedClips();
}

bool NullAudioBackend::IsStream(ClipId clip) const {
    const auto it = mClips.find(clip.value);
    return it != mClips.end() && it->second.stream;
}

void NullAudioBackend::UnloadClip(ClipId clip) {
    mClips.erase(clip.value);
    // Voices of the erased clip go with it; otherwise they would still read as playing a clip that
    // can no longer be looked up.
    mVoices.ReleaseIf([clip](VoiceId, const VoiceState& voice) { return voice.clip == clip; });
}

float NullAudioBackend::ClipSeconds(ClipId clip) const {
    auto it = mClips.find(clip.value);
    return it == mClips.end() ? 0.0f : it->second.seconds;
}

VoiceId NullAudioBackend::Play(ClipId clip, float volume, int loops, float pan) {
    const auto found = mClips.find(clip.value);
    if (found == mClips.end()) return {};
    const VoiceBook::Taken taken = mVoices.Take(clip, volume, loops, pan, found->second.stream);
    // Counts only plays that got a voice; an unknown clip or a full book leaves mPlays unchanged.
    if (taken.voice) ++mPlays;
    return taken.voice;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (VoiceState* state = mVoices.Find(voice)) state->volume = std::clamp(volume, 0.0f, 1.0f);
}

void NullAudioBackend::Stop(VoiceId voice) {
    mVoices.Release(voice);
}

void NullAudioBackend::Pause(VoiceId voice) {
    if (VoiceState* state = mVoices.Find(voice)) state->paused = true;
}

void NullAudioBackend::Resume(VoiceId voice) {
    if (VoiceState* state = mVoices.Find(voice)) state->paused = false;
}

// A paused voice still holds its channel, as with SDL_mixer.
bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    return mVoices.Find(voice) != nullptr;
}

std::optional<NullAudioBackend::VoiceState> NullAudioBackend::Voice(VoiceId voice) const {
    const VoiceState* state = mVoices.Find(voice);
    if (!state) return std::nullopt;
    // Hands out a copy, so the caller's snapshot stays usable after the voice is released.
    return *state;
}

std::optional<std::filesystem::path> NullAudioBackend::ClipPath(ClipId clip) const {
    auto it = mClips.find(clip.value);
    if (it == mClips.end()) return std::nullopt;
    return it->second.path;
}

}  // namespace engine
