/*
 * Draws a Tile and passes presses on it to the play scene. Apply compares the tile's revision with
 * the last one shown and leaves the drawing to ApplyAgain, which sets picture, tint and button
 * together. Presses run the other way, from the button through OnPress to Scene_Play, and change
 * nothing here.
 */
#include "play/ui_tile.hpp"

#include "core/food_names.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/sprite.hpp"
#include "play/scene_play.hpp"
#include "play/tile.hpp"

#include <string>

namespace bunstack {

void UI_Tile::Awake() {
    RequireWiring(*this);
    // The large tile has no button, so a missing one is allowed here and in ApplyAgain, and
    // CheckWiring doesn't ask for it.
    if (engine::Button* button = _button.Get()) {
        button->onPress.Add([self = engine::Ref<UI_Tile>(this)](bool down) {
            if (UI_Tile* tile = self.Get()) tile->OnPress(down);
        });
    }
}

void UI_Tile::CheckWiring() const {
    WiringCheck(*this).Need(BUNSTACK_WIRED(_sprite)).Need(BUNSTACK_WIRED(_frame)).Done();
}

void UI_Tile::OnPress(bool isPressed) {
    if (!isPressed || !IsPressable()) return;
    Scene_Play::Required().OnClick_Tile(*this);
}

bool UI_Tile::IsPressable() const {
    const engine::Button* button = _button.Get();
    return button && button->IsEnabled();
}

engine::Color UI_Tile::PictureColor() const {
    return _sprite->color;
}

void UI_Tile::Apply(const Tile& tile, engine::Color matchColor, engine::Color failColor) {
    // mShownRevision is empty before the first drawing and so equals no revision, which gets even
    // a tile at revision 0 drawn.
    if (mShownRevision == tile.Revision()) return;
    ApplyAgain(tile, matchColor, failColor);
}

void UI_Tile::ApplyAgain(const Tile& tile, engine::Color matchColor, engine::Color failColor) {
    mShownRevision = tile.Revision();
    engine::Color tint = READY_COLOR;
    if (tile.State() == TileState::Used) tint = matchColor;
    if (tile.State() == TileState::Failed) tint = failColor;
    _sprite->SetSprite(std::string(TILE_ATLAS), tile.PictureName());
    _sprite->MakePixelPerfect(pictureScale);
    _sprite->color = tint;
    _frame->color = tint;
    if (engine::Button* button = _button.Get()) {
        button->SetColor(engine::Button::State::Normal, READY_COLOR);
        button->SetIsEnabled(tile.IsReady());
    }
}

}  // namespace bunstack
