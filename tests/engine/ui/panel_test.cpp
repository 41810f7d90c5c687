/*
 * Checks that panel alphas multiply down the tree and that Panel::Of finds the nearest enabled
 * panel at or above a node.
 */
#include "engine/ui/panel.hpp"

#include "engine/ui/ui_world.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using PanelTest = test::UiWorld;

TEST_F(PanelTest, EffectiveAlphaMultipliesEnabledPanelsAbove) {
    Node* leaf = nullptr;
    Panel* outer = nullptr;
    Panel* inner = nullptr;
    Build([&](Node& root) {
        Node& a = root.AddChild("A");
        outer = &a.AddComponent<Panel>();
        outer->alpha = 0.5f;
        Node& b = a.AddChild("B");
        inner = &b.AddComponent<Panel>();
        inner->alpha = 0.4f;
        leaf = &b.AddChild("Leaf");
    });
    // 0.4 of its own times 0.5 from the panel above.
    EXPECT_FLOAT_EQ(inner->EffectiveAlpha(), 0.2f);
    EXPECT_EQ(Panel::Of(*leaf), inner);
    inner->SetEnabled(false);
    EXPECT_EQ(Panel::Of(*leaf), outer);
    // A's parent is the scene root, which has no panel, so callers must expect null.
    EXPECT_EQ(Panel::Of(*world->FindNode("A")->Parent()), nullptr);
}

}  // namespace
}  // namespace engine
