#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/backend/sdl/sdl_context.hpp"
#include "engine/render/canvas_view.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

struct Sizes {
    int windowW = 0;
    int windowH = 0;
    int outputW = 0;
    int outputH = 0;
};

Sizes SizesOf(const SdlContext& context) {
    Sizes s;
    SDL_GetWindowSize(context.Window(), &s.windowW, &s.windowH);
    SDL_GetRendererOutputSize(context.Renderer(), &s.outputW, &s.outputH);
    return s;
}

// The X server answers a full-screen request in its own time: its events
// are read for a moment, as a running game would read them.
void ReadWindowEvents() {
    for (int i = 0; i < 50; ++i) {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Delay(10);
    }
}

// In a real window (an X display; Xvfb without a window manager is the
// hardest case): F11 twice leaves the window, the picture and the taps
// where they were. Skipped where there is no display.
TEST(SdlFullscreenTest, TwoTogglesLeaveTheWindowThePictureAndTheTapsInPlace) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "needs an X display (DISPLAY=:N with Xvfb)";
    SdlOptions options;
    options.windowWidth = 450;
    options.windowHeight = 800;
    options.vsync = false;
    SdlContext context(options);
    ReadWindowEvents();
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(context.Window(), &x, &y);

    context.ToggleFullscreen();
    ReadWindowEvents();
    context.ToggleFullscreen();
    ReadWindowEvents();

    const Sizes after = SizesOf(context);
    EXPECT_EQ(after.windowW, 450);
    EXPECT_EQ(after.windowH, 800);
    EXPECT_EQ(after.outputW, 450) << "the picture is drawn for another size than the window's";
    EXPECT_EQ(after.outputH, 800);
    int x2 = 0;
    int y2 = 0;
    SDL_GetWindowPosition(context.Window(), &x2, &y2);
    EXPECT_EQ(x2, x);
    EXPECT_EQ(y2, y);
    // A click at the window's centre lands at the canvas centre.
    const Vec2 centre = context.WindowView().WindowToCanvas({225.0f, 400.0f});
    EXPECT_NEAR(centre.x, 0.0f, 1.0f);
    EXPECT_NEAR(centre.y, 0.0f, 1.0f);
}

}  // namespace
}  // namespace engine
