#include "services/platform_looks.hpp"

#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "ui_kit/palette.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>

namespace bunstack {

namespace {

// Builds the part of the look that adverts and game service screens share. It returns a new value
// each time, so a caller can alter its copy without touching the other's.
platform::OverlaySkin Skin() {
    platform::OverlaySkin skin;
    skin.atlas = std::string(ui_sprites::kAtlas);
    skin.card = std::string(ui_sprites::kPopupFrame);
    skin.inner = std::string(ui_sprites::kPanelInner);
    skin.titleBar = std::string(ui_sprites::kPopupTitle);
    skin.primaryButton = std::string(ui_sprites::kButtonPrimary);
    skin.secondaryButton = std::string(ui_sprites::kButtonSecondary);
    skin.gaugeFrame = std::string(ui_sprites::kGaugeFrame);
    skin.gaugeFill = std::string(ui_sprites::kGaugeFill);
    // The overlays take their pixel size from screen_kit, so they follow the game's own screens if
    // that constant changes.
    skin.pixelSize = screen_kit::kPixel;
    skin.ink = palette::kInk;
    skin.titleInk = palette::kCream;
    skin.muted = palette::kMuted;
    skin.done = palette::kDoneGreen;
    skin.strip = palette::kOutline;
    // The veil uses the same palette entry as the ink above; changing kInk therefore changes both.
    skin.veil = palette::kInk;
    return skin;
}

}  // namespace

// Fills the shared skin first, then the advert icons and captions. The captions are the text_keys
// constants passed on unchanged; no lookup happens here.
platform::HouseAdLook PlatformLooks::HouseAds() {
    platform::HouseAdLook look;
    look.skin = Skin();
    look.logo = std::string(ui_sprites::kLogo);
    look.badge = std::string(ui_sprites::kAdToken);
    look.product = std::string(ui_sprites::kIconBurger);
    look.videoIcon = std::string(ui_sprites::kIconVideo);
    look.texts.label = std::string(text_keys::kAdsLabel);
    look.texts.banner = std::string(text_keys::kAdsBanner);
    look.texts.interstitial = std::string(text_keys::kAdsInterstitial);
    look.texts.offer = std::string(text_keys::kAdsOffer);
    look.texts.rewardIn = std::string(text_keys::kAdsRewardIn);
    look.texts.rewardEarned = std::string(text_keys::kAdsRewardEarned);
    look.texts.skip = std::string(text_keys::kAdsSkip);
    look.texts.close = std::string(text_keys::kAdsClose);
    return look;
}

platform::GameServicesLook PlatformLooks::GameServices() {
    platform::GameServicesLook look;
    look.skin = Skin();
    look.achievedIcon = std::string(ui_sprites::kIconMedal);
    look.lockedIcon = std::string(ui_sprites::kIconLock);
    look.boardIcon = std::string(ui_sprites::kIconTrophy);
    look.texts.achievements = std::string(text_keys::kServicesAchievements);
    look.texts.leaderboards = std::string(text_keys::kServicesLeaderboards);
    look.texts.signingIn = std::string(text_keys::kServicesSigningIn);
    look.texts.signedIn = std::string(text_keys::kServicesSignedIn);
    look.texts.offline = std::string(text_keys::kServicesOffline);
    look.texts.achieved = std::string(text_keys::kServicesAchieved);
    look.texts.notAchieved = std::string(text_keys::kServicesNotAchieved);
    look.texts.rank = std::string(text_keys::kServicesRank);
    look.texts.score = std::string(text_keys::kServicesScore);
    look.texts.you = std::string(text_keys::kServicesYou);
    look.texts.noScores = std::string(text_keys::kServicesNoScores);
    // This caption comes from the common key, while the adverts use a close key of their own, so
    // the two can be worded separately.
    look.texts.close = std::string(text_keys::kCommonClose);
    return look;
}

// Joins each id with the texts at the same index, so the order inside ids decides which name an
// achievement or leaderboard gets.
platform::GameServicesCatalog PlatformLooks::Catalog(const GameCenter::Ids& ids) {
    using text_keys::kAchievementBest100Desc, text_keys::kAchievementBest100Name;
    using text_keys::kAchievementBest30Desc, text_keys::kAchievementBest30Name;
    using text_keys::kAchievementFirstSummonDesc, text_keys::kAchievementFirstSummonName;
    using text_keys::kAchievementFoodBookDesc, text_keys::kAchievementFoodBookName;
    using text_keys::kAchievementLobbyCoinsDesc, text_keys::kAchievementLobbyCoinsName;
    // Rows must stay in the order of ids.achievements: index 0 is lobby coins, index 3 is best 30.
    // A row left out would still compile and leave empty texts at the end.
    const std::string_view names[GameCenter::ACHIEVEMENT_COUNT][2] = {
        {kAchievementLobbyCoinsName, kAchievementLobbyCoinsDesc},
        {kAchievementFirstSummonName, kAchievementFirstSummonDesc},
        {kAchievementFoodBookName, kAchievementFoodBookDesc},
        {kAchievementBest30Name, kAchievementBest30Desc},
        {kAchievementBest100Name, kAchievementBest100Desc}};
    // Same rule for ids.leaderboards: index 0 is the best score, index 1 is My Burger.
    const std::string_view boards[GameCenter::BOARD_COUNT] = {text_keys::kLeaderboardBestScore,
                                                              text_keys::kLeaderboardMyBurger};
    platform::GameServicesCatalog catalog;
    // The ids set the loop's length, so they must not outnumber the rows of the table above.
    for (std::size_t i = 0; i < ids.achievements.size(); ++i) {
        catalog.achievements.push_back(
            {ids.achievements[i], std::string(names[i][0]), std::string(names[i][1])});
    }
    for (std::size_t i = 0; i < ids.leaderboards.size(); ++i) {
        catalog.leaderboards.push_back({ids.leaderboards[i], std::string(boards[i])});
    }
    return catalog;
}

}  // namespace bunstack
