/*
 * Fills a panel with one ingredient's picture and description, and opens or closes it by switching
 * its own node on and off. Being enabled registers OnClick_Close with the back key and being
 * disabled removes it, so every way of hiding the panel also releases the key.
 */
#include "menus/ui_tile_info.hpp"

#include "core/food_names.hpp"
#include "engine/node.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/sprite.hpp"
#include "flow/backkey_manager.hpp"
#include "sound/play_effect.hpp"

#include <string>

namespace bunstack {

void UI_TileInfo::Awake() {
    RequireWiring(*this);
}

void UI_TileInfo::CheckWiring() const {
    WiringCheck(*this).Need(BUNSTACK_WIRED(_icon)).Need(BUNSTACK_WIRED(_description)).Done();
}

void UI_TileInfo::OnEnable() {
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RegisterBackkeyCallback(Callback::Of<&UI_TileInfo::OnClick_Close>(this));
}

void UI_TileInfo::OnDisable() {
    // No handle is kept from registering; the same method and object identify the callback to
    // remove.
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RemoveBackkeyCallback(Callback::Of<&UI_TileInfo::OnClick_Close>(this));
}

void UI_TileInfo::OpenInfomation(FOOD_TYPE type, int index) {
    _icon->SetSprite(std::string(TILE_ATLAS), FoodPictureName(type, index, FOODVIEW_TYPE::Tile));
    _icon->MakePixelPerfect(ICON_SCALE);
    engine::Node& description = _description->GetNode();
    // An existing Localize is reused, so opening the panel for another ingredient changes the key
    // instead of adding a second component.
    engine::Localize* localize = description.GetComponent<engine::Localize>();
    if (!localize) localize = &description.AddComponent<engine::Localize>();
    localize->SetKey(FoodDescriptionKey(type, index));
    GetNode().SetActive(true);
}

void UI_TileInfo::OnClick_Close() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    GetNode().SetActive(false);
}

}  // namespace bunstack
