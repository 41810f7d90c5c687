#pragma once

#include "core/burger_info.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

#include <span>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace bunstack {

// A burger drawn as a column of ingredient side views. The complete view
// shows the whole order at once; the building view reveals each layer when
// it is matched. A tall burger does not fit: the view then scrolls down in
// steps of MOVE_PIXEL_VIEW rows while the player climbs and places the next
// layers on top. The pictures are a pool used as a ring, so it must be
// larger than the layers visible at once.
class BurgerStack : public engine::Component, public Wired {
public:
    static constexpr int REAL_MAX_PIXEL_VIEW = 38;
    static constexpr int MAX_PIXEL_VIEW = 34;
    static constexpr float ONE_PIXEL_SIZE = 4.47f;
    static constexpr float FOR_CENTER_PIVOT = 17.88f;
    static constexpr int MOVE_PIXEL_VIEW = 12;
    // Rows added under a burger's own height when judging whether it fits.
    static constexpr int FIT_MARGIN = 5;

    // Scene content.
    std::vector<engine::Ref<engine::Sprite>> _stack;
    engine::Ref<engine::Node> _burger;  // carries a position tween
    engine::Ref<engine::Node> _effect;  // flash on a revealed layer; building view only
    std::string _atlas = "stack";

    // Clears the view and lays out the order for a new burger.
    void Initialize(bool isCompleteView, std::span<const BurgerInfo> burger);
    // Reveals the layer just matched (layer nowMatchIndex of the order).
    void StackUp(std::span<const BurgerInfo> burger, int nowMatchIndex);
    // After an advance: scrolls one step when the matched rows call for it.
    void MoveBurgerView(std::span<const BurgerInfo> burger);
    void StackClear();

    bool isCompleteView() const { return mIsCompleteView; }
    int nowSumPixelCount() const { return mNowSumPixelCount; }
    float nowStackY() const { return mNowStackY; }
    int nowBurgerViewIndex() const { return mNowBurgerViewIndex; }
    // Where the view's container is headed (the end of its scroll).
    float TargetY() const { return mTargetY; }

    void CheckWiring() const override;

protected:
    void Awake() override;

private:
    void Place(const BurgerInfo& layer, float y);
    engine::Sprite* Slot(int slot) const;
    int PoolSize() const { return static_cast<int>(_stack.size()); }

    int mNowStackIndex = 0;
    int mNowBurgerViewIndex = 0;
    int mMatchStackIndex = 0;
    bool mIsCompleteView = false;
    int mNowSumPixelCount = 0;
    int mPreviousMovePixelCount = MAX_PIXEL_VIEW - MOVE_PIXEL_VIEW;
    float mNowStackY = 0.0f;
    float mTargetY = 0.0f;
};

}  // namespace bunstack
