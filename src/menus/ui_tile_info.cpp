#include "menus/ui_tile_info.hpp"

#include "core/food_names.hpp"
#include "engine/node.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/sprite.hpp"
#include "flow/backkey_manager.hpp"
#include "sound/sound_manager.hpp"

#include <string>

namespace bunstack {

void UI_TileInfo::OnEnable() {
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RegisterBackkeyCallback(Callback::Of<&UI_TileInfo::OnClick_Close>(this));
}

void UI_TileInfo::OnDisable() {
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RemoveBackkeyCallback(Callback::Of<&UI_TileInfo::OnClick_Close>(this));
}

void UI_TileInfo::OpenInfomation(FOOD_TYPE type, int index) {
    if (engine::Sprite* icon = _icon.Get()) {
        icon->SetSprite(std::string(TILE_ATLAS), FoodPictureName(type, index, FOODVIEW_TYPE::Tile));
        icon->MakePixelPerfect(ICON_SCALE);
    }
    if (engine::Label* description = _description.Get()) {
        engine::Node& node = description->GetNode();
        engine::Localize* localize = node.GetComponent<engine::Localize>();
        if (!localize) localize = &node.AddComponent<engine::Localize>();
        localize->SetKey(FoodDescriptionKey(type, index));
    }
    GetNode().SetActive(true);
}

void UI_TileInfo::OnClick_Close() {
    if (SoundManager* sound = SoundManager::instance()) sound->Play(EFFECT_ID::BUTTON_CLICK);
    GetNode().SetActive(false);
}

}  // namespace bunstack
