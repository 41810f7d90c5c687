/*
 * Runs the burger editor by turning tab and arrow clicks into changes of two values, the selected
 * food type and the index of the page's first ingredient, and redrawing the tiles from them.
 * Refresh_TileView writes each tile's ingredient number into its node's name, and OnClick_Tile
 * reads it back to open the picker. GM carries the finished burger to the play scene, and Start
 * restacks it from there when GM flags a failed attempt.
 */
#include "custom/scene_make_my_burger.hpp"

#include "core/callbacks.hpp"
#include "core/food_names.hpp"
#include "custom/make_burger_stack.hpp"
#include "custom/tile_paging.hpp"
#include "custom/ui_pick_tile.hpp"
#include "data/user_data.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "flow/backkey_manager.hpp"
#include "flow/boot_guard.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "sound/play_effect.hpp"
#include "ui_kit/palette.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace bunstack {

namespace {

constexpr float kTileIconScale = 6.0f;

// Tabs and tiles carry their number as their name.
int NumberOf(const engine::Node& obj) {
    const std::string& name = obj.Name();
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name has to be the number: "12a" parses as 12 but stops short of the end, and an
    // empty name gives an error, so both throw.
    if (error != std::errc{} || end != name.data() + name.size())
        throw std::invalid_argument("editor control " + obj.FullPath() + " is not named by a number");
    return value;
}

engine::Node* FirstChild(const engine::Node& node) {
    return node.Children().empty() ? nullptr : node.Children().front().get();
}

// A type or index out of range counts as locked, and both are tested before they are used to look
// anything up.
bool IsUnlocked(FOOD_TYPE type, int index) {
    UserData& user = UserData::Required();
    if (index < 0 || index >= UserData::FOOD_INDEX_MAX) return false;
    const auto t = static_cast<std::size_t>(ToInt(type));
    return t < user.foodbook().size() && user.foodbook()[t].isUnlocked[static_cast<std::size_t>(index)];
}

}  // namespace

// Lifecycle ------------------------------------------------------------------

void Scene_MakeMyBurger::Awake() {
    BootGuard::Check(*this);
    RequireWiring(*this);
    RegisterOrDestroy(*this);
    // Taken before the first Refresh_TileView, which overwrites the hover colour of locked tiles.
    // The first tile's colour serves for the whole page.
    mTileHover = _tile.front()->GetColor(engine::Button::State::Hover);
}

void Scene_MakeMyBurger::CheckWiring() const {
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_typeMenu))
        .Need(BUNSTACK_WIRED(_makeBurgerStack))
        .Need(BUNSTACK_WIRED(_uiPickTile))
        .Need(BUNSTACK_WIRED(_tile))
        .Need(BUNSTACK_WIRED(_page))
        .Done();
}

void Scene_MakeMyBurger::OnEnable() {
    if (!GM::instance()) return;  // the boot guard is taking over
    Refresh_TileView();
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RegisterBackkeyCallback(Callback::Of<&Scene_MakeMyBurger::OnClick_Home>(this));
}

void Scene_MakeMyBurger::OnDisable() {
    // Names the same method and object as OnEnable did, so that the entry removed is the one added
    // there.
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RemoveBackkeyCallback(Callback::Of<&Scene_MakeMyBurger::OnClick_Home>(this));
}

void Scene_MakeMyBurger::Start() {
    GM* gm = GM::instance();
    if (!gm) return;  // the boot guard is taking over
    // mSelectedType starts as Bottom and is not read from the tab, so the first tab must be the
    // one numbered for Bottom.
    selectedMenu = _typeMenu.front();
    for (const engine::Ref<engine::Button>& tab : _typeMenu) PaintTab(*tab, tab == selectedMenu);

    if (gm->isFailedMakeMyBurger) {
        gm->isFailedMakeMyBurger = false;
        // Stacked again as by hand, so the buns alternate afresh.
        const int length = std::min(gm->burgerLength, static_cast<int>(gm->burger.size()));
        for (int i = 0; i < length; ++i) {
            const BurgerInfo& layer = gm->burger[static_cast<std::size_t>(i)];
            _makeBurgerStack->StackUp(layer.type, layer.index);
        }
    }
    gm->isMainAdsPopup = true;
}

// Tiles ------------------------------------------------------------------------

int Scene_MakeMyBurger::IngredientCount() const {
    return GM::Required().foodIndexLength[static_cast<std::size_t>(ToInt(mSelectedType))];
}

