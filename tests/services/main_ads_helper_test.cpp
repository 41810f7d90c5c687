/*
 * Follows the ad helper from start-up to display, using scripted networks that record requests and
 * let a test hold, fail or finish a load. Booting initialises both networks and preloads a banner,
 * an interstitial and a rewarded ad. Interstitials then cycle through show, close and preload,
 * with parts of that cycle driven by the frame loop, so tests step frames between actions. The
 * last two tests cover the MD5 text helpers and need no scene.
 */
#include "services/main_ads_helper.hpp"

#include "services_test.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace bunstack {
namespace {

class MainAdsHelperTest : public testing::ServicesTest {
protected:
    // Reached through the ads manager, so it is valid only after Boot.
    MainAdsHelper& Helper() const { return *Ads().mainAds; }
};

TEST_F(MainAdsHelperTest, StartInitialisesTheNetworkWithTheDecipheredIdsAndPreloads) {
    Boot();
    EXPECT_EQ(primary->initializedWith, std::vector<std::string>{"house-ads~bunstack-desktop"});

    const platform::ScriptedBannerView* banner = primary->Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->unitId, "house-ads/bunstack/banner-bottom");
    EXPECT_EQ(banner->size, platform::BannerSize::AdaptiveFullWidth);
    EXPECT_EQ(banner->position, platform::AdPosition::Bottom);
    EXPECT_EQ(banner->loads, 1);
    EXPECT_TRUE(banner->lastRequest.keywords.empty());
    EXPECT_TRUE(banner->lastRequest.testDevices.empty());

    ASSERT_NE(primary->Interstitial(), nullptr);
    EXPECT_EQ(primary->Interstitial()->unitId, "house-ads/bunstack/interstitial");
    EXPECT_EQ(primary->Interstitial()->loads, 1);
    // Preloading must not display anything, so the ad has one load and no shows.
    EXPECT_EQ(primary->Interstitial()->shows, 0);
    ASSERT_NE(primary->Rewarded(), nullptr);
    EXPECT_EQ(primary->Rewarded()->unitId, "house-ads/bunstack/rewarded");
    EXPECT_EQ(primary->Rewarded()->loads, 1);
    EXPECT_EQ(video->initializedWith, std::vector<std::string>{"house-video/bunstack-desktop"});
}

TEST_F(MainAdsHelperTest, ALoadedInterstitialIsShownAndTheNextIsPreloadedAfterItCloses) {
    Boot();
    Helper().ShowInterstitial();
    ASSERT_EQ(primary->Interstitial()->shows, 1);
    EXPECT_EQ(primary->interstitialsCreated, 1);

    primary->Interstitial()->Close();
    // The replacement is created from the frame loop after the close, so a frame has to pass
    // first.
    harness->StepFrames(1);
    EXPECT_EQ(primary->interstitialsCreated, 2);
    EXPECT_TRUE(primary->Interstitial()->IsLoaded());
    harness->StepSeconds(1.0f);
    // Interstitial() now gives the second ad. It is loaded but stays hidden, because the request
    // was used up by the first one.
    EXPECT_EQ(primary->Interstitial()->shows, 0);
}

TEST_F(MainAdsHelperTest, AnInterstitialAskedForBeforeItLoadedIsShownOnceLoadedEvenOnAnotherScreen) {
    // Set before Boot so that the start-up preload is held as well and nothing is ready when the
    // show is asked for.
    primary->Script().holdLoads = true;
    Boot();
    Helper().ShowInterstitial();
    // The show doesn't wait for the unfinished preload. It makes a new request, which is the
    // second one created.
    EXPECT_EQ(primary->interstitialsCreated, 2);
    EXPECT_EQ(primary->Interstitial()->shows, 0);

    // The wish to show must outlive the screen that asked for it.
    harness->World().LoadScene("Other");
    harness->StepFrames(2);
    primary->Interstitial()->FinishLoad(true);
    EXPECT_EQ(primary->Interstitial()->shows, 0);  // shown from the frame loop
    harness->StepFrames(1);
    EXPECT_EQ(primary->Interstitial()->shows, 1);

    primary->Interstitial()->Close();
    harness->StepFrames(1);
    EXPECT_EQ(primary->interstitialsCreated, 3);
    // The third ad loads after the earlier request was served, so finishing its load must not show
    // it.
    primary->Interstitial()->FinishLoad(true);
    harness->StepSeconds(1.0f);
    EXPECT_EQ(primary->Interstitial()->shows, 0);
    EXPECT_TRUE(primary->Interstitial()->IsLoaded());
}

TEST_F(MainAdsHelperTest, AnInterstitialThatFailedToLoadIsRequestedAgainAtTheNextShow) {
    // The start-up load fails without a fill. Turning fill back on lets the new request made by
    // ShowInterstitial succeed, and the next frame shows it.
    primary->Script().fill = false;
    Boot();
    EXPECT_FALSE(primary->Interstitial()->IsLoaded());
    primary->Script().fill = true;
    Helper().ShowInterstitial();
    EXPECT_EQ(primary->interstitialsCreated, 2);
    harness->StepFrames(1);
    EXPECT_EQ(primary->Interstitial()->shows, 1);
}

TEST_F(MainAdsHelperTest, ARequestedBannerReplacesTheCurrentOne) {
    Boot();
    // A weak pointer to the banner's life marker shows that the old view is really destroyed, not
    // just hidden.
    const std::weak_ptr<const bool> first = primary->Banner()->Life();
    Helper().RequestBanner(platform::BannerSize::Standard, platform::AdPosition::Top);
    EXPECT_EQ(primary->bannersCreated, 2);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(primary->Banner()->position, platform::AdPosition::Top);
    Helper().HideBanner();
    EXPECT_FALSE(primary->Banner()->visible);
    Helper().ShowBanner();
    EXPECT_TRUE(primary->Banner()->visible);
}

TEST(MainAdsHelperDigest, Md5SumIsLowerCaseHexOfTheUtf8Bytes) {
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {{"", "d41d8cd98f00b204e9800998ecf8427e"},
                          {"abc", "900150983cd24fb0d6963f7d28e17f72"},
                          {"\xed\x96\x84\xeb\xb2\x84\xea\xb1\xb0", "13a98fcee3bd17593d8b04e3c579d231"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MainAdsHelper::Md5Sum(c.text), c.digest);
    }
}

TEST(MainAdsHelperDigest, TheHashedDeviceIdIsUpperCaseHex) {
    const std::string id = MainAdsHelper::GetHashedDeviceID();
    // An MD5 digest has 128 bits, which makes 32 hex digits. Letters are upper case here, unlike
    // in Md5Sum.
    ASSERT_EQ(id.size(), 32u);
    for (char c : id)
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << id;
}

}  // namespace
}  // namespace bunstack
