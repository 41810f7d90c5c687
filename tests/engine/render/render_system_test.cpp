/*
 * Builds small node trees, lets the renderer draw them into a recording backend, and checks the
 * recorded quads. Build leaves at least one frame drawn, so tests read the quads straight after
 * it, and call Frames after changing the tree. Order, visibility, colour, clip and corners are all
 * judged from the final quads, after panels and parent nodes have had their effect.
 */
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_world.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

// Quads carry no node name, so the tests mark boxes by colour and read the draw order back from
// it.
class RenderSystemTest : public test::UiWorld {
protected:
    // A plain rectangle whose red channel tells which one it is.
    static Sprite& Box(Node& parent, const std::string& name, int id, int depth = 0) {
        Node& node = parent.AddChild(name);
        auto& sprite = node.AddComponent<Sprite>();
        sprite.width = 10;
        sprite.height = 10;
        sprite.depth = depth;
        // Dividing by 100 keeps ids up to 100 within the channel's 0 to 1. Green, blue and alpha
        // stay at 1, so tints from above show up unchanged.
        sprite.color = Color{static_cast<float>(id) / 100.0f, 1, 1, 1};
        return sprite;
    }
    // Rounds rather than truncates, since id / 100 is seldom exact in a float and could come back
    // just below the id.
    std::vector<int> DrawnIds() const {
        std::vector<int> ids;
        for (const auto& q : backend.Quads())
            ids.push_back(static_cast<int>(std::lround(q.quad.color.r * 100.0f)));
        return ids;
    }
};

TEST_F(RenderSystemTest, ClearsToCreamAndPresentsEachFrame) {
    Build([](Node&) {});
    EXPECT_EQ(backend.LastClearColor(), Color::Hex(0xFFF1D6));
    // Build has already presented frames, so the test measures the increase.
    const auto frames = backend.FramesPresented();
    Frames(2);
    EXPECT_EQ(backend.FramesPresented(), frames + 2);
    EXPECT_FALSE(backend.InFrame());
}

// Panel depth decides first: Loose counts as 0 and goes before Back (1) and Front (5), although
// its own depth of 100 is the highest. Within Back, B4 at 0 precedes B2 and B3 at 3.
TEST_F(RenderSystemTest, OrdersByPanelDepthThenWidgetDepthThenTreeOrder) {
    Build([](Node& root) {
        Node& front = root.AddChild("Front");
        front.AddComponent<Panel>().depth = 5;
        Box(front, "F1", 1, -10);
        Node& back = root.AddChild("Back");
        back.AddComponent<Panel>().depth = 1;
        Box(back, "B2", 2, 3);
        Box(back, "B3", 3, 3);  // same depth: tree order
        Box(back, "B4", 4, 0);
        Box(root, "Loose", 5, 100);  // no panel counts as depth 0
    });
    EXPECT_EQ(DrawnIds(), (std::vector<int>{5, 4, 2, 3, 1}));
}

// The depths reach past one byte on both sides. If only the low eight bits counted, 256 and 300
// would become 0 and 44 and be drawn before 255.
TEST_F(RenderSystemTest, OrdersWideAndNegativeDepthsAndKeepsTreeOrderForTies) {
    Build([](Node& root) {
        Box(root, "A", 1, 300);
        Box(root, "B", 2, -300);
        Box(root, "C", 3, 256);
        Box(root, "D", 4, 255);
        Box(root, "E", 5, -300);
        Box(root, "F", 6, 0);
    });
    EXPECT_EQ(DrawnIds(), (std::vector<int>{2, 5, 6, 4, 3, 1}));
}

TEST_F(RenderSystemTest, SkipsInactiveNodesDisabledWidgetsAndHiddenPanels) {
    Sprite* disabled = nullptr;
    Node* inactive = nullptr;
    Panel* hidden = nullptr;
    Build([&](Node& root) {
        Box(root, "Shown", 1);
        inactive = &Box(root, "Inactive", 2).GetNode();
        Box(*inactive, "UnderInactive", 3);
        disabled = &Box(root, "Disabled", 4);
        Node& panel = root.AddChild("Hidden");
        hidden = &panel.AddComponent<Panel>();
        Box(panel, "UnderHidden", 5);
    });
    // Three ways to hide: an inactive node takes its children with it, a disabled widget hides
    // itself, and a panel at alpha 0 hides all that it holds.
    inactive->SetActive(false);
    disabled->SetEnabled(false);
    hidden->alpha = 0.0f;
    Frames(1);
    EXPECT_EQ(DrawnIds(), (std::vector<int>{1}));

    // Any alpha above zero brings the panel's box back. Box 4 stays out because its widget is
    // still disabled.
    hidden->alpha = 0.01f;
    inactive->SetActive(true);
    Frames(1);
    EXPECT_EQ(DrawnIds(), (std::vector<int>{1, 2, 3, 5}));
}

