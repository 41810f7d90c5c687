#pragma once

#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "flow/flow_fixture.hpp"
#include "flow/gm.hpp"
#include "play/play_model.hpp"
#include "play/scene_play.hpp"
#include "play/ui_tile.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bunstack::play_test {

// A booted game with the play scene opened from the lobby in Play mode.
class PlaySceneTest : public flow_test::FlowTest {
protected:
    static constexpr std::string_view kBoard = "Play/PlayRoot/View/Board/Tile";

    void SetUp() override {
        BootPastLoading();
        GM::instance()->mode = PlayMode::Play;
        Flow().LoadMenu(SceneName::Play);
        H().StepFrames(2);
        ASSERT_NE(Scene_Play::instance(), nullptr);
    }

    Scene_Play& Play() { return *Scene_Play::instance(); }
    PlayModel& Model() { return *Play().Model(); }
    const HardData& Tables() { return *HardData::instance(); }
    static std::string TilePath(int k) { return std::string(kBoard) + std::to_string(k); }
    UI_Tile& TileView(int k) { return *H().Node(TilePath(k)).GetComponent<UI_Tile>(); }

    // Runs the intro of the burger in front until presses count.
    void PastIntro() {
        for (int frame = 0; frame < 600 && !Play().isNowPlaying(); ++frame) H().StepFrames(1);
        ASSERT_TRUE(Play().isNowPlaying());
    }

    // Taps the tile the current layer is expected on, and lets the match land.
    void TapExpected() {
        H().Tap(TilePath(Model().matchTileIndex()));
        H().StepFrames(1);
    }

    // A ready board tile that matches no layer of the order being asked for.
    int WrongTile() {
        const BurgerInfo wanted = Model().burger()[static_cast<std::size_t>(Model().nowMatchIndex())];
        for (const Tile& tile : Model().tiles())
            if (tile.IsReady() && !tile.IsMatch(wanted)) return tile.index;
        ADD_FAILURE() << "every ready tile matches layer " << Model().nowMatchIndex();
        return -1;
    }
};

}  // namespace bunstack::play_test
