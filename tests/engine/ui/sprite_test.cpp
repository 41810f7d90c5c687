/*
 * Checks which quads a Sprite sends to the renderer: one for a simple or filled picture, up to
 * nine for a sliced one. The fixture registers a small atlas, Make builds a sprite on it, and each
 * drawing test sets fields, runs a frame and compares the destination and source rectangles
 * recorded by the null backend. Destinations count y upwards from the lower left, while source
 * rows count downwards from the top of the picture, so a bottom edge on screen has the larger
 * source y.
 */
#include "engine/ui/sprite.hpp"

#include "engine/render/atlases.hpp"
#include "engine/ui/ui_world.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Lower-left corner and size of a drawn quad (unrotated nodes only).
Rect Dest(const QuadCommand& q) {
    // Corners 0 and 2 lie diagonally opposite, lower left and upper right, which is enough to
    // recover the size.
    return {q.corners[0].x, q.corners[0].y, q.corners[2].x - q.corners[0].x, q.corners[2].y - q.corners[0].y};
}

class SpriteTest : public test::UiWorld {
protected:
    SpriteTest() {
        Atlas ui("ui", {64, 64}, TextureId{42});
        // The last four numbers are the border in the order left, bottom, right, top: 4, 2, 6 and
        // 3 texels. They all differ, so a mixed-up side shows in the sliced tests.
        ui.Add({"panel", {}, {8, 16, 24, 20}, {0.5f, 0.5f}, {4, 2, 6, 3}});
        ui.Add({"bar", {}, {0, 0, 40, 10}, {0.0f, 0.5f}, {}});
        atlases.Add(std::move(ui));
    }

    // Build has already run a frame by the time this returns, so fields set afterwards show up
    // only after another Frames call. The zero pivot puts the sprite's lower-left corner on the
    // node, and destinations start at (0, 0).
    Sprite& Make(const char* name, float w, float h) {
        Sprite* made = nullptr;
        Build([&](Node& root) {
            made = &root.AddChild("S").AddComponent<Sprite>();
            made->SetSprite("ui", name);
            made->width = w;
            made->height = h;
            made->pivot = {0, 0};
        });
        return *made;
    }
};

// The 40 x 10 frame fills the 80 x 20 widget. Flipping travels as a flag on the quad; the source
// rectangle stays as it was.
TEST_F(SpriteTest, SimpleStretchesTheWholeFrame) {
    Sprite& s = Make("bar", 80, 20);
    s.flipX = true;
    s.greyscale = true;
    Frames(1);
    ASSERT_EQ(backend.Quads().size(), 1u);
    const QuadCommand& q = backend.Quads()[0].quad;
    EXPECT_EQ(q.texture, TextureId{42});
    EXPECT_EQ(q.source, (Rect{0, 0, 40, 10}));
    EXPECT_EQ(Dest(q), (Rect{0, 0, 80, 20}));
    EXPECT_TRUE(q.flipX);
    EXPECT_TRUE(q.greyscale);
}

TEST_F(SpriteTest, SlicedKeepsTheBorderAndEmitsNineQuads) {
    Sprite& s = Make("panel", 100, 50);
    s.type = Sprite::Type::Sliced;
    s.pixelSize = 2.0f;
    Frames(1);
    // Pieces come row by row from the bottom, left to right, so 0 is the bottom left, 4 the centre
    // and 8 the top right.
    const auto& quads = backend.Quads();
    ASSERT_EQ(quads.size(), 9u);
    // Bottom-left corner piece: 4 x 2 texels from the frame's lower-left,
    // drawn at twice their size.
    EXPECT_EQ(Dest(quads[0].quad), (Rect{0, 0, 8, 4}));
    // The bottom border is the last 2 of 20 rows that start at 16: 16 + 20 - 2 = 34.
    EXPECT_EQ(quads[0].quad.source, (Rect{8, 34, 4, 2}));
    // Centre piece stretches over what the borders leave.
    EXPECT_EQ(Dest(quads[4].quad), (Rect{8, 4, 80, 40}));
    // The frame less its borders: x = 8 + 4, y = 16 + 3, width 24 - 4 - 6, height 20 - 2 - 3. On
    // screen the borders double, leaving 100 - 8 - 12 = 80 by 50 - 4 - 6 = 40.
    EXPECT_EQ(quads[4].quad.source, (Rect{12, 19, 14, 15}));
    // Top-right corner piece.
    EXPECT_EQ(Dest(quads[8].quad), (Rect{88, 44, 12, 6}));
    // The right border starts at 8 + 24 - 6 = 26, and the top one at the frame's first row, 16.
    EXPECT_EQ(quads[8].quad.source, (Rect{26, 16, 6, 3}));
}

