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
#include "ui_kit/screen_kit.hpp"

#include <array>
#include <string>
#include <string_view>
#include <tuple>

namespace bunstack {

namespace {

using namespace screen_kit;
using engine::Vec2;
using palette::kHighlight;
using palette::kInk;

// Panel depths: the screen, the max notice over the tiles, the picker.
constexpr int kScreenDepth = 0;
constexpr int kBurgerDepth = 1;
constexpr int kNoticeDepth = 5;
constexpr int kPickerDepth = 10;

// The screen under everything, a little larger than the canvas.
constexpr Vec2 kBackgroundSize{engine::kCanvasSize.x + 40.0f, engine::kCanvasSize.y + 40.0f};

// Header.
constexpr Vec2 kHomeAt{-300.0f, 590.0f};
constexpr IconButtonLook kHomeLook{.face = ui_sprites::kButtonRound,
                                   .size = {88.0f, 88.0f},
                                   .iconAt = {0.0f, kPixel / 2},
                                   .iconScale = kIconPixel};
constexpr Vec2 kTitleAt{0.0f, 590.0f};

// The burger: a frame, the view clipped inside it, and the touch area
// that drags it. The first layer stands just above the plate.
constexpr Vec2 kFrameAt{-100.0f, 336.0f};
constexpr Vec2 kFrameSize{440.0f, 412.0f};
constexpr float kFrameInset = 4.0f * kPixel;
constexpr float kFirstLayerY = 178.0f;  // canvas height of the first layer's foot
constexpr float kPlateScale = 5.0f;
constexpr Vec2 kHintAt{0.0f, 40.0f};
constexpr float kHintWidth = 380.0f;
constexpr float kScrollSeconds = 0.3f;
// The flash on a new layer, over every layer.
constexpr Vec2 kLayerFlashSize{220.0f, 40.0f};
constexpr int kLayerFlashDepth = MakeBurgerStack::BURGER_CAPACITY + 10;

// Beside the burger: layers left, then Undo.
constexpr Vec2 kCounterAt{232.0f, 450.0f};
constexpr Vec2 kCounterSize{216.0f, 160.0f};
constexpr Vec2 kCounterCaptionAt{0.0f, 40.0f};
constexpr Vec2 kCounterCountAt{0.0f, -22.0f};
constexpr Vec2 kUndoAt{232.0f, 310.0f};
constexpr IconButtonLook kUndoLook{.face = ui_sprites::kButtonSecondary,
                                   .size = {216.0f, 96.0f},
                                   .iconAt = {-76.0f, kPixel},
                                   .iconScale = kIconPixel,
                                   .captionAt = {30.0f, kPixel}};

// Category tabs, named by their FOOD_TYPE; the bun tab comes first.
constexpr float kTabY = 72.0f;
constexpr float kTabApart = 142.0f;
constexpr FoodTabLook kTabLook{
    .size = {138.0f, 120.0f}, .iconAt = {0.0f, 20.0f}, .iconScale = 3.0f, .captionAt = {0.0f, -34.0f}};

// Tiles: two rows of four, then the paging row.
constexpr int kTileColumns = 4;
constexpr int kTileRows = 2;
constexpr float kTileApart = 164.0f;
constexpr float kTileTopY = -78.0f;
constexpr float kTileSize = 148.0f;
constexpr Vec2 kTileIconAt{0.0f, kPixel / 2};
constexpr float kTileIconScale = 6.0f;
constexpr float kPagingY = -372.0f;
constexpr float kArrowX = 140.0f;
constexpr float kArrowScale = 5.0f;

constexpr Vec2 kMakeAt{0.0f, -478.0f};
constexpr IconButtonLook kMakeLook{.face = ui_sprites::kButtonPrimary,
                                   .size = {440.0f, 100.0f},
                                   .iconAt = {-150.0f, kPixel},
                                   .iconScale = kIconPixel,
                                   .captionAt = {20.0f, kPixel},
                                   .fontSize = kFontLarge,
                                   .ink = kHighlight};

// The max notice covers the tabs, tiles and arrows.
constexpr Vec2 kNoticeAt{0.0f, -140.0f};
constexpr Vec2 kNoticeSize{engine::kCanvasSize.x, 560.0f};
constexpr Vec2 kNoticeFrameSize{600.0f, 220.0f};
constexpr Vec2 kNoticeTextSize{kNoticeFrameSize.x - 80.0f, kNoticeFrameSize.y - 40.0f};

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

// The picture a tile or the picker shows until the controller names one.
std::string FirstBunPicture() {
    return FoodPictureName(FOOD_TYPE::Bottom, 0, FOODVIEW_TYPE::Tile);
}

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

void BuildHeader(engine::Node& screen, Scene_MakeMyBurger& editor) {
    AddIconButton(screen, "HomeButton", kHomeAt, kHomeLook, ui_sprites::kIconHome, {}, 2)
        .onClick.Add(Bind<&Scene_MakeMyBurger::OnClick_Home>(editor));
    AddLocalizedText(screen, "Title", text_keys::kEditorTitle, kTitleAt, kFontLarge, kInk, 2);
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

    // The layer pictures come under the view as the burger grows.
    engine::Node& view = AddNode(stackNode, "View", {});
    AddStoppedTween<engine::TweenPosition>(view, kScrollSeconds, &engine::ease::OutQuad);
    stack._burger = view;
    AddPixelPicture(view, "Plate", ui_sprites::kPlate, {0.0f, firstLayerLocal}, kPlateScale, -1);
    stack._effect = AddLayerFlash(view, kLayerFlashSize, kLayerFlashDepth);

    engine::Label& hint =
        AddLocalizedText(holder, "Hint", text_keys::kEditorHint, kHintAt, kFont, palette::kToasted, 3);
    hint.SetMaxWidth(kHintWidth);
    stack._hint = hint.GetNode();

    // Over the frame, so a drag anywhere on the burger moves it.
    engine::Node& touch = AddNode(holder, "Touch", {});
    AddTouchArea(touch, kFrameSize, 4);
    touch.AddComponent<StackScroll>()._makeBurgerStack = stack;
    return stack;
}

void BuildSide(engine::Node& screen, Scene_MakeMyBurger& editor, MakeBurgerStack& stack) {
    engine::Node& counter = AddNode(screen, "Counter", kCounterAt);
    AddSliced(counter, ui_sprites::kPanelInner, kCounterSize, 1);
    AddLocalizedText(counter, "Caption", text_keys::kEditorLayersLeft, kCounterCaptionAt, kFont, kInk, 2);
    engine::Label& count = AddText(counter, "Count", kCounterCountAt, kFontLarge, palette::kToasted, 2);
    count.SetText("0");
    stack._stackCount = count;

    AddIconButton(screen, "UndoButton", kUndoAt, kUndoLook, ui_sprites::kIconUndo, text_keys::kEditorUndo, 2)
        .onClick.Add(Bind<&Scene_MakeMyBurger::OnClick_Undo>(editor));
}

void BuildTabs(engine::Node& screen, Scene_MakeMyBurger& editor) {
    engine::Node& row = AddNode(screen, "Tabs", {0.0f, kTabY});
    float x = -kTabApart * static_cast<float>(kFoodTabs.size() - 1) * 0.5f;
    for (const FoodTab& entry : kFoodTabs) {
        engine::Button& tab = AddFoodTab(row, {x, 0.0f}, entry, kTabLook, 2);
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
        AddFoodPicture(AddNode(tile.GetNode(), "Icon", kTileIconAt), FirstBunPicture(), kTileIconScale, 3);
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
    engine::Label& page = AddText(paging, "Page", {}, kFont, kInk, 2);
    page.SetText("1/1");
    editor._page = page;
}

void BuildMake(engine::Node& screen, Scene_MakeMyBurger& editor) {
    AddIconButton(screen, "MakeButton", kMakeAt, kMakeLook, ui_sprites::kIconBurger, text_keys::kEditorMake,
                  2)
        .onClick.Add(Bind<&Scene_MakeMyBurger::OnClick_Make>(editor));
}

engine::Node& BuildMaxNotice(engine::Node& screen) {
    engine::Node& notice = AddNode(screen, "MaxInfomation", kNoticeAt);
    AddPanel(notice, kNoticeDepth);
    AddPlain(AddNode(notice, "Veil", {}), kNoticeSize, kInk.WithAlpha(kVeilAlpha), 0).raycastTarget =
        true;  // no more tiles, tabs or pages
    AddFrame(notice, {}, kNoticeFrameSize, 1);
    AddLocalizedBoxText(notice, "Text", text_keys::kEditorMax, {}, kNoticeTextSize, 2);
    notice.SetActive(false);
    return notice;
}

UI_PickTile& BuildPicker(engine::Node& screen) {
    engine::Node& root = screen.AddChild("PickTile");
    AddPanel(root, kPickerDepth);
    auto& picker = root.AddComponent<UI_PickTile>();
    AddVeil(root, 0);
    AddFrame(root, kPickerFrameAt, kPickerFrameSize, 1);
    engine::Node& icon = AddNode(root, "Icon", kPickerIconAt);
    AddSliced(icon, ui_sprites::kTileFrame, {kPickerIconFrame, kPickerIconFrame}, 2);
    picker._icon =
        &AddFoodPicture(AddNode(icon, "Food", kTileIconAt), FirstBunPicture(), kPickerIconScale, 3);
    picker._iconScale = kPickerIconScale;
    picker._description = AddBoxText(root, "Description", kPickerTextAt, kPickerTextSize, 2);

    AddDialogButton(root, "CloseButton", {-kPickerButtonsApart, kPickerButtonsY}, ButtonLook::Secondary,
                    text_keys::kCommonClose, 3)
        .onClick.Add(Callback::Of<&UI_PickTile::OnClick_Close>(&picker));
    AddDialogButton(root, "SelectButton", {kPickerButtonsApart, kPickerButtonsY}, ButtonLook::Primary,
                    text_keys::kPickerSelect, 3)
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

    AddPlain(AddNode(screen, "Background", {}), kBackgroundSize, palette::kCream, -10);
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
