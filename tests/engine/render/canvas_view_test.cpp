/*
 * Checks how a canvas of 720 x 1280, centred on the origin, is fitted into windows of other shapes
 * and how points map between them. Canvas y grows upwards while window and target y grow
 * downwards, so the mappings flip it.
 */
#include "engine/render/canvas_view.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ViewCase {
    int w, h;
    Rect viewport;
};

class CanvasViewLetterbox : public ::testing::TestWithParam<ViewCase> {};

TEST_P(CanvasViewLetterbox, FitsAndCentresTheCanvas) {
    const CanvasView view(GetParam().w, GetParam().h);
    EXPECT_EQ(view.Viewport(), GetParam().viewport);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasViewLetterbox,
                         ::testing::Values(ViewCase{450, 800, {0, 0, 450, 800}},  // default window: exact fit
                                           ViewCase{720, 1280, {0, 0, 720, 1280}},     // one to one
                                           ViewCase{1920, 1080, {656, 0, 608, 1080}},  // landscape: side bars
                                           ViewCase{
                                               450, 1000, {0, 100, 450, 800}},  // tall: bars top and bottom
                                           ViewCase{0, 0, {0, 0, 1, 1}}));      // minimised: no division by 0

TEST(CanvasView, WindowCornersMapToCanvasCornersYUp) {
    const CanvasView view(450, 800);
    EXPECT_EQ(view.WindowToCanvas({0, 0}), (Vec2{-360, 640}));
    EXPECT_EQ(view.WindowToCanvas({450, 800}), (Vec2{360, -640}));
    EXPECT_EQ(view.WindowToCanvas({225, 400}), (Vec2{0, 0}));
}

TEST(CanvasView, PointsInTheBarsFallOutsideTheCanvas) {
    const CanvasView view(1920, 1080);
    const Vec2 p = view.WindowToCanvas({10, 540});
    // The left bar is 656 wide, so x = 10 lies in it; the result must not be clamped to the canvas
    // edge.
    EXPECT_LT(p.x, -360.0f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
}

TEST(CanvasView, WindowAndCanvasMappingsAreInverse) {
    const CanvasView view(1000, 777);
    for (Vec2 c : {Vec2{0, 0}, Vec2{-360, 640}, Vec2{123.5f, -400.25f}}) {
        const Vec2 back = view.WindowToCanvas(view.CanvasToWindow(c));
        EXPECT_NEAR(back.x, c.x, 1e-3f);
        EXPECT_NEAR(back.y, c.y, 1e-3f);
    }
}

TEST(CanvasView, CanvasRectTurnsIntoATargetRectYDown) {
    // The top-left quarter of the canvas.
    EXPECT_EQ(CanvasView::CanvasRectToTarget({-360, 0, 360, 640}), (Rect{0, 0, 360, 640}));
    EXPECT_EQ(CanvasView::CanvasToTarget({360, -640}), (Vec2{720, 1280}));
}

}  // namespace
}  // namespace engine
