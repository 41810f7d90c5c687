/*
 * Opens the unlock guide through the lock on the editor button and closes it with its button or
 * the back key. Whether it has joined or left the back key's list is checked along with whether it
 * shows.
 */
#include "menus/ui_make_my_burger_unlock_guide.hpp"

#include "data/hard_data.hpp"
#include "engine/ui/label.hpp"
#include "lobby_fixture.hpp"

#include <string>

namespace bunstack::lobby_test {
namespace {

class GuideTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // One point short of the unlock keeps the lock on the button.
        User().SetBestScore(HardData::unlockMyBurgerScore - 1);
        ReopenLobby();
    }
    // Builds the same method and object pair that the guide is expected to register, for Contains
    // to find. The guide is looked up on each call because a reopened lobby has a new one.
    Callback OfClose() {
        return Callback::Of<&UI_MakeMyBurgerUnlockGuide::OnClick_Close>(
            H().Node(kGuide).GetComponent<UI_MakeMyBurgerUnlockGuide>());
    }
};

TEST_F(GuideTest, TheLockOnTheEditorButtonOpensTheGuideWithTheUnlockText) {
    ASSERT_TRUE(Shown(kLock));
    H().Tap(kLock);
    ASSERT_TRUE(Shown(kGuide));
    EXPECT_TRUE(Backkey().Contains(OfClose()));
    const auto& text = *H().Node(std::string(kGuide) + "/Text").GetComponent<engine::Label>();
    EXPECT_EQ(text.Text(), UnlockText());

    H().Tap(std::string(kGuide) + "/CloseButton");
    EXPECT_FALSE(Shown(kGuide));
    EXPECT_FALSE(Backkey().Contains(OfClose()));
}

TEST_F(GuideTest, TheBackKeyClosesTheGuideWithAClick) {
    H().Tap(kLock);
    // Read after the tap on the lock, so only the closing click is counted.
    const int clicks = Clicks();
    H().BackKey();
    EXPECT_FALSE(Shown(kGuide));
    EXPECT_EQ(Clicks(), clicks + 1);
    // The entry left is the quit confirmation; a second one would be a guide that closed without
    // taking its own away.
    EXPECT_EQ(Backkey().Count(), 1U);
}

TEST_F(GuideTest, AnUnlockedEditorHasNoLockToTap) {
    User().SetBestScore(HardData::unlockMyBurgerScore);
    Lobby()->RefreshView();
    EXPECT_FALSE(Shown(kLock));
}

}  // namespace
}  // namespace bunstack::lobby_test
