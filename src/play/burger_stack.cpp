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
        sprite->MakePixelPerfect(ONE_PIXEL_SIZE);
        sprite->depth = mNowBurgerViewIndex;
        sprite->GetNode().position = {0.0f, y, 0.0f};
        sprite->GetNode().SetActive(mIsCompleteView);
    }
    mNowStackIndex = (mNowStackIndex + 1) % PoolSize();
    ++mNowBurgerViewIndex;
}

void BurgerStack::Initialize(bool isCompleteView, std::span<const BurgerInfo> burger) {
    if (_stack.empty()) throw std::logic_error("burger stack " + GetNode().FullPath() + " has no pictures");
    StackClear();
    if (engine::Node* container = _burger.Get()) {
        if (auto* scroll = container->GetComponent<engine::TweenPosition>()) scroll->SetEnabled(false);
        container->position = {};
    }
    mTargetY = 0.0f;
    mIsCompleteView = isCompleteView;
    mNowSumPixelCount = mNowStackIndex = mNowBurgerViewIndex = mMatchStackIndex = 0;
    mPreviousMovePixelCount = MAX_PIXEL_VIEW - MOVE_PIXEL_VIEW;

    int total = FIT_MARGIN;
    for (const BurgerInfo& layer : burger) total += layer.yPixelSize();
    int limit = total;
    if (total > MAX_PIXEL_VIEW) {
        total = REAL_MAX_PIXEL_VIEW;
        limit = REAL_MAX_PIXEL_VIEW + REAL_MAX_PIXEL_VIEW / 3;
    }
    float y = FOR_CENTER_PIVOT - ONE_PIXEL_SIZE * static_cast<float>(total) * 0.5f;
    mNowStackY = y;
    int sum = 0;
    for (const BurgerInfo& layer : burger) {
        Place(layer, y);
        sum += layer.yPixelSize();
        if (sum >= limit) break;
        y += ONE_PIXEL_SIZE * static_cast<float>(layer.yPixelSize());
    }
}

void BurgerStack::StackUp(std::span<const BurgerInfo> burger, int nowMatchIndex) {
    if (nowMatchIndex < 0 || nowMatchIndex >= static_cast<int>(burger.size())) {
        throw std::out_of_range("stacked layer " + std::to_string(nowMatchIndex) + " is off a burger of " +
                                std::to_string(burger.size()));
    }
    if (engine::Sprite* sprite = Slot(mMatchStackIndex)) {
        sprite->GetNode().position = {0.0f, mNowStackY, 0.0f};
        sprite->GetNode().SetActive(true);
        if (!mIsCompleteView) {
            if (engine::Node* effect = _effect.Get()) {
                effect->position = sprite->GetNode().position;
                EffectView::Replay(*effect);
            }
        }
    }
    mMatchStackIndex = (mMatchStackIndex + 1) % PoolSize();
    const int h = burger[static_cast<std::size_t>(nowMatchIndex)].yPixelSize();
    mNowSumPixelCount += h;
    mNowStackY += ONE_PIXEL_SIZE * static_cast<float>(h);
}

void BurgerStack::MoveBurgerView(std::span<const BurgerInfo> burger) {
    if (mNowSumPixelCount <= MAX_PIXEL_VIEW || mNowSumPixelCount - mPreviousMovePixelCount <= MOVE_PIXEL_VIEW)
        return;
    if (engine::Node* container = _burger.Get()) {
        // Scroll from where the container is headed, so a step that lands
        // while the last one still runs does not fall short.
        mTargetY -= ONE_PIXEL_SIZE * static_cast<float>(MOVE_PIXEL_VIEW);
        if (auto* scroll = container->GetComponent<engine::TweenPosition>()) {
            scroll->from = container->position;
            scroll->to = {0.0f, mTargetY, 0.0f};
            scroll->ResetToBeginning();
            scroll->PlayForward();
        } else {
            container->position = {0.0f, mTargetY, 0.0f};
        }
    }
    const int length = static_cast<int>(burger.size());
    int added = 0;
    while (added < MOVE_PIXEL_VIEW && mNowBurgerViewIndex > 0 && mNowBurgerViewIndex < length) {
        const int last = (mNowStackIndex == 0 ? PoolSize() : mNowStackIndex) - 1;
        const engine::Sprite* lastPicture = Slot(last);
        const float lastY = lastPicture ? lastPicture->GetNode().position.y : mNowStackY;
        const int previousHeight = burger[static_cast<std::size_t>(mNowBurgerViewIndex - 1)].yPixelSize();
        Place(burger[static_cast<std::size_t>(mNowBurgerViewIndex)],
              lastY + ONE_PIXEL_SIZE * static_cast<float>(previousHeight));
        added += previousHeight;
    }
    mPreviousMovePixelCount += MOVE_PIXEL_VIEW;
}

}  // namespace bunstack
