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
#include "sound/sound_manager.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace bunstack {

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kTileIconScale = 6.0f;

void PlayClick() {
    if (SoundManager* sound = SoundManager::instance()) sound->Play(EFFECT_ID::BUTTON_CLICK);
}

engine::Color DisableColor() {
    const GM* gm = GM::instance();
    return gm ? gm->_disableColor : engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
}

// Tabs and tiles carry their number as their name.
int NumberOf(const engine::Node& obj) {
    const std::string& name = obj.Name();
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (error != std::errc{} || end != name.data() + name.size())
        throw std::invalid_argument("editor control " + obj.FullPath() + " is not named by a number");
    return value;
}

engine::Node* FirstChild(const engine::Node& node) {
    return node.Children().empty() ? nullptr : node.Children().front().get();
}

bool IsUnlocked(FOOD_TYPE type, int index) {
    UserData* user = UserData::instance();
    if (!user || index < 0 || index >= UserData::FOOD_INDEX_MAX) return false;
    const auto t = static_cast<std::size_t>(ToInt(type));
    return t < user->foodbook().size() && user->foodbook()[t].isUnlocked[static_cast<std::size_t>(index)];
}

}  // namespace

// Lifecycle ------------------------------------------------------------------

void Scene_MakeMyBurger::Awake() {
    BootGuard::Check(*this);
    RegisterOrDestroy(*this);
}

void Scene_MakeMyBurger::OnEnable() {
    Refresh_TileView();
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RegisterBackkeyCallback(Callback::Of<&Scene_MakeMyBurger::OnClick_Home>(this));
}

void Scene_MakeMyBurger::OnDisable() {
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RemoveBackkeyCallback(Callback::Of<&Scene_MakeMyBurger::OnClick_Home>(this));
}

void Scene_MakeMyBurger::Start() {
    selectedMenu = _typeMenu.empty() ? engine::Ref<engine::Button>() : _typeMenu.front();
    for (const engine::Ref<engine::Button>& tab : _typeMenu)
        if (engine::Button* button = tab.Get()) PaintTab(*button, tab == selectedMenu);

    GM* gm = GM::instance();
    if (!gm) return;  // the boot guard is taking over
    if (gm->isFailedMakeMyBurger) {
        gm->isFailedMakeMyBurger = false;
        // Stacked again as by hand, so the buns alternate afresh.
        if (MakeBurgerStack* stack = _makeBurgerStack.Get()) {
            const int length = std::min(gm->burgerLength, static_cast<int>(gm->burger.size()));
            for (int i = 0; i < length; ++i) {
                const BurgerInfo& layer = gm->burger[static_cast<std::size_t>(i)];
                stack->StackUp(layer.type, layer.index);
            }
        }
    }
    gm->isMainAdsPopup = true;
}

// Tiles ------------------------------------------------------------------------

int Scene_MakeMyBurger::IngredientCount() const {
    const GM* gm = GM::instance();
    return gm ? gm->foodIndexLength[static_cast<std::size_t>(ToInt(mSelectedType))] : 0;
}

void Scene_MakeMyBurger::Refresh_TileView() {
    const int count = IngredientCount();
    const int tiles = TileCount();
    if (engine::Label* page = _page.Get()) {
        page->SetText(std::to_string(TilePaging::PageNumber(mNowStartIndex, tiles)) + "/" +
                      std::to_string(TilePaging::PageCount(count, tiles)));
    }
    const engine::Color locked = DisableColor();
    for (int k = 0; k < tiles; ++k) {
        engine::Button* tile = _tile[static_cast<std::size_t>(k)].Get();
        if (!tile) continue;
        engine::Node& node = tile->GetNode();
        const int n = mNowStartIndex + k;
        node.SetName(std::to_string(n));
        node.SetActive(n < count);
        const bool unlocked = n < count && IsUnlocked(mSelectedType, n);
        if (engine::Node* icon = FirstChild(node)) {
            icon->SetActive(unlocked);
            if (auto* picture = icon->GetComponent<engine::Sprite>(); picture && unlocked) {
                picture->SetSprite(std::string(TILE_ATLAS),
                                   FoodPictureName(mSelectedType, n, FOODVIEW_TYPE::Tile));
                picture->MakePixelPerfect(kTileIconScale);
            }
        }
        tile->SetColor(engine::Button::State::Normal, unlocked ? kWhite : locked);
    }
}

void Scene_MakeMyBurger::PaintTab(engine::Button& tab, bool selected) const {
    const engine::Color color = selected ? kWhite : DisableColor();
    tab.SetColor(engine::Button::State::Normal, color);
    if (engine::Node* first = FirstChild(tab.GetNode()))
        if (auto* picture = first->GetComponent<engine::Sprite>()) picture->color = color;
}

// Handlers -----------------------------------------------------------------------

void Scene_MakeMyBurger::OnClick_MenuTap(engine::Node& obj) {
    const int t = NumberOf(obj);
    if (t == ToInt(mSelectedType)) return;
    if (!IsFoodType(t)) throw std::invalid_argument("editor tab " + obj.FullPath() + " names no food type");
    PlayClick();
    if (engine::Button* previous = selectedMenu.Get()) PaintTab(*previous, false);
    engine::Button* tapped = obj.GetComponent<engine::Button>();
    if (tapped) PaintTab(*tapped, true);
    mSelectedType = static_cast<FOOD_TYPE>(t);
    selectedMenu = engine::Ref<engine::Button>(tapped);
    mNowStartIndex = 0;
    Refresh_TileView();
}

void Scene_MakeMyBurger::OnClick_Next(engine::Node& obj) {
    PlayClick();
    int s = mNowStartIndex;
    if (obj.Name() == ARROW_LEFT) s = TilePaging::Previous(mNowStartIndex, TileCount());
    if (obj.Name() == ARROW_RIGHT) s = TilePaging::Next(mNowStartIndex, TileCount(), IngredientCount());
    mNowStartIndex = s;
    Refresh_TileView();
}

void Scene_MakeMyBurger::OnClick_Tile(engine::Node& obj) {
    PlayClick();
    const engine::Node* icon = FirstChild(obj);
    if (!icon || !icon->ActiveSelf()) return;  // a locked ingredient only clicks
    if (UI_PickTile* picker = _uiPickTile.Get()) picker->OpenInfomation(mSelectedType, NumberOf(obj));
}

void Scene_MakeMyBurger::OnClick_Undo() {
    PlayClick();
    if (MakeBurgerStack* stack = _makeBurgerStack.Get()) stack->Undo();
}

void Scene_MakeMyBurger::OnClick_Make() {
    MakeBurgerStack* stack = _makeBurgerStack.Get();
    if (!stack || stack->nowStackIndex() < 1) return;
    PlayClick();
    if (GM* gm = GM::instance()) {
        const auto& layers = stack->burger();
        gm->burger.assign(layers.begin(), layers.begin() + stack->nowStackIndex());
        gm->burgerLength = stack->nowStackIndex();
    }
    if (SceneManager* flow = SceneManager::instance()) flow->LoadMenu(SceneName::Play);
}

void Scene_MakeMyBurger::OnClick_Home() {
    PlayClick();
    if (SceneManager* flow = SceneManager::instance()) flow->LoadMenu(SceneName::Main);
}

}  // namespace bunstack
