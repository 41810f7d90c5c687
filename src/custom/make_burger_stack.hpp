#pragma once

#include "core/burger_info.hpp"
#include "core/food_type.hpp"
#include "core/wiring.hpp"
#include "data/design_tables.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "play/stack_column.hpp"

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
    // The burger grows from empty, so the column is always laid out for
    // MAX_PIXEL_VIEW rows.
    static constexpr StackColumnSize COLUMN{.REAL_MAX_PIXEL_VIEW = 42,
                                            .MAX_PIXEL_VIEW = 42,
                                            .ONE_PIXEL_SIZE = 7.67f,
                                            .FOR_CENTER_PIVOT = 30.68f,
                                            .MOVE_PIXEL_VIEW = 16};
    // Room for the tallest burger a best score can allow: a cleared game's.
    static constexpr int BURGER_CAPACITY = DesignTables::maxScore;

    // Scene content. The layer pictures hang under _burger and are made as
    // the burger first grows to them: _stack[k] draws layer k.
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
    int nowSumPixelCount() const { return mColumn.SumPixelCount(); }
    float nowStackY() const { return mColumn.StackY(); }
    bool isStackedBottom() const { return mIsStackedBottom; }
    engine::Vec3 realBurgerViewPosition() const { return mRealBurgerViewPosition; }

    void CheckWiring() const override;

protected:
    void Awake() override;

private:
    void RefreshCounters();
    // The picture of layer `slot`, made (hidden) when it is first needed.
    engine::Sprite& Slot(int slot);
    int BestScore() const;

    int mNowStackIndex = 0;
    std::vector<BurgerInfo> mBurger;
    StackColumn mColumn{COLUMN};
    bool mIsStackedBottom = false;
    engine::Vec3 mRealBurgerViewPosition;
};

}  // namespace bunstack
