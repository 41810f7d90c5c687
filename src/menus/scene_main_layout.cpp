#include "menus/scene_main_layout.hpp"

#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/no_tween_target_button.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_food_book_layout.hpp"
#include "menus/ui_make_my_burger_unlock_guide.hpp"
#include "menus/ui_menu.hpp"
#include "menus/ui_setting_layout.hpp"
#include "ui_kit/dialog_skin.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace bunstack {

namespace {

using namespace screen_kit;

constexpr float kPixel = DialogSkin::PIXEL;
constexpr float kBadgeScale = 3.0f;
constexpr engine::Color kInk = DialogSkin::INK;
constexpr engine::Color kHighlight = DialogSkin::HIGHLIGHT;

// Lobby screen.
constexpr engine::Vec2 kLogoAt{0.0f, 320.0f};
constexpr float kLogoScale = 5.0f;
constexpr engine::Vec2 kCoinBoxAt{196.0f, 560.0f};
constexpr engine::Vec2 kCoinBoxSize{280.0f, 80.0f};
constexpr engine::Vec2 kPlayAt{0.0f, 20.0f};
constexpr engine::Vec2 kPlaySize{480.0f, 176.0f};
constexpr float kRowY = -220.0f;
constexpr float kRowApart = 236.0f;
constexpr engine::Vec2 kRowButtonSize{224.0f, 212.0f};
constexpr engine::Vec2 kRowIconAt{0.0f, 40.0f};
constexpr engine::Vec2 kRowCaptionAt{0.0f, -56.0f};
constexpr engine::Vec2 kRowBadgeAt{84.0f, 96.0f};
constexpr engine::Vec2 kDropHintAt{0.0f, -430.0f};
constexpr float kDropHintWidth = 600.0f;

// Menu panel: the frame grows with the buttons it shows.
constexpr float kMenuFrameWidth = 600.0f;
constexpr float kMenuFrameMargin = 152.0f;
constexpr float kMenuTitleBelowTop = 40.0f;
constexpr engine::Vec2 kMenuTitleSize{320.0f, 72.0f};
constexpr engine::Vec2 kMenuCloseSize{88.0f, 88.0f};
constexpr float kMenuFirstBelowTop = 160.0f;
constexpr float kMenuApart = 116.0f;
constexpr engine::Vec2 kMenuButtonSize{480.0f, 96.0f};
constexpr engine::Vec2 kMenuIconAt{-180.0f, 2.0f};
constexpr engine::Vec2 kMenuCaptionAt{30.0f, 4.0f};
constexpr engine::Vec2 kMenuBadgeAt{208.0f, 40.0f};
constexpr engine::Color kCloseTint = engine::Color::Hex(0xE5483B);

// Unlock guide.
constexpr engine::Vec2 kGuideFrameSize{580.0f, 520.0f};
constexpr engine::Vec2 kGuideTitleAt{0.0f, 190.0f};
constexpr engine::Vec2 kGuideTextAt{0.0f, 30.0f};
constexpr engine::Vec2 kGuideTextSize{500.0f, 220.0f};
constexpr engine::Vec2 kGuideCloseAt{0.0f, -170.0f};

// The red "NEW" tag on a button's corner.
engine::Node& AddBadge(engine::Node& button, engine::Vec2 at, int depth) {
    return AddPixelPicture(button, "NewBadge", ui_sprites::kBadgeNew, at, kBadgeScale, depth).GetNode();
}

// --- Lobby screen -----------------------------------------------------------

void BuildCoins(engine::Node& screen, Scene_Main& lobby) {
    engine::Node& box = AddNode(screen, "Coins", kCoinBoxAt);
    AddSliced(box, ui_sprites::kPanelInner, kCoinBoxSize, 1);
    AddPixelPicture(box, "CoinIcon", ui_sprites::kCoin, {-kCoinBoxSize.x / 2 + 44.0f, 0.0f}, kPixel, 2);
    engine::Label& coin = AddText(box, "Count", {24.0f, 2.0f}, DialogSkin::FONT_SIZE * 3 / 2, kInk, 2);
    coin.alignment = engine::Label::Align::Right;
    coin.pivot = {1.0f, 0.5f};
    coin.GetNode().position.x = kCoinBoxSize.x / 2 - 20.0f;
    coin.SetText("0");
    lobby._coin = coin;
}

engine::Button& BuildRowButton(engine::Node& screen, const std::string& name, float x, std::string_view icon,
                               std::string_view captionKey) {
    engine::Button& button =
        AddFaceButton(screen, name, {x, kRowY}, ui_sprites::kButtonSecondary, kRowButtonSize, 10);
    AddPixelPicture(button.GetNode(), "Icon", icon, kRowIconAt, kPixel, 11);
    AddLocalizedText(button.GetNode(), "Caption", captionKey, kRowCaptionAt, DialogSkin::FONT_SIZE, kInk, 11);
    return button;
}

void BuildButtons(engine::Node& screen, Scene_Main& lobby) {
    engine::Button& play =
        AddFaceButton(screen, "PlayButton", kPlayAt, ui_sprites::kButtonPrimary, kPlaySize, 10);
    AddPixelPicture(play.GetNode(), "Icon", ui_sprites::kIconPlay, {-150.0f, 4.0f}, kPixel, 11);
    AddLocalizedText(play.GetNode(), "Caption", text_keys::kLobbyPlay, {36.0f, 6.0f},
                     DialogSkin::FONT_SIZE * 3 / 2, kHighlight, 11);
    play.onClick.Add(Callback::Of<&Scene_Main::OnClick_Play>(&lobby));

    engine::Button& menu =
        BuildRowButton(screen, "MenuButton", -kRowApart, ui_sprites::kIconMenu, text_keys::kLobbyMenu);
    menu.onClick.Add(Callback::Of<&Scene_Main::OnClick_Menu>(&lobby));
    lobby._newMenu = AddBadge(menu.GetNode(), kRowBadgeAt, 12);

    engine::Button& editor =
        BuildRowButton(screen, "MyBurgerButton", 0.0f, ui_sprites::kIconEditor, text_keys::kLobbyMyBurger);
    editor.onClick.Add(Callback::Of<&Scene_Main::OnClick_MakeMyBurger>(&lobby));
    lobby._buttonMakeMyBurger = editor;
    lobby._enableMakeMyBurgerIcon = editor.GetNode().Find("Icon");
    lobby._newMakeMyBurger = AddBadge(editor.GetNode(), kRowBadgeAt, 12);

    engine::Button& character = BuildRowButton(screen, "CharacterButton", kRowApart,
                                               ui_sprites::kIconCharacters, text_keys::kLobbyCharacters);
    character.onClick.Add(Callback::Of<&Scene_Main::OnClick_Character>(&lobby));
    lobby._newCharacter = AddBadge(character.GetNode(), kRowBadgeAt, 12);
}

// --- Unlock guide -------------------------------------------------------------

engine::Node& BuildUnlockGuide(engine::Node& screen) {
    engine::Node& root = screen.AddChild("UnlockGuide");
    root.AddComponent<engine::Panel>().depth = Scene_MainLayout::GUIDE_DEPTH;
    auto& guide = root.AddComponent<UI_MakeMyBurgerUnlockGuide>();
    DialogSkin::AddVeil(root, 0);
    DialogSkin::AddFrame(root, {}, kGuideFrameSize, 1);
    AddPixelPicture(root, "Lock", ui_sprites::kIconLock, {-200.0f, kGuideTitleAt.y}, kPixel, 2);
    AddLocalizedText(root, "Caption", text_keys::kUnlockGuideTitle, kGuideTitleAt, DialogSkin::FONT_SIZE,
                     kInk, 2);
    DialogSkin::AddText(root, "Text", kGuideTextAt, kGuideTextSize, 2)
        .GetNode()
        .AddComponent<engine::Localize>()
        .SetKey(std::string(text_keys::kCommentUnlockGuide));
    DialogSkin::AddButton(root, "CloseButton", kGuideCloseAt, DialogSkin::ButtonLook::Secondary,
                          text_keys::kCommonClose, 3)
        .onClick.Add(Callback::Of<&UI_MakeMyBurgerUnlockGuide::OnClick_Close>(&guide));
    root.SetActive(false);
    return root;
}

// The lock on the editor button: a tap on it explains the unlock.
void BuildLock(engine::Node& editorButton, engine::Node& guide, Scene_Main& lobby) {
    engine::Node& lock = AddNode(editorButton, "LockIcon", kRowIconAt);
    AddPicture(lock, ui_sprites::kIconLock, 11).MakePixelPerfect(kPixel);
    lock.GetComponent<engine::Sprite>()->raycastTarget = true;
    auto& opener = lock.AddComponent<engine::NoTweenTargetButton>();
    opener.onClick.Add(Callback::FromFunction([target = engine::Ref<engine::Node>(guide)] {
        if (engine::Node* node = target.Get()) node->SetActive(true);
    }));
    lobby._disableMakeMyBurgerIcon = lock;
}

// --- Menu panel -----------------------------------------------------------------

struct MenuEntry {
    std::string name;
    std::string_view icon;
    std::string_view captionKey;
    Callback onClick;
    engine::Ref<engine::Node> UI_Menu::*badge;
    bool shown;
};

template <void (UI_Menu::*Handler)()>
Callback Bind(UI_Menu& menu) {
    return Callback::Of<Handler>(&menu);
}

engine::Node& BuildMenu(engine::Node& screen, const Scene_Main& lobby,
                        const UI_Menu::ShowcasePlay& showcasePlay) {
    engine::Node& root = screen.AddChild("Menu");
    root.AddComponent<engine::Panel>().depth = Scene_MainLayout::MENU_DEPTH;
    auto& menu = root.AddComponent<UI_Menu>();
    menu._showcasePlay = showcasePlay;

    // Buttons of panels the lobby does not have yet stay hidden; the rest close up.
    const std::vector<MenuEntry> entries = {
        {"BestBurgerButton", ui_sprites::kIconBurger, text_keys::kMenuBestBurger,
         Bind<&UI_Menu::OnClick_BestBurger>(menu), &UI_Menu::_newBestBurger, true},
        {"MyBurgerButton", ui_sprites::kIconEditor, text_keys::kMenuMyBurger,
         Bind<&UI_Menu::OnClick_MyBurger>(menu), &UI_Menu::_newMyBurger,
         static_cast<bool>(lobby._uiListOfMyBurger)},
        {"FoodBookButton", ui_sprites::kIconBook, text_keys::kMenuFoodBook,
         Bind<&UI_Menu::OnClick_FoodBook>(menu), &UI_Menu::_newFoodBook,
         static_cast<bool>(lobby._uiFoodBook)},
        {"LeaderBoardButton", ui_sprites::kIconTrophy, text_keys::kMenuLeaderboard,
         Bind<&UI_Menu::OnClick_LeaderBoard>(menu), nullptr, true},
        {"AchivmentButton", ui_sprites::kIconMedal, text_keys::kMenuAchievements,
         Bind<&UI_Menu::OnClick_Achivment>(menu), nullptr, true},
        {"SettingButton", ui_sprites::kIconSettings, text_keys::kMenuSettings,
         Bind<&UI_Menu::OnClick_Setting>(menu), &UI_Menu::_newSkip, static_cast<bool>(lobby._uiSetting)},
    };
    int shown = 0;
    for (const MenuEntry& entry : entries) shown += entry.shown ? 1 : 0;
    const float height = kMenuFrameMargin + kMenuApart * static_cast<float>(shown);
    const float top = height / 2.0f;

    DialogSkin::AddVeil(root, 0);
    DialogSkin::AddFrame(root, {}, {kMenuFrameWidth, height}, 1);
    engine::Node& title = AddNode(root, "Title", {0.0f, top - kMenuTitleBelowTop});
    AddSliced(title, ui_sprites::kPopupTitle, kMenuTitleSize, 2);
    AddLocalizedText(title, "Caption", text_keys::kMenuTitle, {0.0f, 2.0f}, DialogSkin::FONT_SIZE, kHighlight,
                     3);

    engine::Button& close = AddFaceButton(root, "CloseButton", {kMenuFrameWidth / 2.0f - 38.0f, top - 38.0f},
                                          ui_sprites::kButtonRound, kMenuCloseSize, 3);
    close.GetNode().GetComponent<engine::Sprite>()->color = kCloseTint;
    AddPixelPicture(close.GetNode(), "Icon", ui_sprites::kIconClose, {0.0f, 2.0f}, kPixel * 3 / 4, 4);
    close.onClick.Add(Bind<&UI_Menu::OnClick_Close>(menu));

    float y = top - kMenuFirstBelowTop;
    for (const MenuEntry& entry : entries) {
        engine::Button& button =
            AddFaceButton(root, entry.name, {0.0f, y}, ui_sprites::kButtonSecondary, kMenuButtonSize, 3);
        AddPixelPicture(button.GetNode(), "Icon", entry.icon, kMenuIconAt, kPixel * 3 / 4, 4);
        AddLocalizedText(button.GetNode(), "Caption", entry.captionKey, kMenuCaptionAt, DialogSkin::FONT_SIZE,
                         kInk, 4);
        button.onClick.Add(entry.onClick);
        if (entry.badge) menu.*entry.badge = AddBadge(button.GetNode(), kMenuBadgeAt, 5);
        button.GetNode().SetActive(entry.shown);
        if (entry.shown) y -= kMenuApart;
    }
    root.SetActive(false);
    return root;
}

}  // namespace

