/*
 * Turns uneven frame times into whole ticks: a first frame of 0.04 s yields two and keeps about
 * 0.0067 s.
 */
#include "characters/character_animation_clock.hpp"

namespace bunstack {

static_assert(CharacterAnimationClock::rate > 0.0f, "the tick loop needs a positive tick length");

int CharacterAnimationClock::Advance(float dt) {
    mDelta += dt;
    int ticks = 0;
    while (mDelta > rate) {
        mDelta -= rate;
        ++ticks;
    }
    return ticks;
}

}  // namespace bunstack
