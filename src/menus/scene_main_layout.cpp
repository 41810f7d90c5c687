/*
 * Builds the lobby's node tree and connects it to Scene_Main. The controller is added to the
 * screen first, because the builders that follow bind button callbacks to it and store nodes in
 * its references. The buttons come before the lock, which is hung on one of them, and the food
 * book, settings and saved burger list come before the menu, which is told which of them exist.
 * Nodes that only some states show are still created here and switched on or off later.
 */
#include "menus/scene_main_layout.hpp"

#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/no_tween_target_button.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_food_book_layout.hpp"
#include "menus/ui_make_my_burger_unlock_guide.hpp"
#include "menus/ui_menu_layout.hpp"
#include "menus/ui_setting_layout.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>
#include <string_view>

namespace bunstack {

namespace {

using namespace screen_kit;
using palette::kInk;

// Lobby screen.
constexpr engine::Vec2 kLogoAt{0.0f, 320.0f};
constexpr float kLogoScale = 5.0f;
constexpr engine::Vec2 kCoinBoxAt{196.0f, 560.0f};
constexpr engine::Vec2 kCoinBoxSize{280.0f, 80.0f};
constexpr engine::Vec2 kPlayAt{0.0f, 20.0f};
constexpr IconButtonLook kPlayLook{.face = ui_sprites::kButtonPrimary,
                                   .size = {480.0f, 176.0f},
                                   .iconAt = {-150.0f, 4.0f},
                                   .iconScale = kPixel,
                                   .captionAt = {36.0f, 6.0f},
                                   .fontSize = kFontLarge,
                                   .ink = palette::kHighlight};
// The row of Menu, My Burger and Characters.
constexpr float kRowY = -220.0f;
// Step between button positions: with faces 224 wide, 236 leaves a gap of 12. The three buttons
// sit at x = -236, 0 and 236.
constexpr float kRowApart = 236.0f;
// BuildLock reuses this look's icon position and scale, so the lock lands exactly where the
// editor's own icon is.
constexpr IconButtonLook kRowLook{.face = ui_sprites::kButtonSecondary,
                                  .size = {224.0f, 212.0f},
                                  .iconAt = {0.0f, 40.0f},
                                  .iconScale = kPixel,
                                  .captionAt = {0.0f, -56.0f}};
// Offset from the button's node. For a face of 224 by 212 centred on it, the corner is at 112,
// 106, so the badge sits just inside the upper right.
constexpr engine::Vec2 kRowBadgeAt{84.0f, 96.0f};
constexpr engine::Vec2 kDropHintAt{0.0f, -430.0f};
constexpr float kDropHintWidth = 600.0f;

// Unlock guide.
constexpr engine::Vec2 kGuideFrameSize{580.0f, 520.0f};
constexpr engine::Vec2 kGuideTitleAt{0.0f, 190.0f};
// Takes its height from the title, so the two stay on one line when the title moves.
constexpr engine::Vec2 kGuideLockAt{-200.0f, kGuideTitleAt.y};
constexpr engine::Vec2 kGuideTextAt{0.0f, 30.0f};
constexpr engine::Vec2 kGuideTextSize{500.0f, 220.0f};
constexpr engine::Vec2 kGuideCloseAt{0.0f, -170.0f};

engine::Button& BuildRowButton(engine::Node& screen, const std::string& name, float x, std::string_view icon,
                               std::string_view captionKey) {
    // Depth 10 leaves 11 for the lock and 12 for the badge on top of the face.
    return AddIconButton(screen, name, {x, kRowY}, kRowLook, icon, captionKey, 10);
}

// The callbacks keep the lobby's address. That holds because the buttons are nodes below the one
// that owns the lobby component.
void BuildButtons(engine::Node& screen, Scene_Main& lobby) {
    AddIconButton(screen, "PlayButton", kPlayAt, kPlayLook, ui_sprites::kIconPlay, text_keys::kLobbyPlay, 10)
        .onClick.Add(Callback::Of<&Scene_Main::OnClick_Play>(&lobby));

    engine::Button& menu =
        BuildRowButton(screen, "MenuButton", -kRowApart, ui_sprites::kIconMenu, text_keys::kLobbyMenu);
    menu.onClick.Add(Callback::Of<&Scene_Main::OnClick_Menu>(&lobby));
    lobby._newMenu = AddNewBadge(menu.GetNode(), kRowBadgeAt, 12);

    engine::Button& editor =
        BuildRowButton(screen, "MyBurgerButton", 0.0f, ui_sprites::kIconEditor, text_keys::kLobbyMyBurger);
    editor.onClick.Add(Callback::Of<&Scene_Main::OnClick_MakeMyBurger>(&lobby));
    lobby._buttonMakeMyBurger = editor;
    // Found by the name AddIconButton gives its picture; RefreshView swaps this icon with the
    // lock.
    lobby._enableMakeMyBurgerIcon = editor.GetNode().Find("Icon");
    lobby._newMakeMyBurger = AddNewBadge(editor.GetNode(), kRowBadgeAt, 12);

    engine::Button& character = BuildRowButton(screen, "CharacterButton", kRowApart,
                                               ui_sprites::kIconCharacters, text_keys::kLobbyCharacters);
    character.onClick.Add(Callback::Of<&Scene_Main::OnClick_Character>(&lobby));
    lobby._newCharacter = AddNewBadge(character.GetNode(), kRowBadgeAt, 12);
}

// Has a panel of its own at GUIDE_DEPTH, so the depths below count only within the guide: veil 0,
// frame 1, lock and texts 2, button 3.
engine::Node& BuildUnlockGuide(engine::Node& screen) {
    engine::Node& root = screen.AddChild("UnlockGuide");
    AddPanel(root, Scene_MainLayout::GUIDE_DEPTH);
    auto& guide = root.AddComponent<UI_MakeMyBurgerUnlockGuide>();
    AddVeil(root, 0);
    AddFrame(root, {}, kGuideFrameSize, 1);
    AddPixelPicture(root, "Lock", ui_sprites::kIconLock, kGuideLockAt, kPixel, 2);
    AddLocalizedText(root, "Caption", text_keys::kUnlockGuideTitle, kGuideTitleAt, kFont, kInk, 2);
    AddLocalizedBoxText(root, "Text", text_keys::kCommentUnlockGuide, kGuideTextAt, kGuideTextSize, 2);
    AddDialogButton(root, "CloseButton", kGuideCloseAt, ButtonLook::Secondary, text_keys::kCommonClose, 3)
        .onClick.Add(Callback::Of<&UI_MakeMyBurgerUnlockGuide::OnClick_Close>(&guide));
    // Starts switched off; the opener made in BuildLock switches it on.
    root.SetActive(false);
    return root;
}

// The lock on the editor button: a tap on it explains the unlock.
void BuildLock(engine::Node& editorButton, engine::Node& guide, Scene_Main& lobby) {
    engine::Node& lock = AddNode(editorButton, "LockIcon", kRowLook.iconAt);
    AddPicture(lock, ui_sprites::kIconLock, 11).MakePixelPerfect(kRowLook.iconScale);
    // Without this the lock would be only a picture, and a tap on it would not reach the opener
    // added to the same node.
    lock.GetComponent<engine::Sprite>()->raycastTarget = true;
    auto& opener = lock.AddComponent<engine::NoTweenTargetButton>();
    // Holds a Ref and looks the node up at tap time, so a tap does nothing if the guide is gone,
    // where a plain reference would dangle.
    opener.onClick.Add(Callback::FromFunction([target = engine::Ref<engine::Node>(guide)] {
        if (engine::Node* node = target.Get()) node->SetActive(true);
    }));
    // RefreshView shows this node below the unlock score and the editor icon from it on, so one of
    // the two is visible at a time.
    lobby._disableMakeMyBurgerIcon = lock;
}

}  // namespace

// The screen node carries the UI root and the controller, and everything else is added below it.
// hosted is used only during the call; its functions are passed on or run before Build returns.
void Scene_MainLayout::Build(engine::Scene& scene, const Hosted& hosted) {
    engine::Node& screen = scene.Root().AddChild("Screen");
    screen.AddComponent<engine::UiRoot>();
    AddPanel(screen, SCREEN_DEPTH);
    auto& lobby = screen.AddComponent<Scene_Main>();

    // A separate panel at -100, below the screen's 0, so what the backdrop scene hangs here is
    // drawn behind the logo and buttons.
    engine::Node& back = AddNode(screen, "BackOfBurgerDrops", {});
    AddPanel(back, BACKDROP_DEPTH);
    lobby._backOf_BurgerDrops = back;

    AddPixelPicture(screen, "Logo", ui_sprites::kLogo, kLogoAt, kLogoScale, 1);
    lobby._coin = AddCoinBox(screen, kCoinBoxAt, kCoinBoxSize, 1);
    BuildButtons(screen, lobby);
    AddLocalizedText(screen, "DropHint", text_keys::kLobbyDropHint, kDropHintAt, kFont, kInk, 1)
        .SetMaxWidth(kDropHintWidth);  // wraps where a language runs long

    engine::Node& guide = BuildUnlockGuide(screen);
    // BuildButtons must have run by now: the button is looked up by node name, and the name here
    // has to match the one given there.
    BuildLock(*screen.Find("MyBurgerButton"), guide, lobby);
    lobby._uiFoodBook = UI_FoodBookLayout::Build(screen);
    lobby._uiSetting = UI_SettingLayout::Build(screen);
    // With no builder the reference stays unset, which turns into false in the flags passed to the
    // menu below.
    if (hosted.buildMyBurgerList) lobby._uiListOfMyBurger = hosted.buildMyBurgerList(screen);
    // Last: the menu shows a button only for a panel the lobby has.
    lobby._uiMenu = UI_MenuLayout::Build(screen,
                                         {.myBurgerList = static_cast<bool>(lobby._uiListOfMyBurger),
                                          .foodBook = static_cast<bool>(lobby._uiFoodBook),
                                          .setting = static_cast<bool>(lobby._uiSetting)},
                                         hosted.showcasePlay);
}

}  // namespace bunstack
