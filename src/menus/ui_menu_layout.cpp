/*
 * Builds the lobby menu from a table with one entry per button. The shown entries are counted
 * first, because the frame's height and the positions of the title, the close button and the first
 * entry all follow from that count. Hidden entries still get their button and badge, so the badge
 * references that UI_Menu requires are set whichever panels the lobby has.
 */
#include "menus/ui_menu_layout.hpp"

#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace bunstack {

namespace {

using namespace screen_kit;

// The frame grows with the buttons it shows.
constexpr float kFrameWidth = 600.0f;
// Height besides the 116 per button. Together with the 160 above the first centre it leaves 60
// below the last button, whatever the count.
constexpr float kFrameMargin = 152.0f;
constexpr float kTitleBelowTop = 40.0f;
constexpr engine::Vec2 kTitleSize{320.0f, 72.0f};
constexpr engine::Vec2 kTitleCaptionAt{0.0f, 2.0f};
// Less than half the button's 88, so the close button sticks out of the frame's corner by 6 on
// both sides.
constexpr float kCloseInset = 38.0f;
constexpr engine::Vec2 kCloseSize{88.0f, 88.0f};

constexpr float kFirstBelowTop = 160.0f;
// Buttons are 96 high, which leaves 20 between them.
constexpr float kApart = 116.0f;
constexpr IconButtonLook kEntryLook{.face = ui_sprites::kButtonSecondary,
                                    .size = {480.0f, 96.0f},
                                    .iconAt = {-180.0f, 2.0f},
                                    .iconScale = kIconPixel,
                                    .captionAt = {30.0f, kPixel}};
constexpr engine::Vec2 kBadgeAt{208.0f, 40.0f};

// One button of the menu. The badge is a pointer to the UI_Menu field that receives the badge
// node, or null for a button without one.
struct Entry {
    std::string name;
    std::string_view icon;
    std::string_view captionKey;
    Callback onClick;
    engine::Ref<engine::Node> UI_Menu::*badge;
    bool shown;
};

// The handler is a template argument, so each one gets its own callback type-checked against
// UI_Menu. The callback is given the menu's address.
template <void (UI_Menu::*Handler)()>
Callback Bind(UI_Menu& menu) {
    return Callback::Of<Handler>(&menu);
}

}  // namespace

engine::Node& UI_MenuLayout::Build(engine::Node& parent, Panels panels,
                                   const UI_Menu::ShowcasePlay& showcasePlay) {
    engine::Node& root = parent.AddChild("Menu");
    AddPanel(root, MENU_DEPTH);
    auto& menu = root.AddComponent<UI_Menu>();
    menu._showcasePlay = showcasePlay;

    // Buttons of panels the lobby does not have stay hidden; the rest close up.
    const std::vector<Entry> entries = {
        {"BestBurgerButton", ui_sprites::kIconBurger, text_keys::kMenuBestBurger,
         Bind<&UI_Menu::OnClick_BestBurger>(menu), &UI_Menu::_newBestBurger, true},
        {"MyBurgerButton", ui_sprites::kIconEditor, text_keys::kMenuMyBurger,
         Bind<&UI_Menu::OnClick_MyBurger>(menu), &UI_Menu::_newMyBurger, panels.myBurgerList},
        {"FoodBookButton", ui_sprites::kIconBook, text_keys::kMenuFoodBook,
         Bind<&UI_Menu::OnClick_FoodBook>(menu), &UI_Menu::_newFoodBook, panels.foodBook},
        {"LeaderBoardButton", ui_sprites::kIconTrophy, text_keys::kMenuLeaderboard,
         Bind<&UI_Menu::OnClick_LeaderBoard>(menu), nullptr, true},
        {"AchivmentButton", ui_sprites::kIconMedal, text_keys::kMenuAchievements,
         Bind<&UI_Menu::OnClick_Achivment>(menu), nullptr, true},
        {"SettingButton", ui_sprites::kIconSettings, text_keys::kMenuSettings,
         Bind<&UI_Menu::OnClick_Setting>(menu), &UI_Menu::_newSkip, panels.setting},
    };
    int shown = 0;
    for (const Entry& entry : entries) shown += entry.shown ? 1 : 0;
    // With all six shown: 152 + 116 * 6 = 848, so the top is at 424, the first button at 264 and
    // the last at -316.
    const float height = kFrameMargin + kApart * static_cast<float>(shown);
    const float top = height / 2.0f;

    AddVeil(root, 0);
    AddFrame(root, {}, {kFrameWidth, height}, 1);
    AddTitlePlate(root, {0.0f, top - kTitleBelowTop}, kTitleSize, text_keys::kMenuTitle, kFont,
                  kTitleCaptionAt, 2);
    AddCloseButton(root, {kFrameWidth / 2.0f - kCloseInset, top - kCloseInset}, kCloseSize, 3)
        .onClick.Add(Bind<&UI_Menu::OnClick_Close>(menu));

    float y = top - kFirstBelowTop;
    for (const Entry& entry : entries) {
        engine::Button& button =
            AddIconButton(root, entry.name, {0.0f, y}, kEntryLook, entry.icon, entry.captionKey, 3);
        button.onClick.Add(entry.onClick);
        // The badge hangs on the button's node, so it moves and hides with it.
        if (entry.badge) menu.*entry.badge = AddNewBadge(button.GetNode(), kBadgeAt, 5);
        button.GetNode().SetActive(entry.shown);
        // Only a shown button uses up a place. A hidden one shares its position with the next
        // entry, which closes the gap.
        if (entry.shown) y -= kApart;
    }
    root.SetActive(false);
    return root;
}

}  // namespace bunstack
