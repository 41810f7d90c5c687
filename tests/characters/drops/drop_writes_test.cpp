// A tapped coin pays the player and the lobby's tally of tapped coins in
// one write, and neither count wraps round.

#include "data/pref_keys.hpp"
#include "data/user_data.hpp"
#include "drops_fixture.hpp"
#include "engine/prefs.hpp"
#include "engine/prefs_memory.hpp"

#include <climits>

namespace bunstack::drops_test {
namespace {

TEST_F(DropsTest, ATappedCoinIsOneWriteAndItsCountsStopAtTheirLimit) {
    User().SetCoin(INT_MAX - 1);
    H().Prefs().SetInt(PrefKeys::MainCoin().name, INT_MAX - 2);
    H().Prefs().SetInt(PrefKeys::Achiv(1).name, 1);  // reported long ago: no report of its own now
    engine::Node& coin = DropNow(DROP_TYPE::Coin);
    H().StepSeconds(1.0f);
    H().Random().QueueInt(3);

    const std::size_t before = H().Disk().Writes();
    Drops().OnClick_Coin(coin);

    EXPECT_EQ(User().coin(), INT_MAX);
    EXPECT_EQ(Scene_BurgerDrops::cumulativeCoin(), INT_MAX);
    EXPECT_EQ(H().Disk().Writes(), before + 1);
}

}  // namespace
}  // namespace bunstack::drops_test
