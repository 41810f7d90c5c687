#pragma once

#include "core/burger_info.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "play/stack_column.hpp"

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
    static constexpr StackColumnSize COLUMN{.REAL_MAX_PIXEL_VIEW = 38,
                                            .MAX_PIXEL_VIEW = 34,
                                            .ONE_PIXEL_SIZE = 4.47f,
                                            .FOR_CENTER_PIVOT = 17.88f,
                                            .MOVE_PIXEL_VIEW = 12};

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
    int nowSumPixelCount() const { return mColumn.SumPixelCount(); }
    float nowStackY() const { return mColumn.StackY(); }
    int nowBurgerViewIndex() const { return mNowBurgerViewIndex; }
    // Where the view's container is headed (the end of its scroll).
    float TargetY() const { return mColumn.TargetY(); }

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
    StackColumn mColumn{COLUMN};
};

}  // namespace bunstack
