/*
 * Grows and shrinks the editor's burger one layer at a time, keeping the stored layers, the column
 * and the pictures in step. mNowStackIndex ties them together: it is both the layer count and the
 * slot the next layer takes. StackUp draws and records a layer before counting it; Undo counts
 * down first and then takes the layer off. Both end in MoveBurgerView, which puts the view back at
 * its resting place before it scrolls. Awake runs Initialize, which starts the column before
 * layers are added.
 */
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

// The vector has its full size from the start so that StackUp can write by index. Its size is
// therefore not the layer count, and entries from mNowStackIndex on are blank or left over from an
// undo.
MakeBurgerStack::MakeBurgerStack() : mBurger(BURGER_CAPACITY) {}

void MakeBurgerStack::CheckWiring() const {
    // _stack is not wired: its pictures are made as the burger grows.
    WiringCheck(*this)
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

// Without user data the limit is 0, so the counter starts at 0 and the max notice shows at once.
int MakeBurgerStack::BestScore() const {
    const UserData* user = UserData::instance();
    return user ? user->bestScore() : 0;
}

engine::Sprite& MakeBurgerStack::Slot(int slot) {
    if (slot < 0 || slot >= BURGER_CAPACITY) {
        throw std::out_of_range("editor layer slot " + std::to_string(slot) + " is off a view of " +
                                std::to_string(BURGER_CAPACITY) + " layers");
    }
    engine::Node* view = _burger.Get();
    if (!view) throw std::logic_error("editor stack " + GetNode().FullPath() + " has no burger view");
    // Makes just the pictures still lacking: with three in _stack, Slot(3) adds Layer3, while
    // Slot(1) adds nothing and returns the existing one.
    while (static_cast<int>(_stack.size()) <= slot) {
        engine::Node& layer = view->AddChild("Layer" + std::to_string(_stack.size()));
        _stack.emplace_back(&layer.AddComponent<engine::Sprite>());
        layer.SetActive(false);
    }
    engine::Sprite* sprite = _stack[static_cast<std::size_t>(slot)].Get();
    if (!sprite) throw std::logic_error("editor layer picture " + std::to_string(slot) + " is gone");
    return *sprite;
}

void MakeBurgerStack::Initialize() {
    if (engine::Node* view = _burger.Get()) {
        view->position = {};
        mRealBurgerViewPosition = view->position;
    }
    mNowStackIndex = 0;
    mColumn.Start(mColumn.FirstY(COLUMN.MAX_PIXEL_VIEW));
    RefreshCounters();
}

void MakeBurgerStack::RefreshCounters() {
    const int best = BestScore();
    if (engine::Label* count = _stackCount.Get()) count->SetText(std::to_string(best - mNowStackIndex));
    if (engine::Node* notice = _maxInfomation.Get()) notice->SetActive(mNowStackIndex >= best);
    if (engine::Node* hint = _hint.Get()) hint->SetActive(mNowStackIndex == 0);
}

void MakeBurgerStack::StackUp(FOOD_TYPE type, int index) {
    // A full editor takes no more (the max notice covers the tiles by then).
    if (mNowStackIndex >= BURGER_CAPACITY) return;
    if (IsBun(type)) {
        mIsStackedBottom = !mIsStackedBottom;
        type = mIsStackedBottom ? FOOD_TYPE::Bottom : FOOD_TYPE::Top;
    }
    // Built after the swap above, so the stored burger holds the bun that is drawn, not the one
    // picked.
    const BurgerInfo layer(type, index);
    engine::Sprite& sprite = Slot(mNowStackIndex);
    sprite.SetSprite(_atlas, FoodPictureName(layer, FOODVIEW_TYPE::Stack));
    sprite.MakePixelPerfect(COLUMN.ONE_PIXEL_SIZE);
    sprite.depth = mNowStackIndex;  // higher layers draw over lower ones
    sprite.GetNode().position = {0.0f, mColumn.StackY(), 0.0f};
    sprite.GetNode().SetActive(true);
    if (engine::Node* effect = _effect.Get()) {
        effect->position = sprite.GetNode().position;
        EffectView::Replay(*effect);
    }
    mBurger[static_cast<std::size_t>(mNowStackIndex)] = layer;
    mColumn.Stack(layer.yPixelSize());
    ++mNowStackIndex;
    RefreshCounters();
    MoveBurgerView();
}

void MakeBurgerStack::Undo() {
    if (mNowStackIndex < 1) return;
    // Stepping down first makes the index name the top layer: with 4 layers it becomes 3, the slot
    // StackUp filled last. The picture is only hidden, so the next StackUp can reuse it.
    --mNowStackIndex;
    Slot(mNowStackIndex).GetNode().SetActive(false);
    mColumn.Unstack(mBurger[static_cast<std::size_t>(mNowStackIndex)].yPixelSize());
    // The bun alternation and the scroll stay where they are: the view
    // never comes back down by itself.
    RefreshCounters();
    MoveBurgerView();
}

void MakeBurgerStack::MoveBurgerView() {
    ResetBurgerViewPosition();
    if (!mColumn.Scroll()) return;
    // Recorded as the scroll starts, not when it ends, so a reset halfway through jumps to the
    // final place.
    mRealBurgerViewPosition.y = mColumn.TargetY();
    engine::Node* view = _burger.Get();
    if (!view) return;
    const engine::Vec3 to{0.0f, mColumn.TargetY(), 0.0f};
    if (auto* scroll = view->GetComponent<engine::TweenPosition>()) {
        scroll->from = view->position;
        scroll->to = to;
        scroll->Restart();
    } else {
        view->position = to;
    }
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
    // mRealBurgerViewPosition is left alone, so the next reset drops the drag. A positionY of 12
    // takes y from -50 to -62.
    view->position.y -= positionY;
}

}  // namespace bunstack
