// What taps on the backdrop pay: burgers, coins and the advert token's video,
// the floating coin text, and the lobby-coins achievement.

#include "characters/scene_character.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "data/hard_data.hpp"
#include "data/pref_keys.hpp"
#include "data/user_data.hpp"
#include "drops_fixture.hpp"
#include "engine/localization.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "menus/scene_main.hpp"
#include "platform/ads/scripted_rewarded_ad.hpp"
#include "services/ads_manager.hpp"
#include "services/main_ads_helper.hpp"

#include <string>
#include <vector>

namespace bunstack::drops_test {
namespace {

// Two tests send a tap through the screen with H().Tap, after queueing floats that fix the drop's
// path. The others call the OnClick handlers directly with the node, so for them it does not
// matter where a random drop has got to.
class DropTapsTest : public DropsTest {
protected:
    engine::Label& CoinText() { return *Drops()._coinText; }
    // Looks at the size tween alone, so text that is rising or fading without a change of size
    // counts as not popping.
    bool Popping() { return CoinText().GetNode().GetComponent<engine::TweenScale>()->IsPlaying(); }
    std::string LobbyCoins() { return Scene_Main::instance()->_coin->Text(); }
    bool TokenButton() { return Token().GetComponent<engine::Button>()->IsEnabled(); }
    const engine::Localization& Texts() { return H().World().GetServices().GetLocalization(); }
    // A node at rest on the start line has a local position of zero and a position tween that is
    // not playing. The checks are EXPECTs, so a mismatch is reported and the calling test goes on.
    void AtStartLine(const engine::Node& node) {
        EXPECT_FALSE(Falling(node));
        EXPECT_FLOAT_EQ(node.position.x, 0.0f);
        EXPECT_FLOAT_EQ(node.position.y, 0.0f);
    }
    // A falling token, tapped: the video offer is open.
    void TapToken() {
        // The second of falling takes the token off the start line; a token tapped at once would
        // still be at zero, and the later checks that it went back would prove little.
        DropNow(DROP_TYPE::Ads);
        H().StepSeconds(1.0f);
        Drops().OnClick_Ads(Token());
    }
};

TEST_F(DropTapsTest, ACoinPaysOneToThreeCoinsAndGoesBackToTheStartLine) {
    for (const int paid : {1, 2, 3}) {
        SCOPED_TRACE(paid);
        engine::Node& coin = DropNow(DROP_TYPE::Coin);
        H().StepSeconds(1.0f);
        // Taken as a copy before the tap, because the tap puts the coin back at zero and the text
        // has to be compared with where the coin was.
        const engine::Vec3 at = coin.position;
        const int coins = User().coin();
        const int won = Scene_BurgerDrops::cumulativeCoin();
        // Queued after the second of falling. The backdrop hands out drops of its own as time
        // passes, and an int drawn for one of them could otherwise use up the amount.
        H().Random().QueueInt(paid);
        Drops().OnClick_Coin(coin);

        EXPECT_EQ(User().coin(), coins + paid);
        EXPECT_EQ(Scene_BurgerDrops::cumulativeCoin(), won + paid);
        // The tally has to be in the prefs as soon as the tap returns, with no frame stepped in
        // between.
        EXPECT_EQ(H().Prefs().GetInt(PrefKeys::MainCoin().name, 0), won + paid);
        EXPECT_EQ(LobbyCoins(), std::to_string(coins + paid));  // the lobby in front redrew
        EXPECT_EQ(CoinText().Text(), "+" + std::to_string(paid));
        EXPECT_FALSE(Popping());
        AtStartLine(coin);
        // The amount rises 10 units from where the coin was, then fades out.
        H().StepSeconds(1.0f);
        EXPECT_FLOAT_EQ(CoinText().GetNode().position.x, at.x);
        // Both positions are compared without conversion: a coin tapped at y = -200 must leave its
        // text at y = -190.
        EXPECT_FLOAT_EQ(CoinText().GetNode().position.y, at.y + 10.0f);
        EXPECT_FLOAT_EQ(CoinText().GetNode().color.a, 0.0f);
    }
}

TEST_F(DropTapsTest, APaymentRedrawsTheCoinsOfTheScreenInFront) {
    // The character screen runs the backdrop behind it too.
    Flow().LoadMenu(SceneName::Character);
    // The load needs a few frames to finish. The instance is asserted next because the label check
    // below dereferences it.
    H().StepFrames(4);
    ASSERT_NE(Scene_Character::instance(), nullptr);
    ASSERT_EQ(Gm().mode, PlayMode::Character);
    H().Random().QueueInt(2);
    Drops().OnClick_Coin(DropNow(DROP_TYPE::Coin));
    EXPECT_EQ(Scene_Character::instance()->_coin->Text(), std::to_string(User().coin()));

    // Beside the game over screen nothing in front shows the coins.
    Gm().playScore = 3;
    // No round was played here, so score and mode are set by hand. The assert after the load then
    // shows that the mode has moved from Play to GameOver.
    Gm().mode = PlayMode::Play;
    Flow().LoadMenu(SceneName::GameOver);
    H().StepFrames(4);
    ASSERT_EQ(Gm().mode, PlayMode::GameOver);
    const int coins = User().coin();
    H().Random().QueueInt(3);
    // With no coin label to redraw, the payment must still reach the player's balance.
    Drops().OnClick_Coin(DropNow(DROP_TYPE::Coin));
    EXPECT_EQ(User().coin(), coins + 3);
}

TEST_F(DropTapsTest, AFallingCoinTakesATapOnTheScreen) {
    // Straight down the right edge of the lobby, where no button covers it.
    for (const float x : {150.0f, 150.0f, 8.0f, 0.0f}) H().Random().QueueFloat(x);  // x1, x2, fall, turn
    engine::Node& coin = DropNow(DROP_TYPE::Coin);
    H().StepSeconds(2.5f);
    const int coins = User().coin();
    H().Tap(std::string(kLine) + "/" + coin.Name());
    // No amount is queued, so the payment is random: a player with 10 coins may end with 11, 12 or
    // 13.
    EXPECT_GE(User().coin(), coins + 1);
    EXPECT_LE(User().coin(), coins + 3);
    AtStartLine(coin);
}

TEST_F(DropTapsTest, ABurgerTapWinsACoinOnOneFaceInFiveAndSaysBoomOtherwise) {
    struct Case {
        int face;
        int paid;
        std::string text;
    };
    // Face 4 wins. Its neighbours 3 and 5 must both lose, so a win rule written as "4 or more" or
    // "4 or less" would fail here as well as one that is off by one.
    for (const Case& c : {Case{4, 1, "+1"}, Case{1, 0, "BOOM"}, Case{3, 0, "BOOM"}, Case{5, 0, "BOOM"}}) {
        SCOPED_TRACE(c.face);
        engine::Node& burger = DropNow(DROP_TYPE::Default);
        H().StepSeconds(0.5f);
        // The list is made before the tap because the tap empties the burger. The raw pointers are
        // followed again below, which relies on the layers being moved to another parent and not
        // destroyed.
        std::vector<engine::Node*> layers;
        for (const auto& layer : burger.Children()) layers.push_back(layer.get());
        const int coins = User().coin();
        const int won = Scene_BurgerDrops::cumulativeCoin();
        // The face is queued last, so ints drawn by the drop or during the half second cannot take
        // it.
        H().Random().QueueInt(c.face);
        Drops().OnClick_Burger(burger);

        EXPECT_EQ(User().coin(), coins + c.paid);
        EXPECT_EQ(Scene_BurgerDrops::cumulativeCoin(), won + c.paid);
        EXPECT_EQ(CoinText().Text(), c.text);
        EXPECT_EQ(Popping(), c.paid == 0);  // only BOOM pops
        // On its own face: a blast for BOOM, a golden pop for a coin.
        EXPECT_EQ(Drops()._coinFace->SpriteName(),
                  c.paid == 0 ? ui_sprites::kBoomFace : ui_sprites::kCoinFace);
        // As a child of the text's node, the face moves along with the text.
        EXPECT_EQ(Drops()._coinFace->GetNode().Parent(), &CoinText().GetNode());
        AtStartLine(burger);
        // Its layers are back on the drop line.
        EXPECT_TRUE(burger.Children().empty());
        for (const engine::Node* layer : layers) EXPECT_EQ(layer->Parent(), &Line());
        // The burger goes back to a pool and will be handed out again, so a turn or size left over
        // from this fall could show in the next one.
        EXPECT_FLOAT_EQ(burger.rotation, 0.0f);
        EXPECT_FLOAT_EQ(burger.scale.x, 1.0f);
    }
}

TEST_F(DropTapsTest, ABurgerTakesATapOnAnyOfItsLayers) {
    // A burger draws a scale between x2 and the fall, which a coin does not. With the coin's four
    // numbers, 150, 150, 8, 0, the 8 would be taken as the scale.
    for (const float x : {150.0f, 150.0f, 1.0f, 8.0f, 0.0f})
        H().Random().QueueFloat(x);  // x1, x2, scale, fall, turn
    engine::Node& burger = DropNow(DROP_TYPE::Default);
    H().StepSeconds(2.5f);
    // Calling back() on an empty list of children is undefined, so the test has to stop here if
    // the burger has no layers.
    ASSERT_FALSE(burger.Children().empty());
    const std::string top = std::string(kLine) + "/" + burger.Name() + "/" + burger.Children().back()->Name();
    H().Random().QueueInt(Scene_BurgerDrops::BURGER_WIN_FACE);
    const int coins = User().coin();
    H().Tap(top);
    EXPECT_EQ(User().coin(), coins + 1);
    EXPECT_TRUE(burger.Children().empty());
}

TEST_F(DropTapsTest, TheLobbyCoinsAchievementIsReportedOnceTapsReach100) {
    struct Case {
        int before;
        int paid;
        bool reported;
    };
    // 98 + 1 = 99 stays below the goal, 99 + 1 = 100 meets it exactly, and 97 + 3 = 100 gets there
    // from further away in one tap.
    for (const Case c : {Case{98, 1, false}, Case{99, 1, true}, Case{97, 3, true}}) {
        SCOPED_TRACE(c.before);
        // Clears the mark that the achievement was reported. The second case sets it, and without
        // this line the third would reach 100 and report nothing.
        H().Prefs().SetInt("Achiv1", 0);
        Scene_BurgerDrops::SetCumulativeCoin(c.before);
        const int reports = LobbyCoinReports();
        H().Random().QueueInt(c.paid);
        Drops().OnClick_Coin(DropNow(DROP_TYPE::Coin));
        EXPECT_EQ(LobbyCoinReports(), reports + (c.reported ? 1 : 0));
    }
    // Once reported it stays reported.
    const int reports = LobbyCoinReports();
    // The mark is left set this time and the tally goes from 100 to 101, so being past the goal is
    // not enough for a second report.
    H().Random().QueueInt(1);
    Drops().OnClick_Coin(DropNow(DROP_TYPE::Coin));
    EXPECT_EQ(LobbyCoinReports(), reports);
}

TEST_F(DropTapsTest, TappingTheTokenHoldsItAndOffersAVideoAndClosingLetsItGo) {
    TapToken();
    const engine::Vec3 held = Token().position;
    EXPECT_FALSE(Falling(Token()));
    // With its button off, the token takes no second tap while the offer is open.
    EXPECT_FALSE(TokenButton());
    ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextWithOkButton));
    EXPECT_EQ(Popup()._labelTextWithOkButton->Text(), Texts().Format(text_keys::kCommentAdsPlay, 100));
    H().StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Token().position.y, held.y);  // it waits in the air

    Popup().OnClick_Close();  // completes the typing
    Popup().OnClick_Close();
    EXPECT_FALSE(Popup().IsShown(POPUP_TYPE::TextWithOkButton));
    AtStartLine(Token());
    EXPECT_TRUE(TokenButton());
}

