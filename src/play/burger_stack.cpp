/*
 * Draws a burger from a limited ring of sprites while a StackColumn keeps the heights and the
 * scroll. Initialize lays the first layers that fit, StackUp then shows one layer per match, and
 * MoveBurgerView scrolls and lays further layers into the ring. Two ring cursors both start at
 * slot 0: one for laying, one for matching. They must advance by the same rule so that a match
 * reaches the sprite laid for that layer.
 */
#include "play/burger_stack.hpp"

#include "core/food_names.hpp"
#include "engine/node.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/ui/sprite.hpp"
#include "play/effect_view.hpp"

#include <stdexcept>

namespace bunstack {

void BurgerStack::CheckWiring() const {
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_stack))
        .Need(BUNSTACK_WIRED(_burger))
        .Need(BUNSTACK_WIRED(_effect))
        .Done();
}

void BurgerStack::Awake() {
    RequireWiring(*this);
    if (engine::Node* effect = _effect.Get()) effect->SetActive(false);
}

// The index is checked by throwing, but the result can still be null when the slot's reference is
// empty, so callers test it.
engine::Sprite* BurgerStack::Slot(int slot) const {
    if (slot < 0 || slot >= PoolSize()) {
        throw std::out_of_range("burger stack slot " + std::to_string(slot) + " is off a pool of " +
                                std::to_string(PoolSize()));
    }
    return _stack[static_cast<std::size_t>(slot)].Get();
}

void BurgerStack::StackClear() {
    for (const engine::Ref<engine::Sprite>& picture : _stack) {
        if (engine::Sprite* sprite = picture.Get()) sprite->GetNode().SetActive(false);
    }
}

void BurgerStack::Place(const BurgerInfo& layer, float y) {
    if (engine::Sprite* sprite = Slot(mNowStackIndex)) {
        sprite->SetSprite(_atlas, FoodPictureName(layer, FOODVIEW_TYPE::Stack));
        // One art row per ONE_PIXEL_SIZE units, standing on its bottom edge.
        sprite->MakePixelPerfect(COLUMN.ONE_PIXEL_SIZE);
        // Depth follows the layer's place in the order, not its slot, so it keeps rising after the
        // ring wraps around.
        sprite->depth = mNowBurgerViewIndex;
        sprite->GetNode().position = {0.0f, y, 0.0f};
        // In the building view the layer is laid out hidden and waits for StackUp to show it.
        sprite->GetNode().SetActive(mIsCompleteView);
    }
    // Both counters advance even when the slot had no sprite, which keeps slots and layers in
    // step.
    mNowStackIndex = StackColumn::NextSlot(mNowStackIndex, PoolSize());
    ++mNowBurgerViewIndex;
}

void BurgerStack::Initialize(bool isCompleteView, std::span<const BurgerInfo> burger) {
    // An empty pool is refused here, before any slot is looked up or stepped.
    if (_stack.empty()) throw std::logic_error("burger stack " + GetNode().FullPath() + " has no pictures");
    StackClear();
    if (engine::Node* container = _burger.Get()) {
        // A scroll still running from the previous burger would move the container away from the
        // zero set below.
        if (auto* scroll = container->GetComponent<engine::TweenPosition>()) scroll->SetEnabled(false);
        container->position = {};
    }
    mIsCompleteView = isCompleteView;
    mNowStackIndex = mNowBurgerViewIndex = mMatchStackIndex = 0;

    const StackColumn::Fit fit = mColumn.FitBurger(burger);
    mColumn.Start(fit.firstY);
    float y = fit.firstY;
    for (const BurgerInfo& layer : burger.first(static_cast<std::size_t>(fit.layers))) {
        Place(layer, y);
        // Each layer's own height sets where the next one starts, so y is the bottom edge of the
        // layer to come.
        y += mColumn.Units(layer.yPixelSize());
    }
}

void BurgerStack::StackUp(std::span<const BurgerInfo> burger, int nowMatchIndex) {
    if (nowMatchIndex < 0 || nowMatchIndex >= static_cast<int>(burger.size())) {
        throw std::out_of_range("stacked layer " + std::to_string(nowMatchIndex) + " is off a burger of " +
                                std::to_string(burger.size()));
    }
    if (engine::Sprite* sprite = Slot(mMatchStackIndex)) {
        // The height is read before mColumn.Stack adds this layer, so it is the top of the layers
        // matched so far.
        sprite->GetNode().position = {0.0f, mColumn.StackY(), 0.0f};
        sprite->GetNode().SetActive(true);
        if (!mIsCompleteView) {
            if (engine::Node* effect = _effect.Get()) {
                effect->position = sprite->GetNode().position;
                EffectView::Replay(*effect);
            }
        }
    }
    mMatchStackIndex = StackColumn::NextSlot(mMatchStackIndex, PoolSize());
    mColumn.Stack(burger[static_cast<std::size_t>(nowMatchIndex)].yPixelSize());
}

void BurgerStack::MoveBurgerView(std::span<const BurgerInfo> burger) {
    if (!mColumn.Scroll()) return;
    if (engine::Node* container = _burger.Get()) {
        const engine::Vec3 to{0.0f, mColumn.TargetY(), 0.0f};
        if (auto* scroll = container->GetComponent<engine::TweenPosition>()) {
            // Starting from the current position lets a scroll that interrupts another go on
            // without a jump.
            scroll->from = container->position;
            scroll->to = to;
            scroll->Restart();
        } else {
            container->position = to;
        }
    }
    // The count is taken once, before Place advances mNowBurgerViewIndex. Each pass then reads the
    // new index.
    for (int k = mColumn.LayersOnScroll(burger, mNowBurgerViewIndex); k > 0; --k) {
        // mNowStackIndex is the next slot to fill, so the slot before it holds the topmost layer
        // laid so far. The new layer rests at that layer's y plus its height.
        const engine::Sprite* last = Slot(StackColumn::PreviousSlot(mNowStackIndex, PoolSize()));
        const float lastY = last ? last->GetNode().position.y : mColumn.StackY();
        const int below = burger[static_cast<std::size_t>(mNowBurgerViewIndex - 1)].yPixelSize();
        Place(burger[static_cast<std::size_t>(mNowBurgerViewIndex)], lastY + mColumn.Units(below));
    }
}

}  // namespace bunstack
