/*
 * Wraps the engine's layout builders so that panels, buttons and most pictures come from the ui
 * skin, and composes them into larger pieces such as tabs, coin boxes and framed panels. The small
 * builders feed the large ones: AddTitledFrame ends in AddCloseButton, which goes through
 * AddIconButton to AddFaceButton. Pieces with an icon or a caption put it one step above the depth
 * they are given, so callers must leave that step free. No state is held between calls.
 */
#include "ui_kit/screen_kit.hpp"

#include "core/food_names.hpp"
#include "engine/node.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/sprite.hpp"

namespace bunstack::screen_kit {

namespace {

// Where the caption sits on a title ribbon of the full-screen panels, and
// how far the close button stands in from the frame's corner.
constexpr float kTitleBelowTop = 44.0f;
constexpr float kTitleHeight = 72.0f;
constexpr engine::Vec2 kTitleCaptionAt{0.0f, 2.0f};
constexpr float kCloseInset = 48.0f;
constexpr engine::Vec2 kCloseSize{88.0f, 88.0f};

// The layer flash: a streak standing on the layer's foot that widens and
// grows taller as it fades.
constexpr engine::Vec2 kFlashPivot{0.5f, 0.2f};
constexpr float kFlashSeconds = 0.3f;
// Factors of the flash's own size: for a layer of 200 by 100 it starts at 160 by 60 and ends at
// 260 by 160.
constexpr engine::Vec2 kFlashFrom{0.8f, 0.6f};
constexpr engine::Vec2 kFlashTo{1.3f, 1.6f};

}  // namespace

engine::Sprite& AddPicture(engine::Node& node, std::string_view sprite, int depth) {
    return engine::layout::AddPicture(node, kSkin, sprite, depth);
}

engine::Sprite& AddPicture(engine::Node& node, std::string_view sprite, engine::Vec2 size, int depth) {
    engine::Sprite& picture = AddPicture(node, sprite, depth);
    picture.SetSize(size);
    return picture;
}

engine::Sprite& AddFilled(engine::Node& node, std::string_view sprite, engine::Vec2 size, int depth) {
    engine::Sprite& fill = AddPicture(node, sprite, size, depth);
    fill.type = engine::Sprite::Type::Filled;
    fill.fillDirection = engine::Sprite::FillDirection::Horizontal;
    fill.fillOrigin = engine::Sprite::FillOrigin::Left;
    return fill;
}

engine::Sprite& AddPixelPicture(engine::Node& parent, const std::string& name, std::string_view sprite,
                                engine::Vec2 at, float scale, int depth) {
    return engine::layout::AddPixelPicture(parent, name, kSkin, sprite, at, scale, depth);
}

engine::Sprite& AddSliced(engine::Node& node, std::string_view sprite, engine::Vec2 size, int depth) {
    return engine::layout::AddSliced(node, kSkin, sprite, size, depth);
}

engine::Button& AddFaceButton(engine::Node& parent, const std::string& name, engine::Vec2 at,
                              std::string_view face, engine::Vec2 size, int depth) {
    return engine::layout::AddFaceButton(parent, name, at, kSkin, face, size, depth);
}

engine::Sprite& AddFoodPicture(engine::Node& node, std::string_view sprite, float scale, int depth) {
    // Ingredients come from the tile atlas, so kSkin does not fit here. The scale then sets the
    // size from the art: 16 pixels at scale 3 take 48 units.
    engine::Sprite& food = engine::layout::AddPicture(node, engine::Skin{TILE_ATLAS}, sprite, depth);
    food.MakePixelPerfect(scale);
    return food;
}

engine::Sprite& AddTouchArea(engine::Node& node, engine::Vec2 size, int depth) {
    engine::Sprite& area = AddPlain(node, size, palette::kTransparent, depth);
    area.raycastTarget = true;
    return area;
}

engine::Label& AlignLeft(engine::Label& label) {
    label.alignment = engine::Label::Align::Left;
    // Alignment and pivot go together: the pivot puts the label's left edge on the node, so a
    // longer text leaves that edge where it is.
    label.pivot = {0.0f, 0.5f};
    return label;
}

engine::Label& AlignRight(engine::Label& label) {
    label.alignment = engine::Label::Align::Right;
    label.pivot = {1.0f, 0.5f};
    return label;
}

engine::Node& AddNewBadge(engine::Node& parent, engine::Vec2 at, int depth, float scale) {
    return AddPixelPicture(parent, "NewBadge", ui_sprites::kBadgeNew, at, scale, depth).GetNode();
}

// Adds two tweens of the same length, so the picture reaches its full size just as it disappears.
// Both are left stopped and the caller has to start both; one alone would grow without fading, or
// fade without growing.
void AddBurst(engine::Node& node, float seconds, engine::Vec2 from, engine::Vec2 to) {
    auto& grow = AddStoppedTween<engine::TweenScale>(node, seconds, &engine::ease::OutQuad);
    grow.from = from;
    grow.to = to;
    auto& fade = AddStoppedTween<engine::TweenAlpha>(node, seconds);
    fade.from = 1.0f;
    fade.to = 0.0f;
}

engine::Node& AddLayerFlash(engine::Node& parent, engine::Vec2 size, int depth) {
    engine::Node& effect = AddNode(parent, "Effect", {});
    engine::Sprite& flash = AddPicture(effect, ui_sprites::kFlash, depth);
    flash.SetSize(size);
    // The pivot is the point the scaling leaves in place: at 1.6 times a height of 100, 128 units
    // rise above it and 32 reach below.
    flash.pivot = kFlashPivot;
    AddBurst(effect, kFlashSeconds, kFlashFrom, kFlashTo);
    return effect;
}

engine::Button& AddFoodTab(engine::Node& parent, engine::Vec2 at, const FoodTab& tab, const FoodTabLook& look,
                           int depth) {
    engine::Button& button =
        AddFaceButton(parent, std::to_string(ToInt(tab.type)), at, ui_sprites::kTabOn, look.size, depth);
    engine::Node& node = button.GetNode();
    // Keep the icon ahead of the caption: the selection tints the first child and would otherwise
    // colour the text.
    AddFoodPicture(AddNode(node, "Icon", look.iconAt), FoodPictureName(tab.type, 0, FOODVIEW_TYPE::Tile),
                   look.iconScale, depth + 1);
    AddLocalizedText(node, "Caption", tab.captionKey, look.captionAt, kFont, palette::kInk, depth + 1);
    return button;
}

engine::Button& AddIconButton(engine::Node& parent, const std::string& name, engine::Vec2 at,
                              const IconButtonLook& look, std::string_view icon, std::string_view captionKey,
                              int depth) {
    engine::Button& button = AddFaceButton(parent, name, at, look.face, look.size, depth);
    engine::Node& node = button.GetNode();
    AddPixelPicture(node, "Icon", icon, look.iconAt, look.iconScale, depth + 1);
    // An empty key leaves out the Caption node altogether, so code that looks for one must expect
    // none; the close button is built this way.
    if (!captionKey.empty())
        AddLocalizedText(node, "Caption", captionKey, look.captionAt, look.fontSize, look.ink, depth + 1);
    return button;
}

engine::Button& AddCloseButton(engine::Node& parent, engine::Vec2 at, engine::Vec2 size, int depth) {
    // The caption fields keep their defaults and go unused, as no key is passed. At 3 units per
    // art pixel, a 12 pixel icon spans 36 units.
    const IconButtonLook look{ui_sprites::kButtonRound, size, {0.0f, kPixel / 2}, kIconPixel};
    engine::Button& close = AddIconButton(parent, "CloseButton", at, look, ui_sprites::kIconClose, {}, depth);
    // Relies on AddFaceButton putting the face's Sprite on the button's own node. The icon is on a
    // child node, so this tint is not set on it.
    close.GetNode().GetComponent<engine::Sprite>()->color = palette::kTomato;
    return close;
}

engine::Label& AddCoinBox(engine::Node& parent, engine::Vec2 at, engine::Vec2 size, int depth) {
    constexpr float kCoinIn = 44.0f;
    constexpr float kCountIn = 20.0f;
    engine::Node& box = AddNode(parent, "Coins", at);
    AddSliced(box, ui_sprites::kPanelInner, size, depth);
    // Both insets are measured inwards from the box's edges: in a box 240 wide the coin's centre
    // is at x = -120 + 44 = -76, and the count ends at 120 - 20 = 100 and grows towards the coin.
    AddPixelPicture(box, "CoinIcon", ui_sprites::kCoin, {-size.x / 2 + kCoinIn, 0.0f}, kPixel, depth + 1);
    engine::Label& count = AlignRight(
        AddText(box, "Count", {size.x / 2 - kCountIn, kPixel / 2}, kFontLarge, palette::kInk, depth + 1));
    count.SetText("0");
    return count;
}

engine::Node& AddTitlePlate(engine::Node& parent, engine::Vec2 at, engine::Vec2 size,
                            std::string_view titleKey, int fontSize, engine::Vec2 captionAt, int depth) {
    engine::Node& title = AddNode(parent, "Title", at);
    AddSliced(title, ui_sprites::kPopupTitle, size, depth);
    AddLocalizedText(title, "Caption", titleKey, captionAt, fontSize, palette::kHighlight, depth + 1);
    return title;
}

engine::Sprite& AddVeil(engine::Node& parent, int depth) {
    // The veil lies at its parent's origin, so it covers the whole canvas only under a parent that
    // is itself at the centre.
    engine::Sprite& veil = AddPlain(AddNode(parent, "Veil", {}), engine::kCanvasSize,
                                    palette::kInk.WithAlpha(kVeilAlpha), depth);
    veil.raycastTarget = true;
    return veil;
}

engine::Sprite& AddFrame(engine::Node& parent, engine::Vec2 at, engine::Vec2 size, int depth) {
    engine::Sprite& frame = AddSliced(AddNode(parent, "Frame", at), ui_sprites::kPopupFrame, size, depth);
    frame.raycastTarget = true;  // a tap on the frame closes nothing behind it
    return frame;
}

engine::Label& AddBoxText(engine::Node& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                          int depth) {
    engine::Label& label = AddText(parent, name, at, kFont, palette::kInk, depth);
    label.SetMaxWidth(size.x);
    label.SetSize(size);
    label.verticalAlignment = engine::Label::VerticalAlign::Middle;
    return label;
}

engine::Label& AddLocalizedBoxText(engine::Node& parent, const std::string& name, std::string_view key,
                                   engine::Vec2 at, engine::Vec2 size, int depth) {
    engine::Label& label = AddBoxText(parent, name, at, size, depth);
    // The key itself is the label's first text; Localize then gets the same key to look the
    // translation up by.
    label.SetText(std::string(key));
    label.GetNode().AddComponent<engine::Localize>().SetKey(std::string(key));
    return label;
}

engine::Button& AddDialogButton(engine::Node& parent, const std::string& name, engine::Vec2 at,
                                ButtonLook look, std::string_view captionKey, int depth) {
    const bool primary = look == ButtonLook::Primary;
    return engine::layout::AddCaptionButton(
        parent, name, at, kSkin, primary ? ui_sprites::kButtonPrimary : ui_sprites::kButtonSecondary,
        kDialogButtonSize, captionKey, kFont, primary ? palette::kHighlight : palette::kInk, depth);
}

// Uses depths 0 to 4: veil 0, frame 1, ribbon 2, its caption and the close button's face 3, the
// close icon 4. Panel content therefore needs a depth of 2 or more to show over the frame.
engine::Button& AddTitledFrame(engine::Node& root, engine::Vec2 at, engine::Vec2 size,
                               std::string_view titleKey, float titleWidth) {
    const float top = at.y + size.y / 2.0f;
    AddVeil(root, 0);
    AddFrame(root, at, size, 1);
    AddTitlePlate(root, {at.x, top - kTitleBelowTop}, {titleWidth, kTitleHeight}, titleKey, kFont,
                  kTitleCaptionAt, 2);
    // For a frame of 640 by 1100 at the origin, top is 550, the ribbon's centre is at y = 506 and
    // this button's at (272, 502). The button's left edge is then at x = 228, so a ribbon wider
    // than 456 would run beneath it.
    return AddCloseButton(root, {at.x + size.x / 2.0f - kCloseInset, top - kCloseInset}, kCloseSize, 3);
}

}  // namespace bunstack::screen_kit
