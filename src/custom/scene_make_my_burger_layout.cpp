// The burger editor's layout: Home and the title at the top, the burger in
// its frame with the layer counter and Undo beside it, the category tabs,
// two rows of ingredient tiles with the paging arrows, and Make at the
// bottom; the max notice over the tiles and the picker above everything.
// Scene_MakeMyBurger controls what is built here.
#include "core/callbacks.hpp"
#include "core/food_names.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "custom/make_burger_stack.hpp"
#include "custom/scene_make_my_burger.hpp"
#include "custom/stack_scroll.hpp"
#include "custom/ui_pick_tile.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "ui_kit/dialog_skin.hpp"
#include "ui_kit/screen_kit.hpp"

#include <array>
#include <string>
#include <string_view>
#include <tuple>

namespace bunstack {

namespace {

using namespace screen_kit;
using engine::Color;
using engine::Vec2;

constexpr Vec2 kCanvas{720.0f, 1280.0f};
constexpr float kPixel = DialogSkin::PIXEL;
constexpr Color kInk = DialogSkin::INK;
constexpr Color kCream = DialogSkin::CREAM;
constexpr Color kHighlight = DialogSkin::HIGHLIGHT;
constexpr Color kToasted = Color::Hex(0xB8642A);

// Panel depths: the screen, the max notice over the tiles, the picker.
constexpr int kScreenDepth = 0;
constexpr int kBurgerDepth = 1;
constexpr int kNoticeDepth = 5;
constexpr int kPickerDepth = 10;

// Header.
constexpr Vec2 kHomeAt{-300.0f, 590.0f};
constexpr Vec2 kRoundSize{88.0f, 88.0f};
constexpr Vec2 kTitleAt{0.0f, 590.0f};

// The burger: a frame, the view clipped inside it, and the touch area
// that drags it. The first layer stands just above the plate.
constexpr Vec2 kFrameAt{-100.0f, 336.0f};
constexpr Vec2 kFrameSize{440.0f, 412.0f};
constexpr float kFrameInset = 4.0f * kPixel;
constexpr float kFirstLayerY = 178.0f;  // canvas height of the first layer's foot
constexpr float kPlateScale = 5.0f;
constexpr float kHintWidth = 380.0f;
constexpr float kScrollSeconds = 0.3f;
constexpr float kFlashSeconds = 0.3f;

// Beside the burger: layers left, then Undo.
constexpr Vec2 kCounterAt{232.0f, 450.0f};
constexpr Vec2 kCounterSize{216.0f, 160.0f};
constexpr Vec2 kUndoAt{232.0f, 310.0f};
constexpr Vec2 kUndoSize{216.0f, 96.0f};

// Category tabs, named by their FOOD_TYPE; the bun tab comes first.
constexpr float kTabY = 72.0f;
constexpr float kTabApart = 142.0f;
constexpr Vec2 kTabSize{138.0f, 120.0f};
constexpr float kTabIconScale = 3.0f;
struct TabEntry {
    FOOD_TYPE type;
    std::string_view captionKey;
};
constexpr std::array kTabs{TabEntry{FOOD_TYPE::Bottom, text_keys::kCategoryBread},
                           TabEntry{FOOD_TYPE::Meat, text_keys::kCategoryMeat},
                           TabEntry{FOOD_TYPE::Cheese, text_keys::kCategoryCheese},
                           TabEntry{FOOD_TYPE::Vegetable, text_keys::kCategoryVegetable},
                           TabEntry{FOOD_TYPE::Sauce, text_keys::kCategorySauce}};

// Tiles: two rows of four, then the paging row.
constexpr int kTileColumns = 4;
constexpr int kTileRows = 2;
constexpr float kTileApart = 164.0f;
constexpr float kTileTopY = -78.0f;
constexpr float kTileSize = 148.0f;
constexpr float kTileIconScale = 6.0f;
constexpr float kPagingY = -372.0f;
constexpr float kArrowX = 140.0f;
constexpr float kArrowScale = 5.0f;

constexpr Vec2 kMakeAt{0.0f, -478.0f};
constexpr Vec2 kMakeSize{440.0f, 100.0f};

// The max notice covers the tabs, tiles and arrows.
constexpr Vec2 kNoticeAt{0.0f, -140.0f};
constexpr Vec2 kNoticeSize{720.0f, 560.0f};
constexpr Vec2 kNoticeFrameSize{600.0f, 220.0f};
constexpr float kVeilAlpha = 0.55f;

// Picker.
constexpr Vec2 kPickerFrameAt{0.0f, 20.0f};
constexpr Vec2 kPickerFrameSize{560.0f, 620.0f};
constexpr Vec2 kPickerIconAt{0.0f, 200.0f};
constexpr float kPickerIconFrame = 200.0f;
constexpr float kPickerIconScale = 10.0f;
constexpr Vec2 kPickerTextAt{0.0f, -20.0f};
constexpr Vec2 kPickerTextSize{480.0f, 200.0f};
constexpr float kPickerButtonsY = -210.0f;
constexpr float kPickerButtonsApart = 130.0f;

template <void (Scene_MakeMyBurger::*Handler)()>
Callback Bind(Scene_MakeMyBurger& editor) {
    return Callback::Of<Handler>(&editor);
}

// A handler that reads the control it was given (its name says which).
template <void (Scene_MakeMyBurger::*Handler)(engine::Node&)>
void OnClickWithObject(engine::Button& button, Scene_MakeMyBurger& editor) {
    button.onClick.Add(
        [self = engine::Ref<Scene_MakeMyBurger>(editor), obj = engine::Ref<engine::Node>(button.GetNode())] {
            if (Scene_MakeMyBurger* target = self.Get())
                if (engine::Node* node = obj.Get()) (target->*Handler)(*node);
        });
}

// An ingredient picture; the controller names it.
engine::Sprite& AddFood(engine::Node& node, std::string_view sprite, float scale, int depth) {
    auto& food = node.AddComponent<engine::Sprite>();
    food.SetSprite(std::string(TILE_ATLAS), std::string(sprite));
    food.MakePixelPerfect(scale);
    food.depth = depth;
    return food;
}

// --- Header ---------------------------------------------------------------------

void BuildHeader(engine::Node& screen, Scene_MakeMyBurger& editor) {
    engine::Button& home =
        AddFaceButton(screen, "HomeButton", kHomeAt, ui_sprites::kButtonRound, kRoundSize, 2);
    AddPixelPicture(home.GetNode(), "Icon", ui_sprites::kIconHome, {0.0f, kPixel * 0.5f}, kPixel * 3 / 4, 3);
    home.onClick.Add(Bind<&Scene_MakeMyBurger::OnClick_Home>(editor));
    AddLocalizedText(screen, "Title", text_keys::kEditorTitle, kTitleAt, DialogSkin::FONT_SIZE * 3 / 2, kInk,
                     2);
}

// --- Burger -------------------------------------------------------------------------

engine::Node& BuildEffect(engine::Node& view) {
    engine::Node& effect = AddNode(view, "Effect", {});
    engine::Sprite& flash = AddPicture(effect, ui_sprites::kFlash, MakeBurgerStack::BURGER_CAPACITY + 10);
    flash.SetSize({220.0f, 40.0f});
    flash.pivot = {0.5f, 0.2f};
    auto& grow = effect.AddComponent<engine::TweenScale>();
    grow.duration = kFlashSeconds;
    grow.curve = &engine::ease::OutQuad;
    grow.from = {0.8f, 0.6f};
    grow.to = {1.3f, 1.6f};
    grow.SetEnabled(false);
    auto& fade = effect.AddComponent<engine::TweenAlpha>();
    fade.duration = kFlashSeconds;
    fade.from = 1.0f;
    fade.to = 0.0f;
    fade.SetEnabled(false);
    return effect;
}

MakeBurgerStack& BuildBurger(engine::Node& screen) {
    engine::Node& holder = AddNode(screen, "Burger", kFrameAt);
    AddSliced(AddNode(holder, "Frame", {}), ui_sprites::kPanelInner, kFrameSize, 1);

    engine::Node& clip = AddNode(holder, "Clip", {});
    AddPanel(clip, kBurgerDepth).clip =
        engine::Rect{-kFrameSize.x * 0.5f + kFrameInset, -kFrameSize.y * 0.5f + kFrameInset,
                     kFrameSize.x - 2.0f * kFrameInset, kFrameSize.y - 2.0f * kFrameInset};
    // The view's origin sits so that the first layer lands at kFirstLayerY.
    const float firstLayerLocal =
        StackColumn(MakeBurgerStack::COLUMN).FirstY(MakeBurgerStack::COLUMN.MAX_PIXEL_VIEW);
    engine::Node& stackNode = AddNode(clip, "Stack", {0.0f, kFirstLayerY - kFrameAt.y - firstLayerLocal});
    auto& stack = stackNode.AddComponent<MakeBurgerStack>();

    engine::Node& view = AddNode(stackNode, "View", {});
    auto& scroll = view.AddComponent<engine::TweenPosition>();
    scroll.duration = kScrollSeconds;
    scroll.curve = &engine::ease::OutQuad;
    scroll.SetEnabled(false);
    stack._burger = view;
    AddPixelPicture(view, "Plate", ui_sprites::kPlate, {0.0f, firstLayerLocal}, kPlateScale, -1);
    stack._effect = BuildEffect(view);

    engine::Label& hint = AddLocalizedText(holder, "Hint", text_keys::kEditorHint, {0.0f, 40.0f},
                                           DialogSkin::FONT_SIZE, kToasted, 3);
    hint.SetMaxWidth(kHintWidth);
    stack._hint = hint.GetNode();

    // Over the frame, so a drag anywhere on the burger moves it.
    engine::Node& touch = AddNode(holder, "Touch", {});
    AddPlain(touch, kFrameSize, Color{1.0f, 1.0f, 1.0f, 0.0f}, 4).raycastTarget = true;
    touch.AddComponent<StackScroll>()._makeBurgerStack = stack;
    return stack;
}

void BuildSide(engine::Node& screen, Scene_MakeMyBurger& editor, MakeBurgerStack& stack) {
    engine::Node& counter = AddNode(screen, "Counter", kCounterAt);
    AddSliced(counter, ui_sprites::kPanelInner, kCounterSize, 1);
    AddLocalizedText(counter, "Caption", text_keys::kEditorLayersLeft, {0.0f, 40.0f}, DialogSkin::FONT_SIZE,
                     kInk, 2);
    engine::Label& count =
        AddText(counter, "Count", {0.0f, -22.0f}, DialogSkin::FONT_SIZE * 3 / 2, kToasted, 2);
    count.SetText("0");
    stack._stackCount = count;

    engine::Button& undo =
        AddFaceButton(screen, "UndoButton", kUndoAt, ui_sprites::kButtonSecondary, kUndoSize, 2);
    AddPixelPicture(undo.GetNode(), "Icon", ui_sprites::kIconUndo, {-76.0f, kPixel}, kPixel * 3 / 4, 3);
    AddLocalizedText(undo.GetNode(), "Caption", text_keys::kEditorUndo, {30.0f, kPixel},
                     DialogSkin::FONT_SIZE, kInk, 3);
    undo.onClick.Add(Bind<&Scene_MakeMyBurger::OnClick_Undo>(editor));
}

// --- Tabs, tiles, paging ----------------------------------------------------------------

void BuildTabs(engine::Node& screen, Scene_MakeMyBurger& editor) {
    engine::Node& row = AddNode(screen, "Tabs", {0.0f, kTabY});
    float x = -kTabApart * static_cast<float>(kTabs.size() - 1) * 0.5f;
    for (const TabEntry& entry : kTabs) {
        engine::Button& tab =
            AddFaceButton(row, std::to_string(ToInt(entry.type)), {x, 0.0f}, ui_sprites::kTabOn, kTabSize, 2);
        // The first child is the picture the selection tints.
        AddFood(AddNode(tab.GetNode(), "Icon", {0.0f, 20.0f}),
                FoodPictureName(entry.type, 0, FOODVIEW_TYPE::Tile), kTabIconScale, 3);
        AddLocalizedText(tab.GetNode(), "Caption", entry.captionKey, {0.0f, -34.0f}, DialogSkin::FONT_SIZE,
                         kInk, 3);
        OnClickWithObject<&Scene_MakeMyBurger::OnClick_MenuTap>(tab, editor);
        editor._typeMenu.emplace_back(tab);
        x += kTabApart;
    }
}

void BuildTiles(engine::Node& screen, Scene_MakeMyBurger& editor) {
    engine::Node& grid = AddNode(screen, "Tiles", {});
    for (int k = 0; k < kTileColumns * kTileRows; ++k) {
        const int column = k % kTileColumns;
        const int row = k / kTileColumns;
        const float x = kTileApart * (static_cast<float>(column) - (kTileColumns - 1) * 0.5f);
        const float y = kTileTopY - kTileApart * static_cast<float>(row);
        engine::Button& tile =
            AddFaceButton(grid, std::to_string(k), {x, y}, ui_sprites::kTileFrame, {kTileSize, kTileSize}, 2);
        // The first child is the icon, shown only for an unlocked ingredient.
        AddFood(AddNode(tile.GetNode(), "Icon", {0.0f, kPixel * 0.5f}),
                FoodPictureName(FOOD_TYPE::Bottom, 0, FOODVIEW_TYPE::Tile), kTileIconScale, 3);
        OnClickWithObject<&Scene_MakeMyBurger::OnClick_Tile>(tile, editor);
        editor._tile.emplace_back(tile);
    }

    engine::Node& paging = AddNode(screen, "Paging", {0.0f, kPagingY});
    for (const auto& [name, sprite, x] :
         {std::tuple{Scene_MakeMyBurger::ARROW_LEFT, ui_sprites::kArrowLeft, -kArrowX},
          std::tuple{Scene_MakeMyBurger::ARROW_RIGHT, ui_sprites::kArrowRight, kArrowX}}) {
        engine::Sprite& arrow = AddPixelPicture(paging, name, sprite, {x, 0.0f}, kArrowScale, 2);
        arrow.raycastTarget = true;
        OnClickWithObject<&Scene_MakeMyBurger::OnClick_Next>(arrow.GetNode().AddComponent<engine::Button>(),
                                                             editor);
    }
    engine::Label& page = AddText(paging, "Page", {}, DialogSkin::FONT_SIZE, kInk, 2);
    page.SetText("1/1");
    editor._page = page;
}

void BuildMake(engine::Node& screen, Scene_MakeMyBurger& editor) {
    engine::Button& make =
        AddFaceButton(screen, "MakeButton", kMakeAt, ui_sprites::kButtonPrimary, kMakeSize, 2);
    AddPixelPicture(make.GetNode(), "Icon", ui_sprites::kIconBurger, {-150.0f, kPixel}, kPixel * 3 / 4, 3);
    AddLocalizedText(make.GetNode(), "Caption", text_keys::kEditorMake, {20.0f, kPixel},
                     DialogSkin::FONT_SIZE * 3 / 2, kHighlight, 3);
    make.onClick.Add(Bind<&Scene_MakeMyBurger::OnClick_Make>(editor));
}

// --- Max notice and picker ------------------------------------------------------------------

engine::Node& BuildMaxNotice(engine::Node& screen) {
    engine::Node& notice = AddNode(screen, "MaxInfomation", kNoticeAt);
    AddPanel(notice, kNoticeDepth);
    AddPlain(AddNode(notice, "Veil", {}), kNoticeSize, Color{kInk.r, kInk.g, kInk.b, kVeilAlpha}, 0)
        .raycastTarget = true;  // no more tiles, tabs or pages
    DialogSkin::AddFrame(notice, {}, kNoticeFrameSize, 1);
    DialogSkin::AddText(notice, "Text", {}, {kNoticeFrameSize.x - 80.0f, kNoticeFrameSize.y - 40.0f}, 2)
        .GetNode()
        .AddComponent<engine::Localize>()
        .SetKey(std::string(text_keys::kEditorMax));
    notice.SetActive(false);
    return notice;
}

UI_PickTile& BuildPicker(engine::Node& screen) {
    engine::Node& root = screen.AddChild("PickTile");
    AddPanel(root, kPickerDepth);
    auto& picker = root.AddComponent<UI_PickTile>();
    DialogSkin::AddVeil(root, 0);
    DialogSkin::AddFrame(root, kPickerFrameAt, kPickerFrameSize, 1);
    engine::Node& icon = AddNode(root, "Icon", kPickerIconAt);
    AddSliced(icon, ui_sprites::kTileFrame, {kPickerIconFrame, kPickerIconFrame}, 2);
    engine::Node& food = AddNode(icon, "Food", {0.0f, kPixel * 0.5f});
    picker._icon =
        &AddFood(food, FoodPictureName(FOOD_TYPE::Bottom, 0, FOODVIEW_TYPE::Tile), kPickerIconScale, 3);
    picker._iconScale = kPickerIconScale;
    picker._description = DialogSkin::AddText(root, "Description", kPickerTextAt, kPickerTextSize, 2);

    DialogSkin::AddButton(root, "CloseButton", {-kPickerButtonsApart, kPickerButtonsY},
                          DialogSkin::ButtonLook::Secondary, text_keys::kCommonClose, 3)
        .onClick.Add(Callback::Of<&UI_PickTile::OnClick_Close>(&picker));
    DialogSkin::AddButton(root, "SelectButton", {kPickerButtonsApart, kPickerButtonsY},
                          DialogSkin::ButtonLook::Primary, text_keys::kPickerSelect, 3)
        .onClick.Add(Callback::Of<&UI_PickTile::OnClick_Select>(&picker));
    root.SetActive(false);
    return picker;
}

}  // namespace

void Scene_MakeMyBurger::BuildScene(engine::Scene& scene) {
    engine::Node& screen = scene.Root().AddChild("Screen");
    screen.AddComponent<engine::UiRoot>();
    AddPanel(screen, kScreenDepth);
    auto& editor = screen.AddComponent<Scene_MakeMyBurger>();

    AddPlain(AddNode(screen, "Background", {}), {kCanvas.x + 40.0f, kCanvas.y + 40.0f}, kCream, -10);
    BuildHeader(screen, editor);
    MakeBurgerStack& stack = BuildBurger(screen);
    editor._makeBurgerStack = stack;
    BuildSide(screen, editor, stack);
    BuildTabs(screen, editor);
    BuildTiles(screen, editor);
    BuildMake(screen, editor);
    stack._maxInfomation = BuildMaxNotice(screen);
    editor._uiPickTile = BuildPicker(screen);
}

}  // namespace bunstack
