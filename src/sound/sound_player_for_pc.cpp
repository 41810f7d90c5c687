#include "sound/sound_player_for_pc.hpp"

#include "engine/audio_source.hpp"

#include <utility>

namespace bunstack {

SoundPlayerForPC::SoundPlayerForPC(std::vector<engine::AudioSource*> audioSources, EffectClips audioClips)
    : SourceRingPlayer(std::move(audioSources), std::move(audioClips)) {}

void SoundPlayerForPC::PlaySound(EFFECT_ID soundId, float volume) {
    engine::AudioSource* source = CurrentSource();
    if (!source) return;
    source->SetVolume(volume);
    source->SetClip(ClipOf(soundId));
    source->Play();
    Advance();
}

}  // namespace bunstack
