/*
 * Checks the result screen from the moment a game ends until the player leaves it: score and
 * record, coins, video offer, rating prompt, badges, character and buttons. A test usually
 * prepares the user data and the offer timer, calls EndGame, and then reads the live screen, the
 * popup and the scripted doubles. Order matters, because the screen reflects the state it finds
 * when it opens. Tests that loop over cases reuse one booted game, so each case sets again
 * whatever an earlier one may have changed.
 */
#include "results/scene_game_over.hpp"

#include "characters/character_animation_helper.hpp"
#include "core/text_keys.hpp"
#include "data/hard_data.hpp"
#include "engine/platform.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "game_over_fixture.hpp"
#include "menus/language_manager.hpp"
#include "results/celebration.hpp"
#include "results/frame_color_label.hpp"
#include "services/ads_manager.hpp"
#include "services/main_ads_helper.hpp"
#include "services/rate_manager.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace bunstack::game_over_test {
namespace {

const Burger kLastBurger = {
    {FOOD_TYPE::Bottom, 1}, {FOOD_TYPE::Meat, 2}, {FOOD_TYPE::Cheese, 0}, {FOOD_TYPE::Top, 1}};

// Asks whether the colour effect on the label's node is enabled, not which colour shows now, so
// the answer does not depend on the phase of the blink.
bool Blinking(const engine::Ref<engine::Label>& label) {
    return label->GetNode().GetComponent<FrameColor_Label>()->Enabled();
}

// The contrast of two opaque colours as the readability guidelines reckon it.
float Contrast(engine::Color a, engine::Color b) {
    const auto luminance = [](engine::Color c) {
        const auto linear = [](float v) {
            // Colour channels are stored gamma-encoded, so they are made linear before weighting;
            // very dark values use the straight part of the curve.
            return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a);
    const float lb = luminance(b);
    // The lighter colour always goes on top, so argument order does not matter. The result runs
    // from 1 for equal colours to 21 for black on white, where 1.05 is divided by 0.05.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// The fill of the results panel the best score is written on.
constexpr engine::Color kResultsPanel = engine::Color::Hex(0xFFF8EA);

// Relies on the number's label being the first child of the bar; reordering the bar's children
// breaks this helper.
std::string CoinTotal(const engine::Ref<engine::Node>& bar) {
    return bar->Children().front()->GetComponent<engine::Label>()->Text();
}

TEST_F(GameOverTest, OpeningTheScreenTakesTheBackKeyAndTheBackdropAndGivesThemBack) {
    const std::size_t handlers = Backkey().Count();
    EndGame(6);
    EXPECT_EQ(Gm().mode, PlayMode::GameOver);
    EXPECT_TRUE(IsLoaded(CatalogNameOf(SceneName::BurgerDrops)));
    EXPECT_TRUE(Backkey().Contains(Callback::Of<&Scene_GameOver::OnClick_Home>(&Over())));
    EXPECT_EQ(Backkey().Count(), handlers + 1);  // over the quit confirmation

    // Only the node is switched off here, not the scene unloaded, so Over() stays usable for the
    // checks below.
    H().Node(kScreen).SetActive(false);
    H().StepFrames(2);
    EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::BurgerDrops)));
    EXPECT_FALSE(Backkey().Contains(Callback::Of<&Scene_GameOver::OnClick_Home>(&Over())));
}

// A playScore of 26 gives 25, which beats 20. That one comparison drives the saved best, the
// stamp, the blink, the stored burger and the leaderboard report.
TEST_F(GameOverTest, ANewRecordBlinksAndKeepsTheLastFinishedBurgerAsTheBest) {
    User().SetBestScore(20);
    EndGame(26, kLastBurger);
    EXPECT_EQ(Over().Score(), 25);
    EXPECT_EQ(Over()._score->Text(), "25");
    EXPECT_EQ(User().bestScore(), 25);
    EXPECT_EQ(Over()._bestScore->Text(), "25");
    EXPECT_TRUE(Shown(Over()._bestNew));
    EXPECT_TRUE(Blinking(Over()._best));
    EXPECT_TRUE(Blinking(Over()._bestScore));
    // Both colours of the blink stay readable on the panel.
    for (const engine::Ref<engine::Label>& label : {Over()._best, Over()._bestScore}) {
        const auto& blink = *label->GetNode().GetComponent<FrameColor_Label>();
        EXPECT_GE(Contrast(blink.from, kResultsPanel), 4.5f);
        EXPECT_GE(Contrast(blink.to, kResultsPanel), 4.5f);
    }

    const ReplayBurger& best = User().replayBestBurger();
    // The stored stage is the finished score of 25, not the raw playScore of 26.
    EXPECT_EQ(best.stage, 25);
    EXPECT_EQ(best.burgerInfo, kLastBurger);
    EXPECT_EQ(best.character, User().nowCharacter());
    EXPECT_FALSE(best.isReplayed);
    EXPECT_TRUE(Shown(Over()._newMenu));  // the new best burger is waiting to be watched

    // The new best went to the leaderboard, the food book was checked.
    bool reportedBest = false;
    // Looks through every score report instead of the last one, since the order of reports is not
    // part of what is tested.
    for (const auto& call : doubles.services->Reports(platform::ScriptedGameServices::Kind::Score))
        reportedBest = reportedBest || call.value == 25;
    EXPECT_TRUE(reportedBest);
}

