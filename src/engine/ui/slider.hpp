#pragma once

#include "engine/component.hpp"
#include "engine/node.hpp"
#include "engine/ref.hpp"
#include "engine/ui/notice.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine {

class Sprite;
class Widget;

// A value from 0 to 1 set by tapping or dragging along a bar. The bar is the
// touchable background widget (by default the widget on the slider's node);
// the foreground sprite shows the value as its fill amount and the thumb
// node sits at the value's place along the bar.
class Slider : public Component, public PointerHandler {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Horizontal;
    Notice<float> onChange;

    float Value() const { return mValue; }
    // Clamps to 0..1; tells onChange when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void SetBackground(Widget* background) { mBackground = background; }
    void SetForeground(Sprite* foreground);
    void SetThumb(Node* thumb);

protected:
    void Awake() override;
    void OnPress(bool down) override;
    void OnDrag(Vec2 delta) override;

private:
    void SetFromPointer();
    void Show();

    Ref<Widget> mBackground;
    Ref<Sprite> mForeground;
    Ref<Node> mThumb;
    float mValue = 0.0f;
};

}  // namespace engine
