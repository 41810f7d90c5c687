// Pictures of the play scene in every language: an early burger, a miss, the
// pause panel, a tall burger while its stack scrolls, and the continue offer.

#include "engine/node.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "play/play_model.hpp"
#include "play/scene_play.hpp"
#include "play/tile.hpp"
#include "play/ui_tile.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

namespace bunstack::play_test {
namespace {

class PlayScreenshots : public test::ScreenshotTest {
protected:
    // The lobby, then the play scene up to the first press that counts.
    void OpenPlay() {
        BootToLobby();
        GM::instance()->mode = PlayMode::Play;
        SceneManager::instance()->LoadMenu(SceneName::Play);
        Frames(2);
        ASSERT_NE(Scene_Play::instance(), nullptr);
        WaitForPresses();
    }
    void WaitForPresses() {
        for (int frame = 0; frame < 900 && !Play().isNowPlaying(); ++frame) Frames(1);
        ASSERT_TRUE(Play().isNowPlaying());
    }
    Scene_Play& Play() { return *Scene_Play::instance(); }
    UI_Tile& TileView(int index) { return *Play()._tiles.at(static_cast<std::size_t>(index)).Get(); }

    void PressExpected() {
        Play().OnClick_Tile(TileView(Play().Model()->matchTileIndex()));
        Frames(12);
    }
    void PressWrong() {
        const PlayModel& model = *Play().Model();
        const BurgerInfo wanted = model.burger()[static_cast<std::size_t>(model.nowMatchIndex())];
        for (const Tile& tile : model.tiles()) {
            if (tile.IsReady() && !tile.IsMatch(wanted)) {
                Play().OnClick_Tile(TileView(tile.index));
                return;
            }
        }
        FAIL() << "every ready tile matches the layer asked for";
    }
};

TEST_P(PlayScreenshots, AnEarlyBurgerAMissAndThePause) {
    OpenPlay();
    PressExpected();
    PressExpected();
    Shoot("play_early");

    PressWrong();
    Frames(8);  // the miss flash and the shake at their height
    Shoot("play_miss");

    Seconds(1.0f);
    Play().OnClick_Pause();
    Seconds(0.5f);
    Shoot("play_pause");
}

TEST_P(PlayScreenshots, ATallBurgerScrollsAndATimeOutOffersAContinue) {
    OpenPlay();
    // The order of burger 60 is tall enough to scroll the stack views.
    Play().SetPlayScore(59);
    Play().SetIsNowPlaying(false);
    Play().Scene_MakeComplete_Callback();
    Frames(2);
    WaitForPresses();
    const int layers = Play().burgerLength();
    ASSERT_GT(layers, 20);
    for (int i = 0; i < layers - 4; ++i) PressExpected();
    Shoot("play_tall");

    Seconds(Play().mMaxTime() + 2.0f);
    Seconds(0.6f);
    ASSERT_TRUE(Play()._uiContinue->ActiveInHierarchy());
    Shoot("play_continue");
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayScreenshots, ::testing::ValuesIn(test::kEveryLanguage),
                         test::LanguageName);

}  // namespace
}  // namespace bunstack::play_test
