/*
 * Shows one ingredient and puts it on the burger if the player agrees. OpenInfomation stores the
 * type and index, fills in the picture and text, and then activates the node; OnClick_Select later
 * stacks that stored pair. The back key is bound to OnClick_Close while the picker is enabled.
 */
#include "custom/ui_pick_tile.hpp"

#include "core/callbacks.hpp"
#include "core/food_names.hpp"
#include "custom/make_burger_stack.hpp"
#include "custom/scene_make_my_burger.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "flow/backkey_manager.hpp"
#include "sound/play_effect.hpp"

#include <string>

namespace bunstack {

void UI_PickTile::Awake() {
    RequireWiring(*this);
}

void UI_PickTile::CheckWiring() const {
    WiringCheck(*this).Need(BUNSTACK_WIRED(_icon)).Need(BUNSTACK_WIRED(_description)).Done();
}

void UI_PickTile::OnEnable() {
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RegisterBackkeyCallback(Callback::Of<&UI_PickTile::OnClick_Close>(this));
}

void UI_PickTile::OnDisable() {
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RemoveBackkeyCallback(Callback::Of<&UI_PickTile::OnClick_Close>(this));
}

void UI_PickTile::OpenInfomation(FOOD_TYPE type, int index) {
    mType = type;
    mIndex = index;
    _icon->SetSprite(std::string(TILE_ATLAS), FoodPictureName(type, index, FOODVIEW_TYPE::Tile));
    // Done after SetSprite, so that the scale is applied to the new picture and not the previous
    // one.
    _icon->MakePixelPerfect(_iconScale);
    _description->SetText(GetWorld().GetServices().GetLocalization().Get(FoodDescriptionKey(type, index)));
    GetNode().SetActive(true);
}

void UI_PickTile::OnClick_Select() {
    Scene_MakeMyBurger& editor = Scene_MakeMyBurger::Required();
    editor._makeBurgerStack->StackUp(mType, mIndex);
    // The tiles are refreshed after StackUp, so they are redrawn with the new layer already on the
    // burger.
    editor.Refresh_TileView();
    // Closing also plays the click, so selecting needs no sound of its own.
    OnClick_Close();
}

void UI_PickTile::OnClick_Close() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    GetNode().SetActive(false);
}

}  // namespace bunstack