TEST_F(SpriteTest, SlicedBordersShrinkWhenTheWidgetIsTooSmall) {
    Sprite& s = Make("panel", 5, 50);  // borders want 4 + 6 across
    s.type = Sprite::Type::Sliced;
    Frames(1);
    // Both side borders shrink by the same factor, 5 / 10, to 2 and 3. The middle column has no
    // width left and is skipped, which leaves two columns of three rows.
    ASSERT_EQ(backend.Quads().size(), 6u);  // no middle column left
    EXPECT_FLOAT_EQ(Dest(backend.Quads()[0].quad).w, 2.0f);
    EXPECT_FLOAT_EQ(Dest(backend.Quads()[1].quad).w, 3.0f);
}

TEST_F(SpriteTest, SlicedFlipMirrorsThePiecesAsWell) {
    Sprite& s = Make("panel", 100, 50);
    s.type = Sprite::Type::Sliced;
    s.flipX = true;
    Frames(1);
    ASSERT_EQ(backend.Quads().size(), 9u);
    // The left column now shows the right border's texels, mirrored, at
    // the right border's width.
    EXPECT_EQ(backend.Quads()[0].quad.source, (Rect{26, 34, 6, 2}));
    // Widths swap along with the texels: 6 on the left and 4 on the right, at one unit per texel.
    EXPECT_FLOAT_EQ(Dest(backend.Quads()[0].quad).w, 6.0f);
    EXPECT_EQ(backend.Quads()[2].quad.source, (Rect{8, 34, 4, 2}));
    EXPECT_FLOAT_EQ(Dest(backend.Quads()[2].quad).w, 4.0f);
    EXPECT_TRUE(backend.Quads()[0].quad.flipX);
}

struct FillCase {
    const char* name;
    Sprite::FillDirection direction;
    Sprite::FillOrigin origin;
    Rect dest;
    Rect source;
};

// Uses WithParamInterface because SpriteTest already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class SpriteFillTest : public SpriteTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SpriteFillTest, HalfFillCutsDestinationAndSourceAlike) {
    Sprite& s = Make("bar", 80, 20);
    s.type = Sprite::Type::Filled;
    s.fillDirection = GetParam().direction;
    s.fillOrigin = GetParam().origin;
    s.fillAmount = 0.5f;
    Frames(1);
    ASSERT_EQ(backend.Quads().size(), 1u);
    EXPECT_EQ(Dest(backend.Quads()[0].quad), GetParam().dest);
    EXPECT_EQ(backend.Quads()[0].quad.source, GetParam().source);
}