// The record's stamp rings its word in every language, also when the
// language changes while it shows.
TEST_F(GameOverTest, TheRecordStampRingsItsWordWhateverTheLanguage) {
    User().SetBestScore(20);
    EndGame(26, kLastBurger);
    const Celebration& stamp = *Over()._bestNew->GetComponent<Celebration>();
    // The ring takes its size from the word plus padding on both sides. Its width has a lower
    // limit for short words, while its height has none. The word is added to each failure so the
    // language at fault can be seen.
    const auto expectRinged = [&] {
        const engine::Vec2 word = stamp._word->NaturalSize();
        const engine::Vec2 ring = stamp._ring->Size();
        EXPECT_FLOAT_EQ(ring.x, std::max(stamp._ringMinWidth, word.x + 2.0f * stamp._ringPadding.x))
            << stamp._word->Text();
        EXPECT_FLOAT_EQ(ring.y, word.y + 2.0f * stamp._ringPadding.y) << stamp._word->Text();
    };
    expectRinged();
    const std::string english = stamp._word->Text();
    LanguageManager::instance()->SetLanguage("Korean");
    // The ring is measured again after a frame, which gives the new word time to be laid out.
    H().StepFrames(1);
    // Makes sure the word really changed; otherwise the second ring check would only repeat the
    // first.
    EXPECT_NE(stamp._word->Text(), english);
    expectRinged();
}

// A record must be strictly higher than the best. The cases score 0 against 0, 12 against 12 and 4
// against 12, and none of them counts.
TEST_F(GameOverTest, NoRecordLeavesTheBestAndItsBurgerAlone) {
    struct Case {
        const char* what;
        int best;
        int playScore;
    };
    for (const Case c : {Case{"first burger unfinished", 0, 1}, Case{"equal to the best", 12, 13},
                         Case{"below the best", 12, 5}}) {
        SCOPED_TRACE(c.what);
        User().SetBestScore(c.best);
        // A copy, not a reference, so that it still holds the old burger after EndGame.
        const ReplayBurger before = User().replayBestBurger();
        EndGame(c.playScore, kLastBurger);
        EXPECT_EQ(User().bestScore(), c.best);
        EXPECT_EQ(Over()._bestScore->Text(), std::to_string(c.best));
        EXPECT_EQ(Over()._score->Text(), std::to_string(c.playScore - 1));
        EXPECT_FALSE(Shown(Over()._bestNew));
        EXPECT_FALSE(Blinking(Over()._best));
        EXPECT_FALSE(Blinking(Over()._bestScore));
        EXPECT_EQ(User().replayBestBurger().stage, before.stage);
        EXPECT_EQ(User().replayBestBurger().burgerInfo, before.burgerInfo);
    }
}

// Both labels are placed by their left edges, so the pair starts at minus half its full width.
// With widths of 60 and 30 and a gap of 10, the caption would sit at -50, the number at 20, and
// the pair would end at 50.
TEST_F(GameOverTest, TheBestCaptionAndNumberAreCentredAsAPair) {
    User().SetBestScore(140);
    EndGame(3);
    const engine::Label& best = *Over()._best;
    const engine::Label& number = *Over()._bestScore;
    const float w1 = best.Size().x;
    const float w2 = number.Size().x;
    // Without these two checks, labels that were never measured could satisfy the sums below with
    // zero widths.
    ASSERT_GT(w1, 0.0f);
    ASSERT_GT(w2, 0.0f);
    const float left = best.GetNode().position.x;
    EXPECT_FLOAT_EQ(number.GetNode().position.x, left + w1 + Scene_GameOver::BEST_GAP);
    // Centred: the pair's right edge mirrors its left edge.
    EXPECT_FLOAT_EQ(number.GetNode().position.x + w2, -left);
}

