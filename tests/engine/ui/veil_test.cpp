/*
 * Checks that a VeilCover takes on the colour of the frontmost visible Veil, so that a banner
 * above the modals is dimmed like the screen behind it. AddModal and AddCover build the two sides,
 * each under a Panel whose depth decides what is in front. Dim() gives the colour, or nothing when
 * no veil is shown, and answers straight after a change; the quads need a frame to follow.
 */
#include "engine/ui/veil.hpp"

#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_world.hpp"
#include "engine/ui/veil_cover.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using VeilTest = test::UiWorld;

// Differs from the popup's black in each channel, so a check can tell which veil was picked.
constexpr Color kDark{0.1f, 0.1f, 0.1f, 0.5f};

// A modal: a panel at `depth` holding a veil sprite.
Veil& AddModal(Node& root, const std::string& name, int depth, Color color) {
    Node& modal = root.AddChild(name);
    modal.AddComponent<Panel>().depth = depth;
    Node& veilNode = modal.AddChild("Veil");
    Sprite& veil = veilNode.AddComponent<Sprite>();
    veil.SetSize({720.0f, 1280.0f});
    veil.color = color;
    return veilNode.AddComponent<Veil>();
}

VeilCover& AddCover(Node& root) {
    Node& banner = root.AddChild("Banner");
    // Deeper than the modals at 500 and 900, which puts the banner in front of both.
    banner.AddComponent<Panel>().depth = 1000;
    VeilCover& cover = banner.AddChild("Dim").AddComponent<VeilCover>();
    cover.SetSize({720.0f, 100.0f});
    return cover;
}

TEST_F(VeilTest, TheCoverDimsWithTheFrontVeilShownAndOnlyThen) {
    VeilCover* cover = nullptr;
    Veil* menu = nullptr;
    Veil* popup = nullptr;
    Build([&](Node& root) {
        cover = &AddCover(root);
        menu = &AddModal(root, "Menu", 500, kDark);
        popup = &AddModal(root, "Popup", 900, Color{0.0f, 0.0f, 0.0f, 0.8f});
    });
    // Depth 900 wins over 500. The order in which the modals were added does not show here, since
    // the front one also came last.
    EXPECT_EQ(cover->Dim(), (Color{0.0f, 0.0f, 0.0f, 0.8f}));  // the one in front

    // A popup hidden by its panel's alpha draws no veil.
    Panel::Of(popup->GetNode())->alpha = 0.0f;
    EXPECT_EQ(cover->Dim(), kDark);
    Panel::Of(popup->GetNode())->alpha = 0.5f;
    // The panel's alpha scales only the veil's alpha: 0.8 * 0.5 = 0.4.
    EXPECT_EQ(cover->Dim(), (Color{0.0f, 0.0f, 0.0f, 0.4f}));

    popup->GetNode().Parent()->SetActive(false);
    menu->GetNode().Parent()->SetActive(false);
    EXPECT_EQ(cover->Dim(), std::nullopt);
    Frames(1);
    EXPECT_TRUE(backend.Quads().empty()) << "no veil, no dimming";

    menu->GetNode().Parent()->SetActive(true);
    Frames(1);
    ASSERT_EQ(backend.Quads().size(), 2U);  // the veil, then the banner's dim over it
    EXPECT_EQ(backend.Quads().back().quad.color, kDark);
    // Half of 720 x 100 to the left and below the centre, so this quad is the cover's and not the
    // full-screen veil's.
    EXPECT_EQ(backend.Quads().back().quad.corners[0], (Vec2{-360.0f, -50.0f}));
}

// One cover is made before the veil and one after it, each in a scene of its own, so neither load
// order nor scene may matter.
TEST_F(VeilTest, VeilsAndCoversFindEachOtherWhicheverComesFirst) {
    VeilCover* early = nullptr;
    Build([&](Node& root) { early = &AddCover(root); });
    Build([&](Node& root) { AddModal(root, "Menu", 500, kDark); });
    VeilCover* late = nullptr;
    Build([&](Node& root) { late = &AddCover(root); });
    EXPECT_EQ(early->Dim(), kDark);
    EXPECT_EQ(late->Dim(), kDark);
}

}  // namespace
}  // namespace engine
