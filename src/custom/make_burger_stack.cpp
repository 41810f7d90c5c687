#include "custom/make_burger_stack.hpp"

#include "core/food_names.hpp"
#include "data/user_data.hpp"
#include "engine/node.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "play/effect_view.hpp"

#include <stdexcept>
#include <string>

namespace bunstack {

MakeBurgerStack::MakeBurgerStack() : mBurger(BURGER_CAPACITY) {}

void MakeBurgerStack::CheckWiring() const {
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_stack))
        .Need(BUNSTACK_WIRED(_burger))
        .Need(BUNSTACK_WIRED(_effect))
        .Need(BUNSTACK_WIRED(_stackCount))
        .Need(BUNSTACK_WIRED(_maxInfomation))
        .Need(BUNSTACK_WIRED(_hint))
        .Done();
}

void MakeBurgerStack::Awake() {
    RequireWiring(*this);
    if (engine::Node* effect = _effect.Get()) effect->SetActive(false);
    Initialize();
}

int MakeBurgerStack::BestScore() const {
    const UserData* user = UserData::instance();
    return user ? user->bestScore() : 0;
}

engine::Sprite* MakeBurgerStack::Slot(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(_stack.size())) {
        throw std::out_of_range("editor layer slot " + std::to_string(slot) + " is off a view of " +
                                std::to_string(_stack.size()) + " pictures");
    }
    return _stack[static_cast<std::size_t>(slot)].Get();
}

void MakeBurgerStack::SetNowStackIndex(int value) {
    // Past the last picture the slots start over from the bottom.
    const int slots = static_cast<int>(_stack.size());
    mNowStackIndex = value >= slots ? 0 : value;
}

void MakeBurgerStack::Initialize() {
    if (engine::Node* view = _burger.Get()) {
        view->position = {};
        mRealBurgerViewPosition = view->position;
    }
    mNowSumPixelCount = 0;
    mNowStackIndex = 0;
    mPreviousMovePixelCount = MAX_PIXEL_VIEW - MOVE_PIXEL_VIEW;
    mNowStackY = -(ONE_PIXEL_SIZE * static_cast<float>(MAX_PIXEL_VIEW) * 0.5f - FOR_CENTER_PIVOT);
    RefreshCounters();
}

void MakeBurgerStack::RefreshCounters() {
    const int best = BestScore();
    if (engine::Label* count = _stackCount.Get()) count->SetText(std::to_string(best - mNowStackIndex));
    if (engine::Node* notice = _maxInfomation.Get()) notice->SetActive(mNowStackIndex >= best);
    if (engine::Node* hint = _hint.Get()) hint->SetActive(mNowStackIndex == 0);
}

void MakeBurgerStack::StackUp(FOOD_TYPE type, int index) {
    if (_stack.empty())
        throw std::logic_error("editor stack " + GetNode().FullPath() + " has no layer pictures");
    if (IsBun(type)) {
        mIsStackedBottom = !mIsStackedBottom;
        type = mIsStackedBottom ? FOOD_TYPE::Bottom : FOOD_TYPE::Top;
    }
    const BurgerInfo layer(type, index);
    if (engine::Sprite* sprite = Slot(mNowStackIndex)) {
        sprite->SetSprite(_atlas, FoodPictureName(layer, FOODVIEW_TYPE::Stack));
        sprite->MakePixelPerfect(ONE_PIXEL_SIZE);
        sprite->depth = mNowStackIndex;  // higher layers draw over lower ones
        sprite->GetNode().position = {0.0f, mNowStackY, 0.0f};
        sprite->GetNode().SetActive(true);
        if (engine::Node* effect = _effect.Get()) {
            effect->position = sprite->GetNode().position;
            EffectView::Replay(*effect);
        }
    }
    mBurger[static_cast<std::size_t>(mNowStackIndex)] = layer;
    mNowSumPixelCount += layer.yPixelSize();
    mNowStackY += ONE_PIXEL_SIZE * static_cast<float>(layer.yPixelSize());
    SetNowStackIndex(mNowStackIndex + 1);
    RefreshCounters();
    MoveBurgerView();
}

void MakeBurgerStack::Undo() {
    if (mNowStackIndex < 1) return;
    --mNowStackIndex;
    if (engine::Sprite* sprite = Slot(mNowStackIndex)) sprite->GetNode().SetActive(false);
    const int rows = mBurger[static_cast<std::size_t>(mNowStackIndex)].yPixelSize();
    mNowSumPixelCount -= rows;
    mNowStackY -= ONE_PIXEL_SIZE * static_cast<float>(rows);
    // The bun alternation and the scroll stay where they are: the view
    // never comes back down by itself.
    RefreshCounters();
    MoveBurgerView();
}

void MakeBurgerStack::MoveBurgerView() {
    ResetBurgerViewPosition();
    if (mNowSumPixelCount <= MAX_PIXEL_VIEW || mNowSumPixelCount - mPreviousMovePixelCount <= MOVE_PIXEL_VIEW)
        return;
    engine::Node* view = _burger.Get();
    if (!view) return;
    const engine::Vec3 at = view->position;
    const engine::Vec3 to{0.0f, at.y - ONE_PIXEL_SIZE * static_cast<float>(MOVE_PIXEL_VIEW), 0.0f};
    if (auto* scroll = view->GetComponent<engine::TweenPosition>()) {
        scroll->from = at;
        scroll->to = to;
        scroll->PlayForward();
        scroll->ResetToBeginning();
    } else {
        view->position = to;
    }
    mRealBurgerViewPosition = {at.x, to.y, at.z};
    mPreviousMovePixelCount += MOVE_PIXEL_VIEW;
}

void MakeBurgerStack::ResetBurgerViewPosition() {
    engine::Node* view = _burger.Get();
    if (!view) return;
    // A scroll still under way heads for this same place and may run on.
    view->position = mRealBurgerViewPosition;
}

void MakeBurgerStack::DragBurgerViewPosition(float positionY) {
    engine::Node* view = _burger.Get();
    if (!view) return;
    // The finger takes over from a scroll still under way.
    if (auto* scroll = view->GetComponent<engine::TweenPosition>()) scroll->SetEnabled(false);
    view->position.y -= positionY;
}

}  // namespace bunstack
