#pragma once

#include "core/food_type.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/broadcast_receiver.hpp"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace bunstack {

class InfoTile;
class UI_TileInfo;

// The food book: every ingredient of one category as a grid of tiles, the
// ones met in play with their picture and a "new" badge until tapped, the
// others dark. A tap on a met ingredient opens the information panel. The
// book reopens on the category it was closed on; while it is shown the back
// key closes it.
class UI_FoodBook : public engine::Component, public engine::BroadcastReceiver, public Wired {
public:
    static constexpr int COLUMNS = 4;
    // Local distance between neighbouring tiles, across and down.
    static constexpr float TILE_APART = 100.0f;

    // Scene content. Each tab's node is named after the decimal value of its
    // FOOD_TYPE; the first tab shows the initial category.
    engine::Ref<UI_TileInfo> _uiTileInfo;
    std::vector<engine::Ref<InfoTile>> _tile;  // reading order
    std::vector<engine::Ref<engine::Button>> _typeMenu;
    // "Found {0}/{1}" for the shown category.
    engine::Ref<engine::Label> _found;

    engine::Ref<engine::Button> selectedMenu;

    FOOD_TYPE SelectedType() const { return mSelectedType; }

    void Initialize_TilePosition();
    void Refresh_TileView();

    // Throws std::invalid_argument when the tab's name is not a FOOD_TYPE value.
    void OnClick_MenuTap(engine::Node& obj);
    void OnClick_Tile(InfoTile& tile);
    void OnClick_Close();

    void OnBroadcast(std::string_view message) override;
    void CheckWiring() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshFound();

    FOOD_TYPE mSelectedType = FOOD_TYPE::Bottom;
};

}  // namespace bunstack
