/*
 * Shows one food category at a time in a fixed set of tiles that are reused for whichever category
 * is chosen. The profile says which ingredients are unlocked and clicked, and GM says how many the
 * category has. A tab tap changes mSelectedType and selectedMenu together and then redraws; a tile
 * tap marks the ingredient as clicked and opens its details. Closing only switches the node off,
 * and OnDisable does the rest.
 */
#include "menus/ui_food_book.hpp"

#include "core/food_names.hpp"
#include "core/text_keys.hpp"
#include "data/user_data.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "flow/backkey_manager.hpp"
#include "flow/gm.hpp"
#include "menus/info_tile.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_menu.hpp"
#include "menus/ui_tile_info.hpp"
#include "sound/play_effect.hpp"
#include "ui_kit/palette.hpp"

#include <charconv>
#include <stdexcept>
#include <string>

namespace bunstack {

namespace {

// Ingredient pictures in the grid, canvas units per art pixel before the grid's own scale.
constexpr float kTileIconScale = 5.0f;

int FoodCount(FOOD_TYPE type) {
    return GM::Required().foodIndexLength[static_cast<std::size_t>(ToInt(type))];
}

// The category's record, or nullptr before the profile has a food book.
const FoodInfo* Record(FOOD_TYPE type) {
    UserData& user = UserData::Required();
    const auto slot = static_cast<std::size_t>(ToInt(type));
    // Points into the profile's own storage, so callers fetch it afresh for each operation and do
    // not keep it.
    return slot < user.foodbook().size() ? &user.foodbook()[slot] : nullptr;
}

// A missing record or an index outside 0 to FOOD_INDEX_MAX - 1 counts as locked, so callers need
// no checks of their own.
bool Unlocked(const FoodInfo* record, int index) {
    return record && index >= 0 && index < FOOD_INDEX_MAX &&
           record->isUnlocked[static_cast<std::size_t>(index)];
}

bool Clicked(const FoodInfo* record, int index) {
    return record && index >= 0 && index < FOOD_INDEX_MAX &&
           record->isClicked[static_cast<std::size_t>(index)];
}

// The tab's button face and its first child's picture, in one colour.
void PaintTab(engine::Button& tab, engine::Color color) {
    tab.SetColor(engine::Button::State::Normal, color);
    // The tab's picture has to be its first child; a tab with no children just gets its face
    // painted.
    const auto& children = tab.GetNode().Children();
    if (children.empty()) return;
    if (auto* picture = children.front()->GetComponent<engine::Sprite>()) picture->color = color;
}

FOOD_TYPE TypeOfTab(const engine::Node& tab) {
    const std::string& name = tab.Name();
    int value = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must be the number: "2x", " 2" and an empty name are refused, as is a number
    // that IsFoodType rejects.
    if (error != std::errc() || end != name.data() + name.size() || !IsFoodType(value))
        throw std::invalid_argument("UI_FoodBook: tab '" + name + "' is not named after a food type");
    return static_cast<FOOD_TYPE>(value);
}

}  // namespace

// On first activation rather than at Start: Start comes a frame later, and
// the grid would be drawn once with every tile on the first one.
void UI_FoodBook::Awake() {
    RequireWiring(*this);
    // The first tab has to be the one for mSelectedType's initial value, since nothing here
    // compares the two.
    selectedMenu = _typeMenu.front();
    for (const auto& tab : _typeMenu)
        PaintTab(*tab, tab == selectedMenu ? palette::kUntinted : GM::Required()._disableColor);
    Initialize_TilePosition();
    Refresh_TileView();
}

void UI_FoodBook::CheckWiring() const {
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_uiTileInfo))
        .Need(BUNSTACK_WIRED(_tile))
        .Need(BUNSTACK_WIRED(_typeMenu))
        .Need(BUNSTACK_WIRED(_found))
        .Done();
}

void UI_FoodBook::OnEnable() {
    // Drawn again on every opening, because ingredients may have been unlocked while the book was
    // closed.
    Refresh_TileView();
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RegisterBackkeyCallback(Callback::Of<&UI_FoodBook::OnClick_Close>(this));
}

void UI_FoodBook::OnDisable() {
    // The profile is updated before the menu redraws, so the menu's view follows the new state.
    // Each instance is checked because it may already be gone when the book is disabled.
    if (UserData* user = UserData::instance()) user->Set_NewFoodBook();
    if (Scene_Main* lobby = Scene_Main::instance()) lobby->Menu().RefreshView();
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RemoveBackkeyCallback(Callback::Of<&UI_FoodBook::OnClick_Close>(this));
}