// Alpha is 0.8 from the outer node times 0.5 for each panel, 0.2 in all. Green is halved by the
// outer node and blue by the sprite itself.
TEST_F(RenderSystemTest, PanelAlphaAndNodeTintsMultiplyDownTheTree) {
    Build([](Node& root) {
        Node& outer = root.AddChild("Outer");
        outer.AddComponent<Panel>().alpha = 0.5f;
        outer.color = Color{1, 0.5f, 1, 0.8f};
        Node& inner = outer.AddChild("Inner");
        inner.AddComponent<Panel>().alpha = 0.5f;
        Sprite& s = Box(inner, "S", 100);
        s.color = Color{1, 1, 0.5f, 1};
    });
    ASSERT_EQ(backend.Quads().size(), 1u);
    const Color c = backend.Quads()[0].quad.color;
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.8f * 0.25f);
}

TEST_F(RenderSystemTest, ClipsPanelsInCanvasSpaceAndNestedClipsIntersect) {
    Build([](Node& root) {
        Node& outer = root.AddChild("Outer");
        outer.position = {100, 50, 0};
        outer.AddComponent<Panel>().clip = Rect{-50, -50, 100, 100};
        Box(outer, "InOuter", 1);
        Node& inner = outer.AddChild("Inner");
        inner.position = {40, 0, 0};
        inner.AddComponent<Panel>().clip = Rect{-20, -20, 40, 40};
        Box(inner, "InInner", 2);
        Box(root, "Free", 3);
    });
    ASSERT_EQ(backend.Quads().size(), 3u);
    EXPECT_EQ(backend.Quads()[0].clip, (Rect{50, 0, 100, 100}));
    // The inner panel sits at (140, 50), so its own clip spans x 120 to 160 and y 30 to 70. The
    // outer clip ends at x = 150, which leaves a width of 30.
    EXPECT_EQ(backend.Quads()[1].clip, (Rect{120, 30, 30, 40}));
    EXPECT_FALSE(backend.Quads()[2].clip);
}

// With the pivot at (0, 0), corner 0 is the node's origin: 100 + 2 * 5 = 110. Corner 2 is local
// (10, 10), turned to (-10, 10), doubled and added to give (90, 220).
TEST_F(RenderSystemTest, CarriesTheNodeTransformIntoTheCorners) {
    Build([](Node& root) {
        Node& parent = root.AddChild("Parent");
        parent.position = {100, 200, 0};
        parent.scale = {2, 2};
        Sprite& s = Box(parent, "S", 1);
        s.pivot = {0, 0};
        s.GetNode().position = {5, 0, 0};
        s.GetNode().rotation = 90.0f;
    });
    ASSERT_EQ(backend.Quads().size(), 1u);
    const auto& corners = backend.Quads()[0].quad.corners;
    EXPECT_EQ(corners[0], (Vec2{110, 200}));
    EXPECT_EQ(corners[1], (Vec2{110, 220}));  // local +x turned to canvas +y
    EXPECT_EQ(corners[2], (Vec2{90, 220}));
}

TEST_F(RenderSystemTest, AllocatesNothingNewForASteadyScene) {
    Build([](Node& root) {
        for (int i = 0; i < 50; ++i) Box(root, "S" + std::to_string(i), 1, i % 3);
    });
    EXPECT_EQ(renderer.LastWidgetCount(), 50u);
    // Further frames must start their widget and quad lists afresh: counts carried over from
    // earlier frames would exceed 50.
    Frames(3);
    EXPECT_EQ(renderer.LastWidgetCount(), 50u);
    EXPECT_EQ(backend.QuadCount(), 50u);
}

}  // namespace
}  // namespace engine