TEST_F(DropTapsTest, AWatchedVideoPays100CoinsThatDoNotCountAsLobbyCoins) {
    // Far above the limit of 1 checked at the end, so that check can pass only if the payment
    // restarts the timer.
    Gm().SetDropAdsTimer(150.0f);
    TapToken();
    const int coins = User().coin();
    const int won = Scene_BurgerDrops::cumulativeCoin();
    const int reports = LobbyCoinReports();
    Popup().OnClick_OpenWithOkButton();
    // The video comes up some frames after the answer, and the pointer is asserted before use
    // because there may be no rewarded ad yet.
    H().StepFrames(2);
    platform::ScriptedRewardedAd* rewarded = doubles.primary->Rewarded();
    ASSERT_NE(rewarded, nullptr);
    ASSERT_TRUE(rewarded->onScreen);
    EXPECT_TRUE(Popup().IsShown(POPUP_TYPE::TextWithOkButton));  // until the reward comes
    EXPECT_EQ(User().coin(), coins);
    // Passing true ends the video with its reward earned. The coins are unchanged up to here, and
    // the half second gives the result time to arrive.
    rewarded->Finish(true);
    H().StepSeconds(0.5f);

    // The balance follows HardData, while the texts below are checked against a literal 100.
    // Changing the reward to 50 would mean changing those checks too.
    EXPECT_EQ(User().coin(), coins + HardData::getAdsCoin());
    EXPECT_EQ(LobbyCoins(), std::to_string(coins + HardData::getAdsCoin()));
    EXPECT_EQ(Scene_BurgerDrops::cumulativeCoin(), won);
    EXPECT_EQ(LobbyCoinReports(), reports);
    EXPECT_LT(Gm().dropAdsTimer(), 1.0f);  // the offer's wait starts over
    EXPECT_EQ(CoinText().Text(), "+100");
    AtStartLine(Token());
    EXPECT_TRUE(TokenButton());
    ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextOnly));
    EXPECT_EQ(Popup()._labelTextOnly->Text(), Texts().Format(text_keys::kCommentAdsReward, 100));
}

