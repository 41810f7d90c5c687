/*
 * Turns touches on a row into a click or a timed delete. A press starts Process_PressForDelete; a
 * release or enough finger travel cancels it through StartDrain, which empties the gauge with
 * Clear_DeleteProcess. Both sequences write the same gauge, so each is stopped before the other
 * starts to move it, and each clears its own handle when it is done. isPressForDelete records that
 * the press has already become a delete.
 */
#include "custom/my_burger_button.hpp"

#include "custom/ui_list_of_my_burger.hpp"
#include "engine/input.hpp"
#include "engine/ui/sprite.hpp"
#include "sound/play_effect.hpp"

#include <cmath>

namespace bunstack {

void MyBurger_Button::Awake() {
    RequireWiring(*this);
}

void MyBurger_Button::CheckWiring() const {
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_label))
        .Need(BUNSTACK_WIRED(_newIcon))
        .Need(BUNSTACK_WIRED(_gauge))
        .Need(BUNSTACK_WIRED(_list))
        .Done();
}

float MyBurger_Button::FillAmount() const {
    return _gauge->fillAmount;
}

void MyBurger_Button::SetFillAmount(float amount) {
    _gauge->fillAmount = amount;
}

void MyBurger_Button::OnEnable() {
    // Hidden mid-gesture, the row lost its release: it starts afresh.
    SetFillAmount(0.0f);
    isPressForDelete = false;
    mHolding = false;
}

void MyBurger_Button::OnPress(bool down) {
    if (down) {
        // A hold that ended without a click (slid away) left the flag up.
        isPressForDelete = false;
        mHolding = true;
        mTravel = {};
        pressForDelete = StartSequence(Process_PressForDelete());
        return;
    }
    if (!mHolding) return;  // a scroll already let go of the hold
    mHolding = false;
    StartDrain();
}

void MyBurger_Button::OnDrag(engine::Vec2 delta) {
    onDrag(delta);
    // Moves are summed with their signs, so this is the offset from the press point: 6 right and
    // then 6 left gives 0.
    mTravel = mTravel + delta;
    if (mHolding && std::hypot(mTravel.x, mTravel.y) >= engine::Input::kClickThreshold) {
        mHolding = false;
        StartDrain();
    }
}

void MyBurger_Button::OnClick() {
    onClick();
    if (isPressForDelete) {
        StartSequence(Cancel_Delete());
        return;
    }
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
}

void MyBurger_Button::StartDrain() {
    StopSequence(pressForDelete);
    pressForDelete = {};
    StopSequence(clearDeleteProcess);  // one drain at a time
    clearDeleteProcess = StartSequence(Clear_DeleteProcess());
}

engine::Sequence MyBurger_Button::Process_PressForDelete() {
    co_await engine::EndOfFrame();
    co_await engine::Seconds(HOLD_SECONDS);
    isPressForDelete = true;
    // A quick second press can find the last drain still running. It would pull against the fill,
    // so it stops here and filling goes on from what is left.
    if (clearDeleteProcess) {
        StopSequence(clearDeleteProcess);
        clearDeleteProcess = {};
    }
    // From empty, 0.022 a step needs 46 steps of 0.02 s, about 0.92 s on top of the 0.3 s hold.
    while (FillAmount() < 1.0f) {
        co_await engine::Seconds(STEP_SECONDS);
        SetFillAmount(FillAmount() + FILL_STEP);
    }
    pressForDelete = {};
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    // Last: the delete may hide this very row, which ends this sequence.
    _list->Delete_MyBurger(*this);
}

engine::Sequence MyBurger_Button::Clear_DeleteProcess() {
    co_await engine::EndOfFrame();
    while (FillAmount() > 0.0f) {
        co_await engine::Seconds(STEP_SECONDS);
        SetFillAmount(FillAmount() - DRAIN_STEP);
    }
    // From a full gauge, 33 steps of 0.031 take off 1.023, so the last step overshoots and is set
    // back to exactly 0.
    SetFillAmount(0.0f);
    clearDeleteProcess = {};
}

engine::Sequence MyBurger_Button::Cancel_Delete() {
    co_await engine::Seconds(CANCEL_SECONDS);
    isPressForDelete = false;
}

}  // namespace bunstack
