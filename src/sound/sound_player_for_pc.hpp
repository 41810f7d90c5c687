#pragma once

#include "sound/source_ring_player.hpp"

namespace bunstack {

// Desktop effects: each play takes the next source of the ring, sets its
// volume and clip and starts it, ending whatever that source was playing.
class SoundPlayerForPC : public SourceRingPlayer {
public:
    SoundPlayerForPC(std::vector<engine::AudioSource*> audioSources, EffectClips audioClips);

    void PlaySound(EFFECT_ID soundId, float volume) override;
};

}  // namespace bunstack