TEST_F(GameOverTest, TheCoinTotalGoesOnTheBarThatMatchesTheVideoOffer) {
    struct Case {
        const char* what;
        int playScore;
        bool offerReady;
        std::string total;
    };
    for (const Case& c : {Case{"score 30, no offer", 31, false, "50"}, Case{"score 0", 1, false, "0"},
                          Case{"score 30, offer ready", 31, true, "50"}}) {
        SCOPED_TRACE(c.what);
        // The offer depends on this timer having passed adsCoinTimer, and the screen reads it
        // while opening, so it is set before EndGame. Both values are written because the loop
        // keeps the same game.
        Gm().SetDropAdsTimer(c.offerReady ? GM::adsCoinTimer + 1.0f : 0.0f);
        EndGame(c.playScore);
        EXPECT_EQ(Shown(Over()._getCoinBar), !c.offerReady);
        EXPECT_EQ(Shown(Over()._getCoinAdsBar), c.offerReady);
        EXPECT_EQ(Shown(Over()._adsButton), c.offerReady);
        EXPECT_FALSE(Shown(Over()._getCoinRateBar));
        EXPECT_EQ(CoinTotal(c.offerReady ? Over()._getCoinAdsBar : Over()._getCoinBar), c.total);
    }
}

// Follows the whole offer: the button opens a popup, its OK starts the video, and only a finished
// video pays. The coins are paid on top of the game's own total, which must not change on the bar.
TEST_F(GameOverTest, AWatchedVideoPaysTheCoinsAndRestartsTheOfferWait) {
    Gm().SetDropAdsTimer(GM::adsCoinTimer + 1.0f);
    EndGame(31);
    // Taken after the game has ended, so the difference below is the video's reward alone.
    const int coins = User().coin();
    H().Tap(kAds);
    ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextWithOkButton));
    EXPECT_EQ(Popup()._labelTextWithOkButton->Text(),
              Texts().Format(text_keys::kCommentAdsPlay, HardData::getAdsCoin()));

    Popup().OnClick_OpenWithOkButton();
    H().StepFrames(2);
    platform::ScriptedRewardedAd* rewarded = doubles.primary->Rewarded();
    ASSERT_NE(rewarded, nullptr);
    ASSERT_TRUE(rewarded->onScreen);
    EXPECT_EQ(User().coin(), coins);  // nothing before the reward
    rewarded->Finish(true);
    H().StepSeconds(0.5f);

    EXPECT_EQ(User().coin(), coins + HardData::getAdsCoin());
    // The timer began again from zero and half a second has passed since, so it is small but need
    // not be exactly 0.
    EXPECT_LT(Gm().dropAdsTimer(), 1.0f);
    EXPECT_FALSE(Shown(kAds));
    ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextOnly));
    EXPECT_EQ(Popup()._labelTextOnly->Text(),
              Texts().Format(text_keys::kCommentAdsReward, HardData::getAdsCoin()));
    EXPECT_EQ(CoinTotal(Over()._getCoinAdsBar), "50");  // the game's total stays as it was
}

// The offline case has to come first: the other one leaves both networks without a video, and
// nothing here gives them one back.
TEST_F(GameOverTest, WithoutAVideoTheOfferTurnsIntoTheNoAdsMessage) {
    struct Case {
        const char* what;
        bool offline;
    };
    for (const Case c : {Case{"offline", true}, Case{"no network has a video", false}}) {
        SCOPED_TRACE(c.what);
        Gm().SetDropAdsTimer(GM::adsCoinTimer + 1.0f);
        EndGame(4);
        // Set in both cases, because the second has to bring back the connection the first one
        // cut.
        H().Platform().SetReachable(!c.offline);
        if (!c.offline) {
            // A video may already be loaded, so turning off the fill is not enough; a new request
            // has to replace it with nothing. The second network is emptied too, or it could step
            // in.
            doubles.primary->Script().fill = false;
            AdsManager::instance()->mainAds->CreateAndLoadRewardedAd();  // comes back empty
            doubles.video->ready = false;
        }
        const int coins = User().coin();
        H().Tap(kAds);
        Popup().OnClick_OpenWithOkButton();
        H().StepFrames(2);
        ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextOnly));
        EXPECT_FALSE(Popup().IsShown(POPUP_TYPE::TextWithOkButton));
        EXPECT_EQ(Popup()._labelTextOnly->Text(), Texts().Get(text_keys::kCommentNoAds));
        EXPECT_EQ(User().coin(), coins);
        // No video was watched, so the offer is not used up and can be tried again.
        EXPECT_TRUE(Shown(kAds));
        // The popup would otherwise stay open into the next case.
        Popup().OnClose();
    }
}

