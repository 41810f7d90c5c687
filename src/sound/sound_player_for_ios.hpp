#pragma once

#include "engine/backend/audio_backend.hpp"
#include "sound/source_ring_player.hpp"

#include <vector>

namespace bunstack {

// iOS effects: each play is a one-shot on the next source of the ring, at the
// source's volume times the play's volume. One-shots overlap: a play never
// cuts what its source already plays, and Stop, Pause and Resume reach the
// source's one-shots too. Plays through the world's audio, so it must sit on
// a node of a loaded scene.
class SoundPlayerForIOS : public SourceRingPlayer {
public:
    SoundPlayerForIOS(std::vector<engine::AudioSource*> audioSources, EffectClips audioClips);

    void PlaySound(EFFECT_ID soundId, float volume) override;
    void Stop(EFFECT_ID soundId) override;
    void Pause(EFFECT_ID soundId) override;
    void Resume(EFFECT_ID soundId) override;

    // The one-shot voices of ring slot i still known to play.
    const std::vector<engine::VoiceId>& OneShots(int slot) const;

private:
    engine::AudioBackend& Backend() const;
    std::vector<engine::VoiceId>& CurrentOneShots();

    std::vector<std::vector<engine::VoiceId>> mOneShots;  // per ring slot
};

}  // namespace bunstack