void Scene_MakeMyBurger::Refresh_TileView() {
    const int count = IngredientCount();
    const int tiles = TileCount();
    _page->SetText(std::to_string(TilePaging::PageNumber(mNowStartIndex, tiles)) + "/" +
                   std::to_string(TilePaging::PageCount(count, tiles)));
    const engine::Color locked = GM::Required()._disableColor;
    for (int k = 0; k < tiles; ++k) {
        engine::Button& tile = *_tile[static_cast<std::size_t>(k)];
        engine::Node& node = tile.GetNode();
        // With the page starting at 8, tile 2 stands for ingredient 10 and is named "10"; if the
        // type has just 10 ingredients (0 to 9), that tile is hidden.
        const int n = mNowStartIndex + k;
        node.SetName(std::to_string(n));
        node.SetActive(n < count);
        const bool unlocked = n < count && IsUnlocked(mSelectedType, n);
        if (engine::Node* icon = FirstChild(node)) {
            // OnClick_Tile reads this active state as the unlocked flag, so the icon must stay
            // hidden on a locked tile.
            icon->SetActive(unlocked);
            if (auto* picture = icon->GetComponent<engine::Sprite>(); picture && unlocked) {
                picture->SetSprite(std::string(TILE_ATLAS),
                                   FoodPictureName(mSelectedType, n, FOODVIEW_TYPE::Tile));
                picture->MakePixelPerfect(kTileIconScale);
            }
        }
        tile.SetColor(engine::Button::State::Normal, unlocked ? palette::kUntinted : locked);
        // A locked tile gets the same colour in both states, so hovering does not light it up.
        tile.SetColor(engine::Button::State::Hover, unlocked ? mTileHover : locked);
    }
}

void Scene_MakeMyBurger::PaintTab(engine::Button& tab, bool selected) const {
    const engine::Color color = selected ? palette::kUntinted : GM::Required()._disableColor;
    tab.SetColor(engine::Button::State::Normal, color);
    if (engine::Node* first = FirstChild(tab.GetNode()))
        if (auto* picture = first->GetComponent<engine::Sprite>()) picture->color = color;
}

// Handlers -----------------------------------------------------------------------

void Scene_MakeMyBurger::OnClick_MenuTap(engine::Node& obj) {
    const int t = NumberOf(obj);
    if (t == ToInt(mSelectedType)) return;
    // Checked before anything is repainted or stored, so a bad number leaves the selection as it
    // was.
    if (!IsFoodType(t)) throw std::invalid_argument("editor tab " + obj.FullPath() + " names no food type");
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    // The old tab is dimmed while selectedMenu still points to it.
    PaintTab(*selectedMenu, false);
    engine::Button* tapped = obj.GetComponent<engine::Button>();
    if (tapped) PaintTab(*tapped, true);
    mSelectedType = static_cast<FOOD_TYPE>(t);
    selectedMenu = engine::Ref<engine::Button>(tapped);
    // The new type may have fewer ingredients, so the old start index could lie past its end.
    mNowStartIndex = 0;
    Refresh_TileView();
}

void Scene_MakeMyBurger::OnClick_Next(engine::Node& obj) {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    // A node named as neither arrow leaves the page where it is.
    int s = mNowStartIndex;
    if (obj.Name() == ARROW_LEFT) s = TilePaging::Previous(mNowStartIndex, TileCount());
    if (obj.Name() == ARROW_RIGHT) s = TilePaging::Next(mNowStartIndex, TileCount(), IngredientCount());
    mNowStartIndex = s;
    Refresh_TileView();
}

void Scene_MakeMyBurger::OnClick_Tile(engine::Node& obj) {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    const engine::Node* icon = FirstChild(obj);
    if (!icon || !icon->ActiveSelf()) return;  // a locked ingredient only clicks
    _uiPickTile->OpenInfomation(mSelectedType, NumberOf(obj));
}

void Scene_MakeMyBurger::OnClick_Undo() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    _makeBurgerStack->Undo();
}

void Scene_MakeMyBurger::OnClick_Make() {
    const MakeBurgerStack& stack = *_makeBurgerStack;
    // An empty burger is ignored, without even a click sound.
    if (stack.nowStackIndex() < 1) return;
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    GM& gm = GM::Required();
    const auto& layers = stack.burger();
    // burger() is BURGER_CAPACITY long whatever is stacked, so it is cut to the first
    // nowStackIndex entries; copying it whole would add blank or undone layers.
    gm.burger.assign(layers.begin(), layers.begin() + stack.nowStackIndex());
    gm.burgerLength = stack.nowStackIndex();
    // Comes last because the play scene is handed its burger through GM, filled just above.
    SceneManager::Required().LoadMenu(SceneName::Play);
}

// Also serves as the back key's callback while the editor is enabled. The burger held in GM is not
// changed.
void Scene_MakeMyBurger::OnClick_Home() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    SceneManager::Required().LoadMenu(SceneName::Main);
}

}  // namespace bunstack
