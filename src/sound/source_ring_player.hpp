#pragma once

#include "sound/effect_id.hpp"
#include "sound/sound_player.hpp"

#include <vector>

namespace engine {
class AudioSource;
}

namespace bunstack {

// What the iOS and desktop players share: effects play on a fixed ring of
// engine audio sources, each play on the next source (0, 1, ..., n-1, 0, ...).
// Stop, Pause and Resume act on the source the next play will use; the id is
// not used. The sources belong to whoever built the player and must outlive it.
class SourceRingPlayer : public SoundPlayer {
public:
    void Stop(EFFECT_ID soundId) override;
    void Pause(EFFECT_ID soundId) override;
    void Resume(EFFECT_ID soundId) override;

    int Index() const { return index; }
    int MaxCount() const { return maxCount; }

protected:
    SourceRingPlayer(std::vector<engine::AudioSource*> audioSources, EffectClips audioClips);

    // The source the next play uses; null when the ring is empty.
    engine::AudioSource* CurrentSource() const;
    // Empty when the effect has no slot or its clip has not loaded.
    engine::ClipId ClipOf(EFFECT_ID soundId) const;
    // Moves the ring on after a play.
    void Advance();

    std::vector<engine::AudioSource*> _audioSources;
    EffectClips _audioClips;
    int index = 0;
    int maxCount = 0;
};

}  // namespace bunstack
