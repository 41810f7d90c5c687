/*
 * Turns pointer events into a button state and shows that state as a colour on a target widget.
 * The handlers and SetIsEnabled pick a state and pass it to SetState, which either writes the
 * colour at once or notes the target's present colour as the start of a fade. Update then blends
 * from there to the state's colour until mFade reaches 1.
 */
#include "engine/ui/button.hpp"

#include "engine/node.hpp"
#include "engine/ui/sprite.hpp"

#include <algorithm>

namespace engine {

namespace {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

Widget* Button::Target() {
    // Looked for again until found: the sprite may be added after the button.
    if (!mTargetChosen && !mTarget) {
        mTarget = GetNode().GetComponent<Sprite>();
        // The scene's colour of the picture is the resting colour.
        if (mTarget && !mNormalChosen) mColors[static_cast<int>(State::Normal)] = mTarget->color;
    }
    return mTarget.Get();
}

void Button::Awake() {
    SetState(mIsEnabled ? State::Normal : State::Disabled, true);
}

void Button::OnDisable() {
    mPressed = false;
    mHovered = false;
    SetState(mIsEnabled ? State::Normal : State::Disabled, true);
}

void Button::SetTweenTarget(Widget* target) {
    mTarget = target;
    mTargetChosen = true;
    // Ends a running fade, whose start colour came from the old target; the new one keeps its own
    // colour until the next state change.
    mFade = 1.0f;
}

void Button::SetIsEnabled(bool enabled) {
    if (enabled == mIsEnabled) return;
    mIsEnabled = enabled;
    if (!enabled) mPressed = false;
    // Hover is tracked even while the button is not enabled, so enabling it under the pointer goes
    // straight to Hover.
    SetState(!enabled ? State::Disabled : mHovered ? State::Hover : State::Normal, false);
}

void Button::SetColor(State state, Color color) {
    mColors[static_cast<int>(state)] = color;
    if (state == State::Normal) mNormalChosen = true;
    if (state == mState) SetState(state, true);
}

void Button::SetState(State state, bool instant) {
    mState = state;
    Widget* target = Target();
    if (!target) return;
    const Color to = mColors[static_cast<int>(state)];
    if (instant || fadeSeconds <= 0.0f) {
        target->color = to;
        mFade = 1.0f;
    } else {
        // Starting from the colour on show, not the old state's, keeps an interrupted fade from
        // jumping.
        mFrom = target->color;
        mFade = 0.0f;
    }
}

void Button::Update(float dt) {
    if (mFade >= 1.0f) return;
    Widget* target = Target();
    if (!target) {
        mFade = 1.0f;
        return;
    }
    // With fadeSeconds at 0.2, a frame of 0.05 s moves the fade on by a quarter.
    mFade = std::min(1.0f, mFade + dt / fadeSeconds);
    target->color = Mix(mFrom, mColors[static_cast<int>(mState)], mFade);
}

void Button::OnPress(bool down) {
    if (!mIsEnabled) return;
    if (!down && !mPressed) return;  // pressed before it was enabled
    mPressed = down;
    SetState(down ? State::Pressed : mHovered ? State::Hover : State::Normal, false);
    onPress(down);
}

void Button::OnClick() {
    if (mIsEnabled) onClick();
}

void Button::OnDrag(Vec2 delta) {
    if (mIsEnabled && mPressed) onDrag(delta);
}

void Button::OnHover(bool over) {
    mHovered = over;
    // A held button keeps its pressed colour; the release then picks Hover or Normal from
    // mHovered.
    if (!mIsEnabled || mPressed) return;
    SetState(over ? State::Hover : State::Normal, false);
}

}  // namespace engine
