/*
 * Builds the food book screen as a tree of nodes under a given parent and connects it to its
 * UI_FoodBook. Build makes the root and the controller first, because the helpers for the tabs,
 * the grid and the information panel all store what they create in the controller's fields and
 * point their tap handlers at it. The information panel is a child of the book's root, with a
 * greater panel depth of its own. Both nodes are switched off only after their parts are in place.
 */
#include "menus/ui_food_book_layout.hpp"

#include "core/callbacks.hpp"
#include "core/food_names.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "menus/info_tile.hpp"
#include "menus/ui_food_book.hpp"
#include "menus/ui_tile_info.hpp"
#include "ui_kit/screen_kit.hpp"

#include <array>
#include <string>
#include <string_view>

namespace bunstack {

namespace {

using namespace screen_kit;
using palette::kInk;

// Book frame: clear of the banner strip at the bottom of the canvas.
constexpr engine::Vec2 kFrameAt{0.0f, 36.0f};
// Centred on y 36, the frame spans y -534 to 606, and everything below is placed inside that
// range.
constexpr engine::Vec2 kFrameSize{700.0f, 1140.0f};
constexpr float kTitleWidth = 340.0f;

// Tabs: the picture of the category's first ingredient over its name.
constexpr float kTabsY = 436.0f;
// Tabs are 128 wide, so a step of 131 leaves a gap of 3 between neighbours.
constexpr float kTabsApart = 131.0f;
constexpr FoodTabLook kTabLook{
    .size = {128.0f, 136.0f}, .iconAt = {0.0f, 26.0f}, .iconScale = 3.0f, .captionAt = {0.0f, -36.0f}};

// The shelf behind the grid and the count above it.
constexpr engine::Vec2 kShelfAt{0.0f, -10.0f};
// The shelf spans y -350 to 330: the count at 290 lies inside its top edge, the tabs end 38 above
// it at 368, and the hint at -410 sits below it.
constexpr engine::Vec2 kShelfSize{620.0f, 680.0f};
constexpr engine::Vec2 kFoundAt{0.0f, 290.0f};

// Grid: tiles laid out 100 units apart, drawn larger by the grid's scale.
constexpr engine::Vec2 kGridAt{0.0f, -30.0f};
constexpr float kGridScale = 1.4f;
// One and a half steps left of the centre, which centres a row of four. With a step of 100 the
// columns stand at -150, -50, 50 and 150 before scaling.
constexpr float kFirstTileLocal = -1.5f * UI_FoodBook::TILE_APART;
// In grid units, so it is scaled too: 96 becomes 134.4 on screen. It has to stay under the tile
// step or the frames overlap.
constexpr float kTileFrame = 96.0f;
constexpr engine::Vec2 kTileIconAt{0.0f, kPixel / 2.0f};
constexpr engine::Vec2 kTileBadgeAt{30.0f, 38.0f};
constexpr float kTileBadgeScale = 2.0f;

constexpr engine::Vec2 kHintAt{0.0f, -410.0f};
constexpr float kHintWidth = 640.0f;

// Information panel.
constexpr engine::Vec2 kInfoFrameAt{0.0f, 40.0f};
// The frame spans y -320 to 400. Inside it the icon's back takes 70 to 310, the text -160 to 40,
// and the close button is centred at -240.
constexpr engine::Vec2 kInfoFrameSize{580.0f, 720.0f};
constexpr engine::Vec2 kInfoBackAt{0.0f, 190.0f};
constexpr engine::Vec2 kInfoBackSize{240.0f, 240.0f};
constexpr engine::Vec2 kInfoTextAt{0.0f, -60.0f};
constexpr engine::Vec2 kInfoTextSize{500.0f, 200.0f};
constexpr float kInfoLineSpacing = 12.0f;
constexpr engine::Vec2 kInfoCloseAt{0.0f, -240.0f};

engine::Node& BuildTileInfo(engine::Node& book, UI_FoodBook& controller) {
    engine::Node& root = book.AddChild("TileInfo");
    AddPanel(root, UI_FoodBookLayout::TILE_INFO_DEPTH);
    auto& info = root.AddComponent<UI_TileInfo>();
    AddVeil(root, 0);
    AddFrame(root, kInfoFrameAt, kInfoFrameSize, 1);
    // The icon hangs on this node with no offset, so moving the back moves the icon with it.
    engine::Node& back = AddNode(root, "IconBack", kInfoBackAt);
    AddSliced(back, ui_sprites::kPanelInner, kInfoBackSize, 2);
    engine::Node& icon = AddNode(back, "Icon", {});
    info._icon = icon.AddComponent<engine::Sprite>();
    info._icon->depth = 3;
    info._description = AddBoxText(root, "Description", kInfoTextAt, kInfoTextSize, 2);
    info._description->SetLineSpacing(kInfoLineSpacing);  // the name line apart from the text
    AddDialogButton(root, "CloseButton", kInfoCloseAt, ButtonLook::Secondary, text_keys::kCommonClose, 3)
        .onClick.Add(Callback::Of<&UI_TileInfo::OnClick_Close>(&info));
    root.SetActive(false);
    // The controller reaches the panel through this reference, since the panel starts switched
    // off.
    controller._uiTileInfo = info;
    return root;
}

void BuildTabs(engine::Node& root, UI_FoodBook& book) {
    engine::Node& row = AddNode(root, "Tabs", {0.0f, kTabsY});
    // Centres the row on x 0 for whatever number of tabs there is. With five, the first would
    // stand at -131 * 4 / 2 = -262 and the last at 262.
    const float first = -kTabsApart * static_cast<float>(kFoodTabs.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < kFoodTabs.size(); ++i) {
        engine::Button& tab =
            AddFoodTab(row, {first + kTabsApart * static_cast<float>(i), 0.0f}, kFoodTabs[i], kTabLook, 3);
        // The handler holds references that are checked at tap time, so a tap does nothing once
        // the book or the tab is gone.
        tab.onClick.Add(
            [self = engine::Ref<UI_FoodBook>(book), node = engine::Ref<engine::Node>(tab.GetNode())] {
                if (UI_FoodBook* target = self.Get())
                    if (engine::Node* tapped = node.Get()) target->OnClick_MenuTap(*tapped);
            });
        // Filled in the order of kFoodTabs, so an index means the same category in both lists.
        book._typeMenu.emplace_back(tab);
    }
}

void BuildGrid(engine::Node& root, UI_FoodBook& book) {
    engine::Node& grid = AddNode(root, "Grid", kGridAt);
    grid.scale = {kGridScale, kGridScale};
    // The full set of tiles is made once, enough for the largest category. Except for tile 0 they
    // all start at the grid's origin.
    for (int i = 0; i < UI_FoodBookLayout::TILE_COUNT; ++i) {
        // Tile 0 anchors the grid; Initialize_TilePosition places the rest.
        const engine::Vec2 at = i == 0 ? engine::Vec2{kFirstTileLocal, -kFirstTileLocal} : engine::Vec2{};
        engine::Node& node = AddNode(grid, "Tile" + std::to_string(i), at);
        // The frame picture is what a tap on the tile hits, so it is made a raycast target on the
        // same node as the button.
        AddPicture(node, ui_sprites::kTileFrame, {kTileFrame, kTileFrame}, 2).raycastTarget = true;
        auto& button = node.AddComponent<engine::Button>();
        auto& tile = node.AddComponent<InfoTile>();
        engine::Node& icon = AddNode(node, "Icon", kTileIconAt);
        tile._icon = icon.AddComponent<engine::Sprite>();
        // Depths stack the tile: frame 2, icon 3, new badge 4.
        tile._icon->depth = 3;
        tile._new = AddNewBadge(node, kTileBadgeAt, 4, kTileBadgeScale);
        button.onClick.Add([self = engine::Ref<UI_FoodBook>(book), target = engine::Ref<InfoTile>(tile)] {
            if (UI_FoodBook* owner = self.Get())
                if (InfoTile* tapped = target.Get()) owner->OnClick_Tile(*tapped);
        });
        book._tile.emplace_back(tile);
    }
}

}  // namespace

engine::Node& UI_FoodBookLayout::Build(engine::Node& parent) {
    engine::Node& root = parent.AddChild("FoodBook");
    AddPanel(root, FOOD_BOOK_DEPTH);
    auto& book = root.AddComponent<UI_FoodBook>();

    // The titled frame brings its own close button and returns it, so only the handler is left to
    // attach.
    engine::Button& close =
        AddTitledFrame(root, kFrameAt, kFrameSize, text_keys::kFoodBookTitle, kTitleWidth);
    close.onClick.Add(Callback::Of<&UI_FoodBook::OnClick_Close>(&book));

    BuildTabs(root, book);
    engine::Node& shelf = AddNode(root, "Shelf", kShelfAt);
    AddSliced(shelf, ui_sprites::kPanelInner, kShelfSize, 2);
    book._found = AddText(root, "Found", kFoundAt, kFont, kInk, 3);
    BuildGrid(root, book);
    AddLocalizedText(root, "Hint", text_keys::kFoodBookHint, kHintAt, kFont, kInk, 3).SetMaxWidth(kHintWidth);

    BuildTileInfo(root, book);
    root.SetActive(false);
    return root;
}

}  // namespace bunstack
