#pragma once

#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"
#include "engine/ui/notice.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace bunstack {

class UI_ListOfMyBurger;

// One row of the saved burger list. A tap replays its burger; holding it
// fills the row's delete gauge, and a full gauge deletes the burger. Letting
// go early drains the gauge back to empty.
class MyBurger_Button : public engine::Component, public engine::PointerHandler, public Wired {
public:
    static constexpr float HOLD_SECONDS = 0.3f;
    static constexpr float STEP_SECONDS = 0.02f;
    static constexpr float FILL_STEP = 0.022f;
    static constexpr float DRAIN_STEP = 0.031f;
    // The flag outlives the click a little, so the list's own click handler
    // for the same release still sees it.
    static constexpr float CANCEL_SECONDS = 0.05f;

    // Scene content.
    engine::Ref<engine::Label> _label;
    engine::Ref<engine::Node> _newIcon;
    engine::Ref<engine::Sprite> _gauge;
    engine::Ref<UI_ListOfMyBurger> _list;

    // The row's click, for the list (it replays the row's burger).
    engine::Notice<> onClick;
    // Finger moves over the row, for the list's scrolling.
    engine::Notice<engine::Vec2> onDrag;

    // The current press has turned into a delete: the click that ends it
    // must not replay.
    bool isPressForDelete = false;
    engine::SequenceHandle pressForDelete;
    engine::SequenceHandle clearDeleteProcess;

    float FillAmount() const;
    void SetFillAmount(float amount);

    void CheckWiring() const override;

protected:
    void Awake() override;
    void OnEnable() override;

    void OnPress(bool down) override;
    void OnClick() override;
    void OnDrag(engine::Vec2 delta) override;

private:
    engine::Sequence Process_PressForDelete();
    engine::Sequence Clear_DeleteProcess();
    engine::Sequence Cancel_Delete();

    void StartDrain();

    engine::Vec2 mTravel;  // of the current press; a scroll is no hold
    bool mHolding = false;
};

}  // namespace bunstack