// Half of the bar is 40 of 80 units on screen and 20 of 40 texels in the picture. Filling from the
// right therefore starts both rectangles halfway along, at 40 and 20. Vertically the two run
// opposite ways: filling from the top starts at y = 10 on screen but at row 0 in the picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFillTest,
    ::testing::Values(FillCase{"FromLeft",
                               Sprite::FillDirection::Horizontal,
                               Sprite::FillOrigin::Left,
                               {0, 0, 40, 20},
                               {0, 0, 20, 10}},
                      FillCase{"FromRight",
                               Sprite::FillDirection::Horizontal,
                               Sprite::FillOrigin::Right,
                               {40, 0, 40, 20},
                               {20, 0, 20, 10}},
                      // The lower half on screen is the lower half of the picture: texel rows 5..10.
                      FillCase{"FromBottom",
                               Sprite::FillDirection::Vertical,
                               Sprite::FillOrigin::Bottom,
                               {0, 0, 80, 10},
                               {0, 5, 40, 5}},
                      FillCase{"FromTop",
                               Sprite::FillDirection::Vertical,
                               Sprite::FillOrigin::Top,
                               {0, 10, 80, 10},
                               {0, 0, 40, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteTest, EmptyFillDrawsNothingAndOverfullDrawsAll) {
    Sprite& s = Make("bar", 80, 20);
    s.type = Sprite::Type::Filled;
    s.fillAmount = 0.0f;
    Frames(1);
    EXPECT_TRUE(backend.Quads().empty());
    // Amounts above 1 count as full and do not stretch the quad past the widget.
    s.fillAmount = 3.0f;
    Frames(1);
    ASSERT_EQ(backend.Quads().size(), 1u);
    EXPECT_EQ(Dest(backend.Quads()[0].quad), (Rect{0, 0, 80, 20}));
}

TEST_F(SpriteTest, FlippedFillKeepsItsOriginOnScreen) {
    Sprite& s = Make("bar", 80, 20);
    s.type = Sprite::Type::Filled;
    s.fillAmount = 0.25f;
    s.flipX = true;
    Frames(1);
    ASSERT_EQ(backend.Quads().size(), 1u);
    EXPECT_EQ(Dest(backend.Quads()[0].quad), (Rect{0, 0, 20, 20}));
    // A quarter of the bar still fills from the left of the screen, 20 units wide. Mirrored, that
    // side shows the picture's right end, so the 10 texels start at 40 - 10 = 30.
    EXPECT_EQ(backend.Quads()[0].quad.source, (Rect{30, 0, 10, 10}));
}

TEST_F(SpriteTest, MakePixelPerfectTakesSizeAndPivotFromTheFrame) {
    Sprite& s = Make("bar", 1, 1);
    // The argument is units per texel: 40 x 10 becomes 220 x 55. The pivot set by Make gives way
    // to the frame's own.
    s.MakePixelPerfect(5.5f);
    EXPECT_FLOAT_EQ(s.width, 220.0f);
    EXPECT_FLOAT_EQ(s.height, 55.0f);
    EXPECT_EQ(s.pivot, (Vec2{0.0f, 0.5f}));
}

TEST_F(SpriteTest, UnknownPicturesDrawNothingAndNoAtlasDrawsAPlainRectangle) {
    Sprite& s = Make("nope", 10, 10);
    // The atlas exists but has no such picture. Frame() is then null, so a caller has to check it
    // before use.
    Frames(1);
    EXPECT_TRUE(backend.Quads().empty());
    EXPECT_EQ(s.Frame(), nullptr);

    s.SetSprite("", "");
    s.color = Color::Hex(0xE5483B);
    Frames(1);
    ASSERT_EQ(backend.Quads().size(), 1u);
    // The plain rectangle is the backend's white texture carrying the sprite's colour.
    EXPECT_EQ(backend.Quads()[0].quad.texture, backend.WhiteTexture());
    EXPECT_EQ(backend.Quads()[0].quad.color, Color::Hex(0xE5483B));
}

TEST_F(SpriteTest, FollowsAnAtlasReplacedAfterTheFirstDraw) {
    Sprite& s = Make("bar", 10, 10);
    Frames(1);
    Atlas ui("ui", {64, 64}, TextureId{43});
    ui.Add({"bar", {}, {1, 2, 3, 4}, {0.5f, 0.5f}, {}});
    // An atlas added under a name already in use takes the old one's place. The sprite has drawn
    // from the old one by now, so this fails if it holds on to that texture or frame.
    atlases.Add(std::move(ui));
    Frames(1);
    ASSERT_EQ(backend.Quads().size(), 1u);
    EXPECT_EQ(backend.Quads()[0].quad.texture, TextureId{43});
    EXPECT_EQ(s.Frame()->rect, (Rect{1, 2, 3, 4}));
}

}  // namespace
}  // namespace engine