void UI_FoodBook::Initialize_TilePosition() {
    // The first tile's place anchors the grid, and it keeps its own x and y, so running this again
    // gives the same layout. Tile 6, for example, is in row 1, column 2: 200 to the right and 100
    // down.
    const engine::Vec3 first = _tile.front()->GetNode().position;
    for (std::size_t i = 0; i < _tile.size(); ++i) {
        InfoTile& tile = *_tile[i];
        const std::size_t row = i / COLUMNS;  // whole rows: the division is meant to drop the rest
        const auto column = static_cast<float>(i % COLUMNS);
        const auto down = static_cast<float>(row);
        tile.GetNode().position = {first.x + column * TILE_APART, first.y - down * TILE_APART, 0.0f};
    }
}

void UI_FoodBook::Refresh_TileView() {
    const FoodInfo* record = Record(mSelectedType);
    const int count = FoodCount(mSelectedType);
    const engine::Color disabled = GM::Required()._disableColor;
    for (std::size_t i = 0; i < _tile.size(); ++i) {
        InfoTile& tile = *_tile[i];
        const int index = static_cast<int>(i);
        tile.index = index;
        // Tiles past the category's count are hidden: with a count of 9, indices 0 to 8 stay on.
        tile.GetNode().SetActive(index < count);
        if (Unlocked(record, index)) {
            engine::Sprite& icon = *tile._icon;
            icon.GetNode().SetActive(true);
            icon.SetSprite(std::string(TILE_ATLAS),
                           FoodPictureName(mSelectedType, index, FOODVIEW_TYPE::Tile));
            // Has to follow SetSprite, as the size comes from the new picture.
            icon.MakePixelPerfect(kTileIconScale);
            // Set in both branches, because the tile may still carry the colour of the category
            // shown before.
            tile.SetDefaultColor(palette::kUntinted);
            tile._new->SetActive(!Clicked(record, index));
        } else {
            const auto& children = tile.GetNode().Children();
            // Hides the picture by position, while the branch above shows it through _icon, so the
            // icon's node has to stay the tile's first child.
            if (!children.empty()) children.front()->SetActive(false);
            tile.SetDefaultColor(disabled);
            tile._new->SetActive(false);
        }
    }
    RefreshFound();
}

void UI_FoodBook::RefreshFound() {
    const FoodInfo* record = Record(mSelectedType);
    const int count = FoodCount(mSelectedType);
    int met = 0;
    for (int i = 0; i < count; ++i) met += Unlocked(record, i) ? 1 : 0;
    // Formatted with two numbers, for example 3 met out of 12, so the text is built here and not
    // by a Localize component.
    _found->SetText(GetWorld().GetServices().GetLocalization().Format(text_keys::kFoodBookFound, met, count));
}

void UI_FoodBook::OnBroadcast(std::string_view message) {
    // The numbers have not changed, but the sentence around them has to be fetched again when
    // localized texts are told to update.
    if (message == engine::Localize::kMessage) RefreshFound();
}

void UI_FoodBook::OnClick_MenuTap(engine::Node& obj) {
    // Parsed before anything changes, so a badly named tab throws with the old category still
    // intact.
    const FOOD_TYPE type = TypeOfTab(obj);
    if (type == mSelectedType) return;
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    // Needs the old selectedMenu, so it must run before that is replaced below.
    PaintTab(*selectedMenu, GM::Required()._disableColor);
    engine::Button* tapped = obj.GetComponent<engine::Button>();
    PaintTab(*tapped, palette::kUntinted);
    mSelectedType = type;
    selectedMenu = tapped;
    Refresh_TileView();
}

void UI_FoodBook::OnClick_Tile(InfoTile& tile) {
    const FoodInfo* record = Record(mSelectedType);
    if (!Unlocked(record, tile.index)) return;  // a dark tile says nothing
    if (!Clicked(record, tile.index)) {
        UserData::Required().Clicked_FoodBook(mSelectedType, tile.index);
        // Redraws so that the badge goes at once; later taps on the same tile skip both the write
        // and the redraw.
        Refresh_TileView();
    }
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    _uiTileInfo->OpenInfomation(mSelectedType, tile.index);
}

void UI_FoodBook::OnClick_Close() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    // Triggers OnDisable, which updates the profile, refreshes the menu and releases the back key,
    // so hiding the book any other way does the same.
    GetNode().SetActive(false);
}

}  // namespace bunstack
