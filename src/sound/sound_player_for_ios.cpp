#include "sound/sound_player_for_ios.hpp"

#include "engine/audio.hpp"
#include "engine/audio_source.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"

#include <utility>

namespace bunstack {

SoundPlayerForIOS::SoundPlayerForIOS(std::vector<engine::AudioSource*> audioSources, EffectClips audioClips)
    : SourceRingPlayer(std::move(audioSources), std::move(audioClips)),
      mOneShots(static_cast<std::size_t>(maxCount)) {}

engine::AudioBackend& SoundPlayerForIOS::Backend() const {
    return GetWorld().GetServices().GetAudio().Backend();
}

std::vector<engine::VoiceId>& SoundPlayerForIOS::CurrentOneShots() {
    return mOneShots[static_cast<std::size_t>(index)];
}

const std::vector<engine::VoiceId>& SoundPlayerForIOS::OneShots(int slot) const {
    return mOneShots.at(static_cast<std::size_t>(slot));
}

void SoundPlayerForIOS::PlaySound(EFFECT_ID soundId, float volume) {
    engine::AudioSource* source = CurrentSource();
    if (!source) return;
    engine::Audio& audio = GetWorld().GetServices().GetAudio();
    std::vector<engine::VoiceId>& voices = CurrentOneShots();
    // Forget the one-shots that have ended, so the lists stay short.
    std::erase_if(voices, [&audio](engine::VoiceId voice) { return !audio.Backend().IsPlaying(voice); });
    if (const engine::VoiceId voice = audio.PlayOneShot(ClipOf(soundId), source->Volume() * volume))
        voices.push_back(voice);
    Advance();
}

void SoundPlayerForIOS::Stop(EFFECT_ID soundId) {
    SourceRingPlayer::Stop(soundId);
    if (maxCount == 0) return;
    for (const engine::VoiceId voice : CurrentOneShots()) Backend().Stop(voice);
    CurrentOneShots().clear();
}

void SoundPlayerForIOS::Pause(EFFECT_ID soundId) {
    SourceRingPlayer::Pause(soundId);
    if (maxCount == 0) return;
    for (const engine::VoiceId voice : CurrentOneShots()) Backend().Pause(voice);
}

void SoundPlayerForIOS::Resume(EFFECT_ID soundId) {
    SourceRingPlayer::Resume(soundId);
    if (maxCount == 0) return;
    for (const engine::VoiceId voice : CurrentOneShots()) Backend().Resume(voice);
}

}  // namespace bunstack