void Scene_MainLayout::Build(engine::Scene& scene, const Hosted& hosted) {
    engine::Node& screen = scene.Root().AddChild("Screen");
    screen.AddComponent<engine::UiRoot>();
    screen.AddComponent<engine::Panel>().depth = SCREEN_DEPTH;
    auto& lobby = screen.AddComponent<Scene_Main>();

    engine::Node& back = screen.AddChild("BackOfBurgerDrops");
    back.AddComponent<engine::Panel>().depth = BACKDROP_DEPTH;
    lobby._backOf_BurgerDrops = back;

    AddPixelPicture(screen, "Logo", ui_sprites::kLogo, kLogoAt, kLogoScale, 1);
    BuildCoins(screen, lobby);
    BuildButtons(screen, lobby);
    engine::Label& hint = AddLocalizedText(screen, "Caption", text_keys::kLobbyDropHint, kDropHintAt,
                                           DialogSkin::FONT_SIZE, kInk, 1);
    hint.GetNode().SetName("DropHint");
    hint.SetMaxWidth(kDropHintWidth);  // wraps where a language runs long

    engine::Node& guide = BuildUnlockGuide(screen);
    BuildLock(*screen.Find("MyBurgerButton"), guide, lobby);
    lobby._uiFoodBook = UI_FoodBookLayout::Build(screen);
    lobby._uiSetting = UI_SettingLayout::Build(screen);
    if (hosted.buildMyBurgerList) lobby._uiListOfMyBurger = hosted.buildMyBurgerList(screen);
    lobby._uiMenu = BuildMenu(screen, lobby, hosted.showcasePlay);
}

}  // namespace bunstack
