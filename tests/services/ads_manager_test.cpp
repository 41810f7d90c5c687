/*
 * Checks how a rewarded video is chosen between two ad networks and how its reward reaches the
 * caller. PlayVideoAd answers at once with a result, asking the primary network first and the
 * second one only if the primary has no loaded ad. The reward comes later: the network's event
 * sets isRewardPlayed, and the WAIT_REWARD_CALL sequence polls that flag and runs the handler from
 * the frame loop. Both networks are scripted doubles, so their loads and endings are decided by
 * the test. Scripted loading must be set before Boot when the first load is to obey it.
 */
#include "services/ads_manager.hpp"

#include "services/main_ads_helper.hpp"
#include "services_test.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bunstack {
namespace {

using Result = AdsManager::VideoAdsResult;
using platform::ShowResult;

class AdsManagerTest : public testing::ServicesTest {
protected:
    // A reward handler that counts its calls and notes the game time of each.
    Callback Handler(std::vector<float>& calls) {
        // The handler holds a reference to the vector, so the vector has to live until the last
        // frame in which a reward could still be paid.
        return Callback::FromFunction([this, &calls] { calls.push_back(harness->World().Time()); });
    }
    Result Play(std::vector<float>& calls) { return Ads().PlayVideoAd(Handler(calls)); }
};

TEST_F(AdsManagerTest, OfflineFailsBeforeAnyNetworkIsAsked) {
    Boot();
    // Connectivity is cut after Boot, so the failure comes from a check made at the time of the
    // request.
    harness->Platform().SetReachable(false);
    std::vector<float> calls;
    EXPECT_EQ(Play(calls), Result::Fail_NoInternet);
    EXPECT_EQ(primary->Rewarded()->loadedAsked, 0);
    EXPECT_EQ(primary->Rewarded()->shows, 0);
    EXPECT_TRUE(video->readyAsked.empty());
    // An offline request leaves no wait behind, unlike one that fails for lack of a movie.
    EXPECT_FALSE(Ads().IsSequenceRunning(AdsManager::WAIT_REWARD_CALL));
}

TEST_F(AdsManagerTest, ALoadedPrimaryAdIsShownAndTheSecondNetworkIsNotAsked) {
    Boot();
    std::vector<float> calls;
    EXPECT_EQ(Play(calls), Result::Success);
    EXPECT_EQ(primary->Rewarded()->shows, 1);
    EXPECT_TRUE(video->readyAsked.empty());
    EXPECT_TRUE(video->shown.empty());
}

TEST_F(AdsManagerTest, APrimaryAdStillLoadingIsRestartedAndTheSecondNetworkTried) {
    struct Case {
        bool videoReady;
        Result expected;
    };
    for (const Case& c : {Case{true, Result::Success}, Case{false, Result::Fail_NoMovie}}) {
        SCOPED_TRACE(c.videoReady ? "video ready" : "no video");
        // Starting over for each case keeps the counts and the ad of the previous one out of the
        // checks.
        Restart();
        // Held loads never complete, so the primary ad is still pending when the request comes.
        primary->Script().holdLoads = true;
        Boot();
        video->ready = c.videoReady;
        // Taken after Boot, so ads created while starting up are not counted as the restart.
        const int created = primary->rewardedCreated;
        std::vector<float> calls;
        EXPECT_EQ(Play(calls), c.expected);
        // The load under way is abandoned for a fresh one.
        EXPECT_EQ(primary->rewardedCreated, created + 1);
        EXPECT_TRUE(primary->Rewarded()->loadPending);
        // One question, for this one placement, is expected whether or not the second network has
        // a video; only the showing depends on its answer.
        EXPECT_EQ(video->readyAsked, std::vector<std::string>{"rewardedVideo"});
        EXPECT_EQ(video->shown.size(), c.videoReady ? 1u : 0u);
    }
}

TEST_F(AdsManagerTest, TheRewardHandlerRunsOnceInTheFrameLoopWithinATenthOfASecond) {
    struct Case {
        const char* name;
        bool primaryLoaded;
    };
    for (const Case& c : {Case{"primary network", true}, Case{"second network", false}}) {
        SCOPED_TRACE(c.name);
        Restart();
        // Without a fill the primary has nothing to show, which sends the request to the second
        // network.
        primary->Script().fill = c.primaryLoaded;
        Boot();
        std::vector<float> calls;
        ASSERT_EQ(Play(calls), Result::Success);
        harness->StepSeconds(0.37f);  // somewhere between two polls

        const float rewardedAt = harness->World().Time();
        if (c.primaryLoaded) {
            primary->Rewarded()->Finish(true);
        } else {
            video->Finish(ShowResult::Finished);
        }
        // The network's event only raises the flag.
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(Ads().isRewardPlayed);

        harness->StepSeconds(1.0f);
        ASSERT_EQ(calls.size(), 1u);
        // Strictly later: the handler must not run at the same game time as the network's event.
        EXPECT_GT(calls[0], rewardedAt);
        // In the worst case the event comes just after a poll, so a whole interval passes, and the
        // sequence resumes only on a frame, which adds up to one more. The last term absorbs float
        // rounding.
        EXPECT_LE(calls[0] - rewardedAt,
                  AdsManager::REWARD_POLL_SECONDS + test::Harness::kFrameSeconds + 1e-4f);
        EXPECT_FALSE(Ads().IsSequenceRunning(AdsManager::WAIT_REWARD_CALL));
    }
}

TEST_F(AdsManagerTest, ASkippedOrFailedVideoPaysNothingAndTheNextRequestGoesOn) {
    struct Case {
        const char* name;
        bool primaryLoaded;
        ShowResult videoEnd;
    };
    const Case cases[] = {{"primary skipped", true, ShowResult::Skipped},
                          {"video skipped", false, ShowResult::Skipped},
                          {"video failed", false, ShowResult::Failed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        primary->Script().fill = c.primaryLoaded;
        Boot();
        std::vector<float> skipped;
        ASSERT_EQ(Play(skipped), Result::Success);
        if (c.primaryLoaded) {
            primary->Rewarded()->Finish(false);
        } else {
            video->Finish(c.videoEnd);
        }
        // Long enough for many polls, so a reward that was merely late would show up here.
        harness->StepSeconds(2.0f);
        EXPECT_TRUE(skipped.empty());
        EXPECT_FALSE(Ads().isRewardPlayed);

        std::vector<float> paid;
        primary->Script().fill = true;
        harness->StepFrames(1);  // the closed primary ad is replaced by a loaded one
        ASSERT_EQ(Play(paid), Result::Success);
        // Once fills are allowed again either network may serve the second request, so the test
        // finishes whichever ad is really on screen.
        if (primary->Rewarded()->onScreen) {
            primary->Rewarded()->Finish(true);
        } else {
            video->Finish(ShowResult::Finished);
        }
        harness->StepSeconds(0.5f);
        EXPECT_EQ(paid.size(), 1u);
        // The second reward must go to the second handler alone; the abandoned first one may not
        // be run by it.
        EXPECT_TRUE(skipped.empty());
    }
}

TEST_F(AdsManagerTest, ARequestWithNoMovieIsFollowedByOneThatPaysOnce) {
    primary->Script().fill = false;
    video->ready = false;
    Boot();
    std::vector<float> first;
    EXPECT_EQ(Play(first), Result::Fail_NoMovie);
    // The first request's wait is still running until the next request ends it.
    EXPECT_TRUE(Ads().IsSequenceRunning(AdsManager::WAIT_REWARD_CALL));
    harness->StepSeconds(1.0f);

    // The primary still has no fill, so this request can succeed only through the second network.
    video->ready = true;
    std::vector<float> second;
    EXPECT_EQ(Play(second), Result::Success);
    video->Finish(ShowResult::Finished);
    harness->StepSeconds(1.0f);
    // The new request ends the old wait, so the one reward raised here is not also paid to the
    // first handler.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(AdsManagerTest, AClosedPrimaryAdIsReplacedByAPreloadedOne) {
    Boot();
    std::vector<float> calls;
    ASSERT_EQ(Play(calls), Result::Success);
    // Noted while the ad is on screen, so the counts that follow show exactly when its replacement
    // is made.
    const int created = primary->rewardedCreated;
    primary->Rewarded()->Finish(true);
    EXPECT_EQ(primary->rewardedCreated, created);  // not inside the network's event
    harness->StepFrames(1);
    EXPECT_EQ(primary->rewardedCreated, created + 1);
    // The replacement was asked to load just once, and is ready before anyone requests another
    // video.
    EXPECT_EQ(primary->Rewarded()->loads, 1);
    EXPECT_TRUE(primary->Rewarded()->IsLoaded());
}

TEST_F(AdsManagerTest, AvailabilityAsksTheSecondNetworkOnlyWhenThePrimaryHasNothing) {
    Boot();
    EXPECT_TRUE(Ads().IsVideoAdAvaliable());
    EXPECT_TRUE(video->readyAsked.empty());

    primary->Script().fill = false;
    // The ad loaded during Boot would still count as available. Creating a new one after fills are
    // switched off leaves the primary empty.
    Ads().mainAds->CreateAndLoadRewardedAd();
    video->ready = false;
    EXPECT_FALSE(Ads().IsVideoAdAvaliable());
    EXPECT_EQ(video->readyAsked.size(), 1u);
}

TEST_F(AdsManagerTest, ASecondBootSceneLeavesTheFirstServicesInCharge) {
    Boot();
    AdsManager* first = &Ads();
    GameCenter* center = &Center();
    harness->World().LoadScene("Boot");
    harness->StepFrames(2);
    // Proves that the second scene did build its own services, so the unchanged instances below
    // are not just the result of nothing having happened.
    ASSERT_NE(secondPrimary, nullptr);
    EXPECT_EQ(AdsManager::instance(), first);
    EXPECT_EQ(GameCenter::instance(), center);
    // The duplicates destroyed themselves.
    EXPECT_EQ(harness->World().FindAll<AdsManager>().size(), 1u);
    EXPECT_EQ(harness->World().FindAll<GameCenter>().size(), 1u);
    // The first network was initialised once, by the first boot, and the duplicate did not repeat
    // it.
    EXPECT_EQ(primary->initializedWith.size(), 1u);
    std::vector<float> calls;
    EXPECT_EQ(Play(calls), Result::Success);
}

}  // namespace
}  // namespace bunstack
