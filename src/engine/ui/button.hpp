#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/notice.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// A pressable control. It tints its tween target (by default the Sprite on
// its own node) towards the colour of its state with a short fade, and tells
// its listeners about clicks, presses and drags. A button that is not
// enabled keeps its disabled colour and ignores the pointer.
class Button : public Component, public PointerHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    float fadeSeconds = 0.2f;

    Notice<> onClick;
    Notice<bool> onPress;  // true when the finger goes down, false when it lifts
    Notice<Vec2> onDrag;

    bool IsEnabled() const { return mIsEnabled; }
    void SetIsEnabled(bool enabled);

    Color GetColor(State state) const { return mColors[static_cast<int>(state)]; }
    // Setting the colour of the current state shows it at once.
    void SetColor(State state, Color color);
    State GetState() const { return mState; }

    Widget* TweenTarget() { return Target(); }
    void SetTweenTarget(Widget* target);

protected:
    void Awake() override;
    void OnDisable() override;
    void Update(float dt) override;

    void OnPress(bool down) override;
    void OnClick() override;
    void OnDrag(Vec2 delta) override;
    void OnHover(bool over) override;

private:
    Widget* Target();
    void SetState(State state, bool instant);

    Ref<Widget> mTarget;
    bool mTargetChosen = false;  // chosen by the scene: no default lookup
    bool mNormalChosen = false;  // resting colour given: not taken from the target
    Color mColors[4] = {Color{}, Color{0.88f, 0.78f, 0.59f, 1.0f}, Color{0.72f, 0.64f, 0.48f, 1.0f},
                        Color{0.5f, 0.5f, 0.5f, 1.0f}};
    State mState = State::Normal;
    bool mIsEnabled = true;
    bool mHovered = false;
    bool mPressed = false;
    Color mFrom;
    float mFade = 1.0f;  // 0..1 through the current fade
};

}  // namespace engine
