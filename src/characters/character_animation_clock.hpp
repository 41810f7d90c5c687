#pragma once

namespace bunstack {

// The fixed 60-ticks-per-second clock of character animation. Frame time is
// banked and spent one tick at a time; a tick is due only once the bank holds
// more than one tick's worth, and the remainder carries over.
class CharacterAnimationClock {
public:
    static constexpr int framerate = 60;
    static constexpr float rate = 1.0f / static_cast<float>(framerate);

    // Adds a frame's duration and returns how many ticks are due now.
    int Advance(float dt);

    float Delta() const { return mDelta; }
    void Reset() { mDelta = 0.0f; }

private:
    float mDelta = 0.0f;
};

}  // namespace bunstack
