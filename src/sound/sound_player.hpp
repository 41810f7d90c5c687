#pragma once

#include "engine/component.hpp"
#include "sound/effect_id.hpp"

namespace bunstack {

// Plays effects by id, fire and forget. One per platform; the sound manager
// keeps the one in use.
class SoundPlayer : public engine::Component {
public:
    ~SoundPlayer() override = default;

    virtual void PlaySound(EFFECT_ID soundId, float volume) = 0;
    virtual void Stop(EFFECT_ID soundId) = 0;
    virtual void Pause(EFFECT_ID soundId) = 0;
    virtual void Resume(EFFECT_ID soundId) = 0;

protected:
    SoundPlayer() = default;
};

}  // namespace bunstack