TEST_F(GameOverTest, DecliningTheVideoOfferOnlyClosesIt) {
    Gm().SetDropAdsTimer(GM::adsCoinTimer + 1.0f);
    EndGame(4);
    Over().OnClick_Ads();
    Popup().OnClick_Close();  // completes the typing
    Popup().OnClick_Close();
    H().StepFrames(2);
    EXPECT_FALSE(Popup().IsShown(POPUP_TYPE::TextWithOkButton));
    // The rewarded ad may not exist at all, which is as good as not being on screen, so the
    // pointer is tested first.
    EXPECT_FALSE(doubles.primary->Rewarded() && doubles.primary->Rewarded()->onScreen);
    EXPECT_TRUE(Shown(kAds));
}

// The two prompts take turns: the first ending shows an advert and no rating popup, the second a
// rating popup and no advert. The count read from RateManager goes from 1 to 2 between them.
TEST_F(GameOverTest, TheSecondGameOverAsksForARatingAndTheFirstShowsAnInterstitial) {
    const int shows = InterstitialShows();
    EndGame(3);
    H().StepFrames(2);
    EXPECT_EQ(RateManager::rateCount(), 1);
    EXPECT_EQ(InterstitialShows(), shows + 1);
    H().StepSeconds(1.0f);
    EXPECT_FALSE(Popup().IsShown(POPUP_TYPE::TextWithOkButton));

    EndGame(3);
    EXPECT_EQ(RateManager::rateCount(), 2);
    // This step and the next bracket the wait: the popup must still be missing 0.1 seconds before
    // it and be there 0.1 seconds after it.
    H().StepSeconds(Scene_GameOver::RATE_POPUP_WAIT - 0.1f);
    EXPECT_FALSE(Popup().IsShown(POPUP_TYPE::TextWithOkButton));
    H().StepSeconds(0.2f);
    ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextWithOkButton));
    EXPECT_EQ(Popup()._labelTextWithOkButton->Text(), Texts().Get(text_keys::kCommentRate));
    EXPECT_EQ(InterstitialShows(), shows + 1);  // no advert over the prompt

    Popup().OnClick_OpenWithOkButton();
    EXPECT_TRUE(RateManager::isRated());
    EXPECT_EQ(H().Platform().OpenedLinks().size(), 1U);
    // The thanks come after the same wait as the prompt, not at once when the store link opens.
    H().StepSeconds(Scene_GameOver::RATE_POPUP_WAIT + 0.1f);
    ASSERT_TRUE(Popup().IsShown(POPUP_TYPE::TextOnly));
    EXPECT_EQ(Popup()._labelTextOnly->Text(), Texts().Get(text_keys::kCommentRated));
}

TEST_F(GameOverTest, TheRateButtonOpensTheStorePageAndGoesAndTheRowClosesUp) {
    EndGame(3);
    // The distance between neighbours in the full row, measured before the rate button goes. With
    // 100 between them, home would move from -100 to -50 and characters from 0 to 50.
    const float apart = H().Node(kCharacterButton).position.x - H().Node(kHome).position.x;
    EXPECT_FLOAT_EQ(H().Node(kCharacterButton).position.x, 0.0f);  // the middle of three
    const int clicks = Clicks();
    H().Tap(kRate);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_TRUE(RateManager::isRated());
    EXPECT_EQ(H().Platform().OpenedLinks().size(), 1U);
    EXPECT_FALSE(Shown(kRate));

    // The two left are centred, as far apart as before.
    H().StepFrames(1);
    EXPECT_FLOAT_EQ(H().Node(kHome).position.x, -apart / 2);
    EXPECT_FLOAT_EQ(H().Node(kCharacterButton).position.x, apart / 2);
}

