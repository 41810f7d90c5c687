/*
 * Joins two records of what plays: the VoiceBook here and the page's own voices, which share the
 * same ids. Clips differ, as mClips maps the game's id to the one the page gave. Play first clears
 * out finished voices, then takes one from the book, then starts it on the page. A voice that
 * leaves the book early must also be stopped on the page, or it would play on with nobody able to
 * reach it.
 */
#include "engine/backend/web/web_audio_backend.hpp"

#include "engine/backend/wav_length.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

extern "C" {
int bunstack_audio_start();
int bunstack_audio_load(const char* path, std::size_t length);
void bunstack_audio_unload(int clip);
int bunstack_audio_play(int clip, std::uint32_t voice, float volume, int loops, float pan);
void bunstack_audio_volume(std::uint32_t voice, float volume);
void bunstack_audio_stop(std::uint32_t voice);
void bunstack_audio_pause(std::uint32_t voice);
void bunstack_audio_resume(std::uint32_t voice);
int bunstack_audio_playing(std::uint32_t voice);
}

namespace engine {

WebAudioBackend::WebAudioBackend(int voices) : mVoices(voices) {
    if (!bunstack_audio_start()) throw std::runtime_error("this browser has no Web Audio");
}

// A file that cannot be opened throws before an id is used or the page is asked to load. One that
// opens but is not a WAV file is still handed to the page, with a length of 0.
ClipId WebAudioBackend::Add(const std::filesystem::path& file, bool stream) {
    // The header says how long it is; it also proves the file is there.
    const float seconds = WavFileSeconds(file);
    const std::string path = file.string();
    const std::uint32_t id = mNextClip++;
    mClips.emplace(id, Clip{bunstack_audio_load(path.data(), path.size()), seconds, stream});
    return ClipId{id};
}

ClipId WebAudioBackend::LoadClip(const std::filesystem::path& file) {
    return Add(file, false);
}

ClipId WebAudioBackend::OpenStream(const std::filesystem::path& file) {
    return Add(file, true);
}

// For voices the book has already let go of: it stops them on the page and leaves the book alone.
void WebAudioBackend::Forget(const std::vector<VoiceId>& voices) {
    for (VoiceId voice : voices) bunstack_audio_stop(voice.value);
}

// Voices playing the clip are stopped before the page drops it, and the entry goes last because
// its page id is still needed. An unknown clip is ignored.
void WebAudioBackend::UnloadClip(ClipId clip) {
    const auto it = mClips.find(clip.value);
    if (it == mClips.end()) return;
    Forget(mVoices.ReleaseIf([clip](VoiceId, const VoiceBook::Voice& voice) { return voice.clip == clip; }));
    bunstack_audio_unload(it->second.page);
    mClips.erase(it);
}

float WebAudioBackend::ClipSeconds(ClipId clip) const {
    const auto it = mClips.find(clip.value);
    return it == mClips.end() ? 0.0f : it->second.seconds;
}

VoiceId WebAudioBackend::Play(ClipId clip, float volume, int loops, float pan) {
    const auto found = mClips.find(clip.value);
    if (found == mClips.end()) return {};
    // Voices that played to their end free their channels.
    Forget(mVoices.ReleaseIf([](VoiceId voice, const VoiceBook::Voice& state) {
        // A paused voice is kept whatever the page reports, so it can still be resumed.
        return !state.paused && !bunstack_audio_playing(voice.value);
    }));
    // Comes after the sweep above, so that finished voices make room before a live one is taken
    // over.
    const VoiceBook::Taken taken = mVoices.Take(clip, volume, loops, pan, found->second.stream);
    Forget(taken.ended);
    if (!taken.voice) return {};
    // Just taken, so Find cannot return null. Volume and pan are read back because the book has
    // clamped them: a volume of 1.5 plays at 1, and a stream gets pan 0.
    const VoiceBook::Voice& voice = *mVoices.Find(taken.voice);
    if (!bunstack_audio_play(found->second.page, taken.voice.value, voice.volume, loops, voice.pan)) {
        mVoices.Release(taken.voice);  // the browser could not decode it
        return {};
    }
    return taken.voice;
}

void WebAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (VoiceBook::Voice* state = mVoices.Find(voice)) {
        // This writes the book's state directly, past the clamp in Take, so it needs its own.
        state->volume = std::clamp(volume, 0.0f, 1.0f);
        bunstack_audio_volume(voice.value, state->volume);
    }
}

void WebAudioBackend::Stop(VoiceId voice) {
    // The id may belong to a voice that has ended or been taken over; such a call does nothing.
    if (!mVoices.Find(voice)) return;
    mVoices.Release(voice);
    bunstack_audio_stop(voice.value);
}

void WebAudioBackend::Pause(VoiceId voice) {
    if (VoiceBook::Voice* state = mVoices.Find(voice)) {
        // The flag is what spares the voice from the sweep in Play and keeps IsPlaying true.
        state->paused = true;
        bunstack_audio_pause(voice.value);
    }
}

void WebAudioBackend::Resume(VoiceId voice) {
    if (VoiceBook::Voice* state = mVoices.Find(voice)) {
        state->paused = false;
        bunstack_audio_resume(voice.value);
    }
}

// A paused voice still holds its channel, as with SDL_mixer.
bool WebAudioBackend::IsPlaying(VoiceId voice) const {
    const VoiceBook::Voice* state = mVoices.Find(voice);
    return state && (state->paused || bunstack_audio_playing(voice.value));
}

}  // namespace engine
