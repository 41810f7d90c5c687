#pragma once

#include "core/food_type.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "engine/math.hpp"
#include "engine/ui/layout_builders.hpp"
#include "ui_kit/palette.hpp"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Label;
class Node;
class Sprite;
}  // namespace engine

// The game's layout vocabulary: the engine's builders in the "ui" skin, and
// the pieces the screens and dialogs are made of.
namespace bunstack::screen_kit {

// Canvas units per art pixel of the skin.
inline constexpr float kPixel = 4.0f;
inline constexpr engine::Skin kSkin{ui_sprites::kAtlas, kPixel};
// Icons on buttons are drawn at three quarters of the skin's pixel.
inline constexpr float kIconPixel = kPixel * 3 / 4;

// Text sizes: Unifont's 16-unit cells once, twice, three and six times.
inline constexpr int kFontSmall = 16;
inline constexpr int kFont = 32;
inline constexpr int kFontLarge = 48;
inline constexpr int kFontHuge = 96;

inline constexpr float kBadgeScale = 3.0f;
inline constexpr float kVeilAlpha = 0.55f;
inline constexpr engine::Vec2 kDialogButtonSize{232.0f, 88.0f};

using engine::layout::AddLocalizedText;
using engine::layout::AddNode;
using engine::layout::AddPanel;
using engine::layout::AddPlain;
using engine::layout::AddStoppedTween;
using engine::layout::AddText;

// The engine's builders in the skin.
engine::Sprite& AddPicture(engine::Node& node, std::string_view sprite, int depth);
// The same stretched over `size`.
engine::Sprite& AddPicture(engine::Node& node, std::string_view sprite, engine::Vec2 size, int depth);
// A bar's fill of `size`, shown from its left end as far as its fill amount.
engine::Sprite& AddFilled(engine::Node& node, std::string_view sprite, engine::Vec2 size, int depth);
engine::Sprite& AddPixelPicture(engine::Node& parent, const std::string& name, std::string_view sprite,
                                engine::Vec2 at, float scale, int depth);
engine::Sprite& AddSliced(engine::Node& node, std::string_view sprite, engine::Vec2 size, int depth);
engine::Button& AddFaceButton(engine::Node& parent, const std::string& name, engine::Vec2 at,
                              std::string_view face, engine::Vec2 size, int depth);

// An ingredient's picture from the tile atlas at `scale` units per art pixel.
engine::Sprite& AddFoodPicture(engine::Node& node, std::string_view sprite, float scale, int depth);
// An invisible rectangle that takes presses (a generous touch area).
engine::Sprite& AddTouchArea(engine::Node& node, engine::Vec2 size, int depth);
// A label that grows to the right of its node, or to the left.
engine::Label& AlignLeft(engine::Label& label);
engine::Label& AlignRight(engine::Label& label);
// The red "NEW" tag on a corner.
engine::Node& AddNewBadge(engine::Node& parent, engine::Vec2 at, int depth, float scale = kBadgeScale);
// A stopped burst: grows from `from` to `to` (easing out) while it fades out.
void AddBurst(engine::Node& node, float seconds, engine::Vec2 from, engine::Vec2 to);

// The flash on a layer just stacked ("Effect"), hidden until played.
engine::Node& AddLayerFlash(engine::Node& parent, engine::Vec2 size, int depth);

// A face with an icon and, unless captionKey is empty, a localised caption
// over it (the icon first: some screens find it as the first child).
struct IconButtonLook {
    std::string_view face;
    engine::Vec2 size;
    engine::Vec2 iconAt;
    float iconScale;
    engine::Vec2 captionAt{};
    int fontSize = kFont;
    engine::Color ink = palette::kInk;
};
engine::Button& AddIconButton(engine::Node& parent, const std::string& name, engine::Vec2 at,
                              const IconButtonLook& look, std::string_view icon, std::string_view captionKey,
                              int depth);
// The round red close button.
engine::Button& AddCloseButton(engine::Node& parent, engine::Vec2 at, engine::Vec2 size, int depth);
// The coin count in its box: the coin at the left, the count at the right.
engine::Label& AddCoinBox(engine::Node& parent, engine::Vec2 at, engine::Vec2 size, int depth);
// The title ribbon with its localised caption in the highlight colour.
engine::Node& AddTitlePlate(engine::Node& parent, engine::Vec2 at, engine::Vec2 size,
                            std::string_view titleKey, int fontSize, engine::Vec2 captionAt, int depth);

// The category tabs the food book and the editor offer, buns first.
struct FoodTab {
    FOOD_TYPE type;
    std::string_view captionKey;
};
inline constexpr std::array kFoodTabs{FoodTab{FOOD_TYPE::Bottom, text_keys::kCategoryBread},
                                      FoodTab{FOOD_TYPE::Meat, text_keys::kCategoryMeat},
                                      FoodTab{FOOD_TYPE::Cheese, text_keys::kCategoryCheese},
                                      FoodTab{FOOD_TYPE::Vegetable, text_keys::kCategoryVegetable},
                                      FoodTab{FOOD_TYPE::Sauce, text_keys::kCategorySauce}};
struct FoodTabLook {
    engine::Vec2 size;
    engine::Vec2 iconAt;
    float iconScale;
    engine::Vec2 captionAt;
};
// A tab named by its FOOD_TYPE number: the picture of the category's first
// ingredient (its first child, which the selection tints) over its name.
engine::Button& AddFoodTab(engine::Node& parent, engine::Vec2 at, const FoodTab& tab, const FoodTabLook& look,
                           int depth);

// Dialogs.
// A dimmed full-canvas veil that takes the taps meant for what lies behind.
engine::Sprite& AddVeil(engine::Node& parent, int depth);
// The 9-slice popup frame, centred at `at`; it takes taps too.
engine::Sprite& AddFrame(engine::Node& parent, engine::Vec2 at, engine::Vec2 size, int depth);
// Ink text centred and wrapped inside a box of `size`.
engine::Label& AddBoxText(engine::Node& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                          int depth);
// The same with the localised text of a key.
engine::Label& AddLocalizedBoxText(engine::Node& parent, const std::string& name, std::string_view key,
                                   engine::Vec2 at, engine::Vec2 size, int depth);
// A dialog button with the localised caption: primary (highlight on the
// primary face) or secondary (ink on the plain face).
enum class ButtonLook { Primary, Secondary };
engine::Button& AddDialogButton(engine::Node& parent, const std::string& name, engine::Vec2 at,
                                ButtonLook look, std::string_view captionKey, int depth);
// A full-screen panel's dressing: the veil, the frame centred at `at`, the
// title ribbon at its top and the close button in its top right corner,
// which is returned for the caller to wire.
engine::Button& AddTitledFrame(engine::Node& root, engine::Vec2 at, engine::Vec2 size,
                               std::string_view titleKey, float titleWidth);

}  // namespace bunstack::screen_kit
