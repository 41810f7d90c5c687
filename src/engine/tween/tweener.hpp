#pragma once

#include "engine/component.hpp"
#include "engine/tween/easing.hpp"
#include "engine/ui/notice.hpp"

namespace engine {

// Base of the tweens: moves a value of its node from `from` to `to` over
// duration seconds, after delay seconds, while the component is enabled.
// Once stops at the end (and disables itself, then tells onFinished); Loop
// starts over; PingPong turns round at each end.
class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 1.0f;
    float delay = 0.0f;
    Style style = Style::Once;
    EaseCurve curve = &ease::Linear;
    Notice<> onFinished;

    // Enables the tween and runs it towards `to` (forward) or `from`.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start of the current direction (the delay counts again),
    // showing that value at once; the tween keeps its enabled state.
    void ResetToBeginning();
    // From `from` again, forward, whatever it played last (a reversed or
    // ping-ponging tween included) and whether it was running; the delay
    // counts again.
    void Restart();
    // Shows the value at a point of the time (0..1), through the curve.
    void Sample(float factor);

    float Factor() const { return mFactor; }
    bool IsForward() const { return mForward; }
    bool IsPlaying() const { return IsActiveAndEnabled(); }

protected:
    void Update(float dt) override;
    // Sets the node's value for a progress along the curve (0 = from, 1 = to).
    virtual void Apply(float progress) = 0;

private:
    float mFactor = 0.0f;
    bool mForward = true;
    bool mStarted = false;
    float mDelayLeft = 0.0f;
};

}  // namespace engine
