#include "startup/loading_screen_layout.hpp"

#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "startup/loading_screen.hpp"
#include "ui_kit/screen_kit.hpp"

namespace bunstack {

namespace {

using namespace screen_kit;

constexpr engine::Vec2 kLogoAt{0.0f, 220.0f};
constexpr float kLogoScale = kPixel;
// The bar, its fill two art pixels inside the frame, the caption under it.
constexpr engine::Vec2 kBarAt{0.0f, -240.0f};
constexpr engine::Vec2 kBarSize{520.0f, 48.0f};
constexpr float kBarBorder = 2.0f * kPixel;
constexpr engine::Vec2 kFillSize{kBarSize.x - 2.0f * kBarBorder, kBarSize.y - 2.0f * kBarBorder};
constexpr engine::Vec2 kCaptionAt{0.0f, -64.0f};

engine::Sprite& BuildBar(engine::Node& screen) {
    engine::Node& bar = AddNode(screen, "LoadingBar", kBarAt);
    AddSliced(AddNode(bar, "Frame", {}), ui_sprites::kTimeBarFrame, kBarSize, 2);
    engine::Sprite& fill = AddFilled(AddNode(bar, "Fill", {}), ui_sprites::kTimeBarFill, kFillSize, 3);
    fill.fillAmount = 0.0f;
    AddLocalizedText(bar, "Caption", text_keys::kBootLoading, kCaptionAt, kFont, palette::kInk, 4);
    return fill;
}

}  // namespace

LoadingScreen& LoadingScreenLayout::Build(engine::Node& root) {
    engine::Node& screen = root.AddChild("Loading");
    screen.AddComponent<engine::UiRoot>();
    engine::Panel& panel = AddPanel(screen, LOADING_DEPTH);
    auto& loading = screen.AddComponent<LoadingScreen>();
    loading._panel = panel;

    // Covers the main scene while it comes up, and keeps its taps.
    AddPlain(screen.AddChild("Background"), engine::kCanvasSize, palette::kCream, 0).raycastTarget = true;
    AddPixelPicture(screen, "Logo", ui_sprites::kLogo, kLogoAt, kLogoScale, 1);
    loading._barFill = BuildBar(screen);
    return loading;
}

}  // namespace bunstack
