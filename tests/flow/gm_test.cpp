/*
 * Checks the game-wide GM object: the static count of stack pictures in an atlas, then its
 * behaviour inside a booted game. The counting tests need no game and work on atlases made of
 * frame names alone. The others boot through the flow fixture and look at start-up effects, the
 * play mode the design tables read, the coin offer's timer and the fields that must survive a
 * change of menu. Those reach GM through its instance, so the boot has to come first.
 */
#include "flow/gm.hpp"

#include "characters/scene_burger_drops.hpp"
#include "core/food_names.hpp"
#include "data/hard_data.hpp"
#include "engine/platform.hpp"
#include "engine/render/atlas.hpp"
#include "flow/flow_fixture.hpp"
#include "sound/music_source.hpp"
#include "sound/sound_manager.hpp"

#include <array>
#include <utility>
#include <vector>

namespace bunstack::flow_test {
namespace {

// Names each frame with the game's own FoodPictureName for the stack view, so the counting is
// tested against the real naming scheme. The texture id is left at its default because only names
// matter here.
engine::Atlas StackAtlasWith(const std::vector<std::pair<FOOD_TYPE, int>>& pictures) {
    engine::Atlas atlas("stack", {64, 64}, engine::TextureId{});
    for (const auto& [type, index] : pictures) {
        engine::SpriteFrame frame;
        frame.name = FoodPictureName(type, index, FOODVIEW_TYPE::Stack);
        atlas.Add(frame);
    }
    return atlas;
}

TEST(GmStackPictures, CountsConsecutivePicturesFromZeroPerCategory) {
    struct Case {
        const char* what;
        std::vector<std::pair<FOOD_TYPE, int>> pictures;
        // Indexed by the integer value of the category: in the rows below Top is slot 0, Bottom 1,
        // Meat 2 and Vegetable 4.
        std::array<int, FOOD_TYPE_COUNT> expected;
    };
    const std::vector<Case> cases = {
        {"a gap ends the count",
         {{FOOD_TYPE::Meat, 0},
          {FOOD_TYPE::Meat, 1},
          {FOOD_TYPE::Meat, 2},
          {FOOD_TYPE::Meat, 3},
          {FOOD_TYPE::Meat, 4},
          {FOOD_TYPE::Meat, 6}},
         {0, 0, 5, 0, 0, 0}},
        {"no picture 0 counts nothing", {{FOOD_TYPE::Sauce, 1}, {FOOD_TYPE::Sauce, 2}}, {0, 0, 0, 0, 0, 0}},
        {"each category on its own",
         {{FOOD_TYPE::Top, 0}, {FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Bottom, 1}, {FOOD_TYPE::Vegetable, 0}},
         {1, 2, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        const engine::Atlas atlas = StackAtlasWith(c.pictures);
        // In the first row Meat has pictures 0 to 4 and then 6. The missing 5 ends the count at 5,
        // so picture 6 is not added.
        EXPECT_EQ(GM::CountStackPictures(&atlas), c.expected) << c.what;
    }
    EXPECT_EQ(GM::CountStackPictures(nullptr), (std::array<int, FOOD_TYPE_COUNT>{})) << "no atlas at all";
}

TEST(GmStackPictures, TileAndOtherPicturesDoNotCount) {
    engine::Atlas atlas("stack", {64, 64}, engine::TextureId{});
    // The first name ends in the tile suffix, the second has no suffix and the third lacks the
    // prefix. All three mention Meat and index 0, so a looser match on names would count them.
    for (const char* name : {"Hamburger_Meat_0_Tile", "Hamburger_Meat_0", "Meat_0_Stack"}) {
        engine::SpriteFrame frame;
        frame.name = name;
        atlas.Add(frame);
    }
    EXPECT_EQ(GM::CountStackPictures(&atlas)[ToInt(FOOD_TYPE::Meat)], 0);
}

TEST_F(FlowTest, AtStartGmCountsTheIngredientsOfTheGameKeepsTheScreenOnAndStartsTheMusic) {
    BootGame();
    GM* gm = GM::instance();
    ASSERT_NE(gm, nullptr);
    // The art holds exactly the ingredients of the catalogue.
    EXPECT_EQ(gm->foodIndexLength, INGREDIENT_COUNTS);
    EXPECT_TRUE(H().Platform().KeepAwake());
    ASSERT_NE(SoundManager::instance(), nullptr);
    EXPECT_EQ(SoundManager::instance()->BgmCount(), 1);
    EXPECT_FLOAT_EQ(SoundManager::instance()->BgmFactor(0), GM::BGM_VOLUME);

    // The music streams from its file: nothing long is decoded or resampled at start-up.
    H().StepFrames(10);
    const MusicSource& music = SoundManager::instance()->Bgm(0);
    // Bgm stays unusable for the checks below until its clip has arrived, hence the ten frames
    // before this and the assertion that stops the test.
    ASSERT_FALSE(music.IsWaitingForClip());
    EXPECT_TRUE(music.IsPlaying());
    auto& mixer = dynamic_cast<engine::NullAudioBackend&>(H().Runtime().GetAudioBackend());
    EXPECT_TRUE(mixer.IsStream(music.Source().Clip()));
    EXPECT_EQ(mixer.OpenStreams(), 1);
}

TEST_F(FlowTest, TheDesignTablesFollowGmsPlayMode) {
    BootGame();
    ASSERT_NE(HardData::instance(), nullptr);
    EXPECT_EQ(HardData::instance()->CurrentMode(), PlayMode::Main);
    // Only the field is written, with no call to HardData, so the tables must take the mode from
    // GM when asked.
    GM::instance()->mode = PlayMode::MakeMyBurger;
    EXPECT_EQ(HardData::instance()->CurrentMode(), PlayMode::MakeMyBurger);
}

TEST_F(FlowTest, TheCoinOfferIsReadyOnlyAfterMoreThanItsTimer) {
    BootGame();
    Flow().UnloadScene(SceneName::BurgerDrops);  // its advert token would reset the timer
    GM& gm = *GM::instance();
    EXPECT_FALSE(gm.isDropAdsReady());
    EXPECT_GT(gm.dropAdsTimer(), 0.0f);  // counting since the start

    // Sets the timer to exactly the threshold, which is not yet ready; the single frame that
    // follows carries it over.
    gm.SetDropAdsTimer(GM::adsCoinTimer);
    EXPECT_FALSE(gm.isDropAdsReady());  // strictly more
    H().StepFrames(1);
    EXPECT_TRUE(gm.isDropAdsReady());

    const float stopped = gm.dropAdsTimer();
    H().StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(gm.dropAdsTimer(), stopped);  // waits for somebody to reset it
}

TEST_F(FlowTest, TheCoinOfferComesBackAboutSixtySecondsAfterTheBackdropsReset) {
    BootGame();
    GM& gm = *GM::instance();
    gm.SetDropAdsTimer(Scene_BurgerDrops::ADS_TIMER_AFTER_DROP * GM::adsCoinTimer);
    // The two steps bracket the moment: not ready after 61.0 seconds, ready by 61.4.
    H().StepSeconds(61.0f);
    EXPECT_FALSE(gm.isDropAdsReady());
    H().StepSeconds(0.4f);
    EXPECT_TRUE(gm.isDropAdsReady());
}

TEST_F(FlowTest, GmFieldsKeepTheirValuesAcrossMenuChanges) {
    BootGame();
    GM& gm = *GM::instance();
    gm.mode = PlayMode::Play;
    gm.playScore = 12;
    gm.burger = {{FOOD_TYPE::Bottom, 1}, {FOOD_TYPE::Top, 1}};
    gm.isMainAdsPopup = true;

    Flow().sceneList[static_cast<std::size_t>(ToInt(SceneName::Play))] = std::string(kMenuB);
    Flow().LoadMenu(SceneName::Play);
    H().StepFrames(3);
    // A stand-in lobby: the real one takes its own mode and clears the advert flag.
    Flow().sceneList[static_cast<std::size_t>(ToInt(SceneName::Main))] = std::string(kMenuA);
    Flow().LoadMenu(SceneName::Main);
    H().StepFrames(3);
    // The same address shows that GM itself survived both menu changes, not that a new one was
    // filled with equal values.
    ASSERT_EQ(GM::instance(), &gm);
    EXPECT_EQ(gm.mode, PlayMode::Play);
    EXPECT_EQ(gm.playScore, 12);
    EXPECT_EQ(gm.burger.size(), 2U);
    EXPECT_TRUE(gm.isMainAdsPopup);
}

}  // namespace
}  // namespace bunstack::flow_test
