/*
 * Covers the transform arithmetic and the node tree on free-standing nodes, with no world or scene
 * behind them. The Affine tests set the order in which scale, rotation and translation combine;
 * the tree tests then rely on that order when a parent's transform and colour carry down to a
 * child. The rest settles path lookup, sibling order, reparenting and component search, including
 * which misuse throws.
 */
#include "engine/node.hpp"

#include "world_fixture.hpp"

#include <cmath>
#include <stdexcept>

namespace engine::test {
namespace {

// Absorbs float rounding from rotation and inversion in the comparisons below.
constexpr float kEps = 1e-4f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

TEST(Affine, TranslateRotateScaleAppliesScaleFirst) {
    const Affine m = Affine::FromTRS({10.0f, 5.0f}, 90.0f, {2.0f, 3.0f});
    // Scaling gives (2, 0), the quarter turn gives (0, 2) and the translation gives (10, 7).
    // Rotating before scaling would give (10, 8) instead.
    ExpectNear(m.Apply({1.0f, 0.0f}), {10.0f, 7.0f});
    ExpectNear(m.Apply({0.0f, 1.0f}), {7.0f, 5.0f});
    // The exact comparison is deliberate: a cosine taken from a rounded angle in radians would
    // leave a tiny remainder here.
    EXPECT_EQ(m.a, 0.0f) << "quarter turns are exact";
}

TEST(Affine, ComposeAppliesInnerFirstAndInverseUndoes) {
    const Affine outer = Affine::FromTRS({100.0f, 0.0f}, 30.0f, {2.0f, 2.0f});
    const Affine inner = Affine::FromTRS({1.0f, 2.0f}, -45.0f, {0.5f, 1.5f});
    const Affine both = Affine::Compose(outer, inner);
    const Vec2 p{3.0f, -4.0f};
    ExpectNear(both.Apply(p), outer.Apply(inner.Apply(p)));
    ExpectNear(both.Inverse().Apply(both.Apply(p)), p);
}

TEST(Affine, CollapsedTransformInverseStaysFinite) {
    // A zero scale makes the determinant zero, so a plain inverse would divide by zero. The test
    // asks for a finite result, not for a particular point.
    const Affine flat = Affine::FromTRS({4.0f, 6.0f}, 0.0f, {0.0f, 0.0f});
    const Vec2 back = flat.Inverse().Apply({5.0f, 5.0f});
    EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y));
}

TEST(NodeTree, FindAndPathFollowNames) {
    Node root("Root");
    Node& b = root.AddChild("A").AddChild("B");
    EXPECT_EQ(root.Find("A/B"), &b);
    EXPECT_EQ(root.Find("A/C"), nullptr);
    EXPECT_EQ(root.Find(""), nullptr);
    EXPECT_EQ(root.Find("A//B"), nullptr);
    EXPECT_EQ(b.Path(), "Root/A/B") << "outside a scene the top node is named";
}

TEST(NodeTree, SiblingIndexMovesAndClamps) {
    Node root("Root");
    Node& a = root.AddChild("A");
    root.AddChild("B");
    Node& c = root.AddChild("C");
    // The order becomes B, C, A. Moving C to 0 gives C, B, A, and index 99 is then clamped to the
    // last place, 2.
    a.SetSiblingIndex(2);
    EXPECT_EQ(root.Children()[2].get(), &a);
    EXPECT_EQ(root.Children()[0]->Name(), "B");
    c.SetSiblingIndex(0);
    EXPECT_EQ(c.SiblingIndex(), 0u);
    c.SetSiblingIndex(99);
    EXPECT_EQ(c.SiblingIndex(), 2u);
}

TEST(NodeTree, SetParentRefusesCyclesAndKeepsLocalTransform) {
    Node root("Root");
    Node& a = root.AddChild("A");
    Node& b = a.AddChild("B");
    Node& other = root.AddChild("Other");
    other.position = {50.0f, 0.0f, 0.0f};
    b.position = {1.0f, 2.0f, 0.0f};
    // B is a child of A, so this move would close a loop in the tree.
    EXPECT_THROW(a.SetParent(b), std::invalid_argument);
    b.SetParent(other);
    EXPECT_EQ(b.Parent(), &other);
    EXPECT_TRUE(a.Children().empty());
    // B keeps its local (1, 2) under the new parent at (50, 0), so its world position changes to
    // (51, 2).
    ExpectNear(b.WorldPosition(), {51.0f, 2.0f});
    // std::invalid_argument derives from std::logic_error, so this check would accept either type.
    EXPECT_THROW(root.SetParent(a), std::logic_error);
    auto held = std::make_unique<Node>("Held");
    Node& adopted = a.AddChild(std::move(held));
    EXPECT_THROW(a.AddChild(std::unique_ptr<Node>()), std::invalid_argument);
    EXPECT_EQ(adopted.Parent(), &a);
}

TEST(NodeTree, TransformAndColourMultiplyDownTheTree) {
    Node root("Root");
    Node& panel = root.AddChild("Panel");
    panel.position = {100.0f, 50.0f, 0.0f};
    panel.scale = {2.0f, 2.0f};
    panel.rotation = 90.0f;
    panel.color = Color{1.0f, 0.5f, 1.0f, 0.5f};
    Node& icon = panel.AddChild("Icon");
    icon.position = {10.0f, 0.0f, 0.0f};
    icon.color = Color{0.5f, 1.0f, 1.0f, 0.5f};

    // The icon's (10, 0) doubles to (20, 0), turns to (0, 20) and lands at (100, 70). Colour
    // channels multiply, so alpha becomes 0.5 * 0.5 = 0.25.
    ExpectNear(icon.WorldPosition(), {100.0f, 70.0f});
    EXPECT_EQ(icon.WorldColor(), (Color{0.5f, 0.5f, 1.0f, 0.25f}));

    icon.SetWorldPosition({80.0f, 50.0f});
    ExpectNear(icon.WorldPosition(), {80.0f, 50.0f});
    // Worked backwards, (80, 50) is (-20, 0) from the panel; undoing the turn gives (0, 20) and
    // undoing the scale gives (0, 10).
    EXPECT_NEAR(icon.position.y, 10.0f, kEps);
}

class Marker : public Component {};
class Special : public Marker {};

TEST(NodeComponents, GetComponentMatchesDerivedTypesAndSearchesChildren) {
    Node root("Root");
    root.AddComponent<Marker>();
    Node& hidden = root.AddChild("Hidden");
    auto& special = hidden.AddComponent<Special>();
    hidden.SetActive(false);

    EXPECT_NE(root.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponent<Special>(), nullptr);
    // Inactive nodes are skipped unless the caller passes true.
    EXPECT_EQ(root.GetComponentInChildren<Special>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Special>(true), &special);
    std::vector<Marker*> all;
    root.GetComponentsInChildren(all, true);
    // The vector's element type selects what is collected: the root's Marker, and Special because
    // it derives from Marker.
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(&special.GetNode(), &hidden);
    EXPECT_THROW(special.GetWorld(), std::logic_error);
}

}  // namespace
}  // namespace engine::test
