// What a finished burger writes: its last layer's unlock and its pay in one
// go, and coins that stop at their limit rather than wrapping round.

#include "engine/prefs_memory.hpp"
#include "play/scene/play_scene_fixture.hpp"

#include <climits>

namespace bunstack::play_test {
namespace {

TEST_F(PlaySceneTest, TheLastLayerAndTheBurgersPayAreOneWriteAndCoinsStopAtTheirLimit) {
    PastIntro();
    UserData::instance()->SetCoin(INT_MAX - 1);
    for (int layer = 1; layer < Model().burgerLength(); ++layer) TapExpected();

    const std::size_t before = H().Disk().Writes();
    TapExpected();
    EXPECT_FALSE(Play().isNowPlaying());
    EXPECT_EQ(UserData::instance()->coin(), INT_MAX);
    EXPECT_EQ(H().Disk().Writes(), before + 1);
    EXPECT_EQ(H().Disk().Durable().GetString("coin"), H().Prefs().GetString("coin"));
}

}  // namespace
}  // namespace bunstack::play_test
