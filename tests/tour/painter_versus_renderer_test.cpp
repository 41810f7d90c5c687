// The same frames of the game's screens, painted by the software painter
// (headless runs and their screenshots) and drawn by the SDL renderer's
// triangles as a window draws them (SDL's software renderer off screen, read
// back at the canvas's size), must look the same: the tour's pictures stand
// for what a player sees in the window.

#include "engine/backend/sdl/sdl_render_backend.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "menus/scene_main.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace bunstack::tour_test {
namespace {

using engine::CanvasPicture;
using Drawer = engine::SdlRenderBackend::Drawer;

// Blending rounds a little differently in SDL's blitters and ours.
constexpr int kChannelTolerance = 24;
// At most 0.2 % of the canvas (1,843 pixels) may differ: where the two
// part are the edges of turned pictures, which each rasterises its own way
// (under 200 pixels of the falling burgers in the lobby, and of the game
// over's turned pictures).
constexpr double kMostDifferingShare = 0.002;

struct Difference {
    std::size_t pixels = 0;
    double share = 0.0;
};

Difference Compare(const CanvasPicture& a, const CanvasPicture& b) {
    Difference d;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int ca = static_cast<int>((a.pixels[i] >> shift) & 0xFF);
            const int cb = static_cast<int>((b.pixels[i] >> shift) & 0xFF);
            if (std::abs(ca - cb) > kChannelTolerance) {
                ++d.pixels;
                break;
            }
        }
    }
    d.share = static_cast<double>(d.pixels) / static_cast<double>(a.pixels.size());
    return d;
}

class PainterVersusRenderer : public test::ScreenshotTest {
protected:
    void ExpectAlike(const std::string& screen) {
        auto& backend = dynamic_cast<engine::SdlRenderBackend&>(runtime->RawRenderBackend());
        const CanvasPicture painted = backend.Picture(Drawer::Painter);
        const CanvasPicture drawn = backend.Picture(Drawer::Renderer);
        ASSERT_EQ(painted.w, drawn.w);
        ASSERT_EQ(painted.h, drawn.h);
        const Difference d = Compare(painted, drawn);
        RecordProperty(screen + "_differing_pixels", static_cast<int>(d.pixels));
        EXPECT_LE(d.share, kMostDifferingShare) << screen << ": " << d.pixels << " pixels differ";
    }
};

TEST_P(PainterVersusRenderer, TheScreensLookTheSameBothWays) {
    BootToLobby();
    Seconds(3.0f);  // burgers and coins falling, turning as they go
    ExpectAlike("lobby");

    Scene_Main::instance()->OnClick_Menu();
    Frames(30);
    ExpectAlike("lobby_menu");

    SceneManager::instance()->LoadMenu(SceneName::Character);
    Frames(30);
    ExpectAlike("character");

    SceneManager::instance()->LoadMenu(SceneName::Main);
    Frames(30);
    Scene_Main::instance()->OnClick_Play();
    Frames(120);
    ExpectAlike("play");
    Seconds(4.0f);  // the bar has drained a part
    ExpectAlike("play_later");

    GM& gm = *GM::instance();
    gm.playScore = 12;
    gm.burger = {{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Meat, 3}, {FOOD_TYPE::Cheese, 2}, {FOOD_TYPE::Top, 0}};
    SceneManager::instance()->LoadMenu(SceneName::GameOver);
    Seconds(1.5f);
    ExpectAlike("game_over");
}

INSTANTIATE_TEST_SUITE_P(Languages, PainterVersusRenderer, ::testing::ValuesIn(test::kEveryLanguage),
                         test::LanguageName);

}  // namespace
}  // namespace bunstack::tour_test
