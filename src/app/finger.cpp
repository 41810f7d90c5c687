/*
 * Turns gestures into a queue of single steps that is played back one step per frame. The gesture
 * methods append to the back and BeforeFrame takes from the front, so gestures queued together
 * play one after the other.
 */
#include "app/finger.hpp"

#include <algorithm>

namespace bunstack {

void Finger::Pointer(engine::PointerPhase phase, engine::Vec2 at) {
    mSteps.push_back({Step::Kind::Pointer, {phase, at}});
}

// With holdFrames 3 the queue gets Down, Hold, Hold, Up, so Up goes out three frames after Down; 1
// or less gives Down and Up on consecutive frames.
void Finger::Tap(engine::Vec2 at, int holdFrames) {
    Pointer(engine::PointerPhase::Down, at);
    for (int i = 1; i < holdFrames; ++i) mSteps.push_back({Step::Kind::Hold, {}});
    Pointer(engine::PointerPhase::Up, at);
}

void Finger::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    const int steps = std::max(frames, 1);
    Pointer(engine::PointerPhase::Down, from);
    // The loop ends on i == steps, so the last move lands on `to` before Up: 4 frames give moves
    // at 1/4, 1/2, 3/4 and the full way.
    for (int i = 1; i <= steps; ++i)
        Pointer(engine::PointerPhase::Move,
                from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Pointer(engine::PointerPhase::Up, to);
}

void Finger::Press(engine::Vec2 at) {
    Pointer(engine::PointerPhase::Down, at);
}

void Finger::Release(engine::Vec2 at) {
    Pointer(engine::PointerPhase::Up, at);
}

void Finger::BackKey() {
    mSteps.push_back({Step::Kind::Back, {}});
}

void Finger::BeforeFrame() {
    if (mSteps.empty()) return;
    const Step step = mSteps.front();
    mSteps.pop_front();
    // A Hold step matches neither test, so its frame passes without an event.
    if (step.kind == Step::Kind::Pointer) mInput.PushPointer(step.pointer);
    if (step.kind == Step::Kind::Back) mInput.PushKey(engine::KeyEvent::Back);
}

}  // namespace bunstack
