#pragma once

#include "core/food_type.hpp"
#include "core/singleton.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Label;
class Node;
class Scene;
}  // namespace engine

namespace bunstack {

class MakeBurgerStack;
class UI_PickTile;

// The burger editor: category tabs, a page of ingredient tiles with paging
// arrows, the picker, the burger being stacked, Undo, Make and Home. Make
// hands the burger to the play scene; a custom burger that was not finished
// in time comes back here and is stacked again as it was.
class Scene_MakeMyBurger : public engine::Component, public Singleton<Scene_MakeMyBurger>, public Wired {
public:
    static constexpr const char* ARROW_LEFT = "Arrow_Left";
    static constexpr const char* ARROW_RIGHT = "Arrow_Right";

    // Scene content, wired by BuildScene. Each tab is named after the
    // number of its FOOD_TYPE; the first is the one selected on entry.
    std::vector<engine::Ref<engine::Button>> _typeMenu;
    engine::Ref<engine::Button> selectedMenu;
    engine::Ref<MakeBurgerStack> _makeBurgerStack;
    engine::Ref<UI_PickTile> _uiPickTile;
    // One page of tiles; each tile's first child is its icon.
    std::vector<engine::Ref<engine::Button>> _tile;
    engine::Ref<engine::Label> _page;

    // Builds the editor's layout and wires this controller.
    static void BuildScene(engine::Scene& scene);
    void CheckWiring() const override;

    void OnClick_MenuTap(engine::Node& obj);
    void OnClick_Next(engine::Node& obj);
    void OnClick_Tile(engine::Node& obj);
    void OnClick_Undo();
    void OnClick_Make();
    void OnClick_Home();
    void Refresh_TileView();

    FOOD_TYPE selectedType() const { return mSelectedType; }
    int nowStartIndex() const { return mNowStartIndex; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    int TileCount() const { return static_cast<int>(_tile.size()); }
    int IngredientCount() const;
    void PaintTab(engine::Button& tab, bool selected) const;

    FOOD_TYPE mSelectedType = FOOD_TYPE::Bottom;
    std::int32_t mNowStartIndex = 0;
};

}  // namespace bunstack
