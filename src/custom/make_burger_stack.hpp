#pragma once

#include "core/burger_info.hpp"
#include "core/food_type.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"

#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace bunstack {

// The burger being put together in the editor: one side-view picture per
// layer in a column that scrolls down as it grows, the counter of layers
// still allowed by the best score, and the notice shown when none are.
// Buns alternate by themselves: the first is a bottom bun, the next a top
// bun, whichever bun the player picked.
class MakeBurgerStack : public engine::Component, public Wired {
public:
    static constexpr int MAX_PIXEL_VIEW = 42;
    static constexpr float ONE_PIXEL_SIZE = 7.67f;
    static constexpr float FOR_CENTER_PIVOT = 30.68f;
    static constexpr int MOVE_PIXEL_VIEW = 16;
    // Room for the tallest burger a best score can allow.
    static constexpr int BURGER_CAPACITY = 999;

    // Scene content.
    std::vector<engine::Ref<engine::Sprite>> _stack;
    engine::Ref<engine::Node> _burger;  // carries the scroll's position tween
    engine::Ref<engine::Node> _effect;  // flash on a new layer: a scale and an alpha tween
    engine::Ref<engine::Label> _stackCount;
    engine::Ref<engine::Node> _maxInfomation;
    engine::Ref<engine::Node> _hint;  // shown while the burger is empty
    std::string _atlas = "stack";

    MakeBurgerStack();

    void Initialize();
    void StackUp(FOOD_TYPE type, int index);
    void Undo();
    // Drops any finger offset, then scrolls one step when the rows call for it.
    void MoveBurgerView();
    void ResetBurgerViewPosition();
    // Lowers the view by positionY units (a finger dragging it).
    void DragBurgerViewPosition(float positionY);

    int nowStackIndex() const { return mNowStackIndex; }
    const std::vector<BurgerInfo>& burger() const { return mBurger; }
    int nowSumPixelCount() const { return mNowSumPixelCount; }
    float nowStackY() const { return mNowStackY; }
    bool isStackedBottom() const { return mIsStackedBottom; }
    engine::Vec3 realBurgerViewPosition() const { return mRealBurgerViewPosition; }

    void CheckWiring() const override;

protected:
    void Awake() override;

private:
    void SetNowStackIndex(int value);
    void RefreshCounters();
    engine::Sprite* Slot(int slot) const;
    int BestScore() const;

    int mNowStackIndex = 0;
    std::vector<BurgerInfo> mBurger;
    int mNowSumPixelCount = 0;
    int mPreviousMovePixelCount = MAX_PIXEL_VIEW - MOVE_PIXEL_VIEW;
    float mNowStackY = 0.0f;
    bool mIsStackedBottom = false;
    engine::Vec3 mRealBurgerViewPosition;
};

}  // namespace bunstack