TEST_F(GameOverTest, TheButtonsAndTheBackKeyLeaveForTheirScreens) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture the test and get the harness
        // passed in.
        void (*act)(test::Harness&);
        SceneName opens;
        PlayMode mode;
    };
    const Case cases[] = {
        {"home", [](test::Harness& h) { h.Tap(kHome); }, SceneName::Main, PlayMode::Main},
        {"back key", [](test::Harness& h) { h.BackKey(); }, SceneName::Main, PlayMode::Main},
        {"play", [](test::Harness& h) { h.Tap(kPlay); }, SceneName::Play, PlayMode::Play},
        {"characters", [](test::Harness& h) { h.Tap(kCharacterButton); }, SceneName::Character,
         PlayMode::Character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case leaves for another menu, so the game over screen is loaded afresh every time
        // round.
        EndGame(3);
        H().StepSeconds(0.1f);
        const int clicks = Clicks();
        c.act(H());
        EXPECT_EQ(Clicks(), clicks + 1);
        // The target menu is known at once, but the play mode and the unloading of the old scene
        // are checked after a few more frames.
        EXPECT_EQ(Flow().NowMenu(), c.opens);
        H().StepFrames(3);
        EXPECT_EQ(Gm().mode, c.mode);
        EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::GameOver)));
    }
}

// The win needs a score of maxScore itself. Because the score is one below playScore, a playScore
// of maxScore still loses and maxScore + 1 is the first to win.
TEST_F(GameOverTest, TheCharacterWinsOnlyFromTheTopScoreAndIsMarkedPlayed) {
    constexpr int kSummoned = 3;
    User().SetChUnlock(kSummoned);
    User().SetNowCharacter(kSummoned);
    ASSERT_FALSE(User().IsChPlayed(kSummoned));
    struct Case {
        int playScore;
        CHARACTER_ANIMATION_STATUS status;
    };
    for (const Case c : {Case{5, CHARACTER_ANIMATION_STATUS::lose},
                         Case{HardData::maxScore, CHARACTER_ANIMATION_STATUS::lose},
                         Case{HardData::maxScore + 1, CHARACTER_ANIMATION_STATUS::win}}) {
        SCOPED_TRACE(c.playScore);
        EndGame(c.playScore);
        EXPECT_EQ(Over()._character->_status, c.status);
        EXPECT_EQ(Over()._character->CharacterIndex(), kSummoned);
        EXPECT_TRUE(User().IsChPlayed(kSummoned));
    }
}

TEST_F(GameOverTest, TheBadgesFollowTheCoinsAndTheUnseenMenuContent) {
    // The ending scores 1, far below 50, so no record can light the menu badge by itself.
    User().SetBestScore(50);  // no new best burger to watch
    // One coin short of the price, to test the limit from below; the exact price is tested further
    // down.
    User().SetCoin(HardData::gotchaCoin() - 1);
    User().replayBestBurger().isReplayed = true;
    User().SetNew_FoodBook(false);
    User().SetNew_MyBurger(false);
    EndGame(2);
    EXPECT_FALSE(Shown(Over()._newCharacter));
    EXPECT_FALSE(Shown(Over()._newMenu));

    User().SetCoin(HardData::gotchaCoin());
    // The other two causes of the menu badge stay off, so one unseen item is shown to be enough.
    User().SetNew_FoodBook(true);
    EndGame(2);
    EXPECT_TRUE(Shown(Over()._newCharacter));
    EXPECT_TRUE(Shown(Over()._newMenu));
}

TEST_F(GameOverTest, TheScreenOpenedWithoutTheBootSceneStartsOverFromIt) {
    // The booted game goes first, then the registered instances, and only then is a new harness
    // built, so the screen finds nothing left over from SetUp.
    harness.reset();
    InstanceRegistry::ResetAll();
    harness = std::make_unique<test::Harness>(
        [this](engine::SceneCatalog& catalog) { RegisterGame(catalog, doubles); }, settings);
    // Starts directly in the game over scene. The game has to notice that its boot scene never
    // ran, go through it and end in the lobby.
    H().Boot(CatalogNameOf(SceneName::GameOver));
    H().StepFrames(4);
    EXPECT_NE(HardData::instance(), nullptr);
    EXPECT_TRUE(IsLoaded(GameScenes::MAIN));
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);
    EXPECT_FALSE(IsLoaded(CatalogNameOf(SceneName::GameOver)));
}

}  // namespace
}  // namespace bunstack::game_over_test
