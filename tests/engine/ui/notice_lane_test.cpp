/*
 * Checks how NoticeLane components stack their nodes downwards from a shared top edge. Lower rank
 * numbers stand higher, whatever order the notices were made in, and a notice that is hidden or
 * destroyed gives up its place. Positions are worked out during a tick, so each test changes
 * something, runs frames and then reads position.y.
 */
#include "engine/ui/notice_lane.hpp"

#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_world.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using NoticeLaneTest = test::UiWorld;

// The lane is never told a height: it takes it from the sprite on the same node. The sprite is
// placed by its centre, so a notice 160 high at the top of the lane has y = 500 - 80 = 420.
NoticeLane& AddNotice(Node& root, const std::string& name, int rank, float height) {
    Node& node = root.AddChild(name);
    node.AddComponent<Sprite>().SetSize({600.0f, height});
    NoticeLane& lane = node.AddComponent<NoticeLane>();
    lane.top = 500.0f;
    lane.rank = rank;
    lane.gap = 10.0f;
    return lane;
}

TEST_F(NoticeLaneTest, ANoticeStandsBelowTheHigherRankedOnesShownAndRisesWhenTheyGo) {
    NoticeLane* warning = nullptr;
    NoticeLane* greeting = nullptr;
    Build([&](Node& root) {
        // The lower-ranked notice is made first on purpose, so that order of creation cannot pass
        // for order of rank.
        greeting = &AddNotice(root, "Greeting", 1, 100.0f);
        warning = &AddNotice(root, "Warning", 0, 160.0f);
    });
    Node& low = greeting->GetNode();
    Node& high = warning->GetNode();

    Frames(1);
    EXPECT_FLOAT_EQ(high.position.y, 420.0f);  // its top edge on the lane's
    // Top, less the warning's height, less the gap, less half of its own height: 280.
    EXPECT_FLOAT_EQ(low.position.y, 500.0f - 160.0f - 10.0f - 50.0f);

    high.SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(low.position.y, 450.0f) << "alone, it takes the top of the lane";

    high.SetActive(true);
    low.SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(high.position.y, 420.0f) << "a lower rank never moves a higher one";
}

// The notices live on different screens and come at different times: a lane
// counts the ones made before it and after it, and forgets one destroyed.
TEST_F(NoticeLaneTest, LanesMadeApartFindEachOtherAndForgetOnesDestroyed) {
    NoticeLane* greeting = nullptr;
    NoticeLane* warning = nullptr;
    NoticeLane* toast = nullptr;
    Build([&](Node& root) { greeting = &AddNotice(root, "Greeting", 1, 100.0f); });
    Build([&](Node& root) { warning = &AddNotice(root, "Warning", 0, 160.0f); });
    Build([&](Node& root) { toast = &AddNotice(root, "Toast", 2, 40.0f); });

    Frames(1);
    EXPECT_FLOAT_EQ(greeting->GetNode().position.y, 500.0f - 160.0f - 10.0f - 50.0f);
    // Two notices and two gaps lie above the toast, which puts its centre at 200. Once the warning
    // is destroyed, it rises to 370.
    EXPECT_FLOAT_EQ(toast->GetNode().position.y, 500.0f - 160.0f - 10.0f - 100.0f - 10.0f - 20.0f);

    world->Destroy(warning->GetNode());
    Frames(2);
    EXPECT_FLOAT_EQ(greeting->GetNode().position.y, 450.0f);
    EXPECT_FLOAT_EQ(toast->GetNode().position.y, 500.0f - 100.0f - 10.0f - 20.0f);
}

}  // namespace
}  // namespace engine