TEST_F(DropTapsTest, WithoutAVideoTheTokenGoesBackAndNoAdsIsShown) {
    struct Case {
        const char* what;
        bool offline;
    };
    for (const Case c : {Case{"offline", true}, Case{"no network has a video", false}}) {
        SCOPED_TRACE(c.what);
        // Set on both passes: the first leaves the platform offline, and the second must be online
        // again so that the missing video is the sole reason for the answer.
        H().Platform().SetReachable(!c.offline);
        if (!c.offline) {
            // Refusing to fill affects loads from now on, so a new load is forced to replace a
            // video that may already be waiting. The second network is emptied as well, or it
            // could supply one.
            doubles.primary->Script().fill = false;
            AdsManager::instance()->mainAds->CreateAndLoadRewardedAd();  // comes back empty
            doubles.video->ready = false;
        }
        TapToken();
        const int coins = User().coin();
        Popup().OnClick_OpenWithOkButton();
        H().StepFrames(2);
        EXPECT_FALSE(Popup().IsShown(POPUP_TYPE::TextWithOkButton));
        ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextOnly));
        EXPECT_EQ(Popup()._labelTextOnly->Text(), Texts().Get(text_keys::kCommentNoAds));
        EXPECT_EQ(User().coin(), coins);
        AtStartLine(Token());
        EXPECT_TRUE(TokenButton());
        // Closes the message for the next pass. OnClick_Close would not do in one call, as the
        // first one may just complete the typing.
        Popup().OnClose();
    }
}

}  // namespace
}  // namespace bunstack::drops_test
