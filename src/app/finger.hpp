#pragma once

#include "engine/input.hpp"
#include "engine/math.hpp"

#include <deque>

namespace bunstack {

// The built-in players' hand: gestures become the pointer and key events a
// finger would make, one event per frame, pushed into the game's input
// before the frame reads it.
class Finger {
public:
    explicit Finger(engine::Input& input) : mInput(input) {}

    // Down, held for holdFrames frames, up at the same point.
    void Tap(engine::Vec2 at, int holdFrames = 1);
    // Down, moved to `to` over `frames` frames, up there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);
    // A single pointer event or the back key, on their own.
    void Press(engine::Vec2 at);
    void Release(engine::Vec2 at);
    void BackKey();

    // Some gesture still has events to send.
    bool Busy() const { return !mSteps.empty(); }

    // Sends this frame's event, if any.
    void BeforeFrame();

private:
    struct Step {
        enum class Kind { Pointer, Back, Hold } kind = Kind::Hold;
        engine::PointerEvent pointer;
    };
    void Pointer(engine::PointerPhase phase, engine::Vec2 at);

    engine::Input& mInput;
    std::deque<Step> mSteps;
};

}  // namespace bunstack
