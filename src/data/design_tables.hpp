#pragma once

#include "core/play_mode.hpp"

#include <array>

namespace bunstack {

// The game's balance as pure functions of the score and the play mode.
// `score` is the ordinal of the burger being built in Play mode, and the
// custom burger's layer count in the other modes. The Play tables apply only
// in PlayMode::Play; every other mode uses fixed values.
class DesignTables {
public:
    static constexpr std::array<float, 19> maxTimes{20.0f, 15.0f, 10.0f, 10.0f, 8.0f, 8.0f, 7.0f,
                                                    7.0f,  6.0f,  6.0f,  6.0f,  5.0f, 5.0f, 5.0f,
                                                    4.75f, 4.75f, 4.75f, 4.75f, 4.5f};
    static constexpr std::array<float, 8> stageMissPer{0.08f, 0.09f, 0.10f, 0.11f,
                                                       0.12f, 0.13f, 0.14f, 0.145f};
    static constexpr std::array<float, 8> stageMatchPlusPer{0.10f, 0.11f, 0.12f,  0.13f,
                                                            0.14f, 0.16f, 0.162f, 0.165f};
    static constexpr int STAGE_STACK_ROWS = 200;
    static constexpr int STAGE_COIN_ROWS = 7;
    // Burger numbers from which each further coin per burger is paid.
    static int StageCoinThreshold(int row);

    static constexpr int maxScore = 999;
    static constexpr int unlockMyBurgerScore = 20;

    // Coin amounts a memory editor would look for are kept masked.
    static int gotchaCoin();  // price of one character summon
    static int getAdsCoin();  // paid for one rewarded video watched for coins

    // Custom burgers (and replays) get these instead of the Play tables.
    static constexpr int CUSTOM_LONG_LAYERS = 31;
    static constexpr float CUSTOM_SHORT_TIME = 4.5f;
    static constexpr float CUSTOM_LONG_TIME = 6.0f;
    static constexpr float CUSTOM_MISS_PER = 0.145f;
    static constexpr float CUSTOM_MATCH_PER = 0.165f;

    // Row k: 3, then 4 + 2k up to 36, then k + 20.
    static constexpr int StageStackLength(int row) {
        return row == 0 ? 3 : (row <= 16 ? 4 + 2 * row : row + 20);
    }

    static float GetMaxTime(int score, PlayMode mode);
    static float GetMissMinusTime(int score, PlayMode mode);
    static float GetMatchPlusTime(int score, PlayMode mode);

    // Layers of a Play order, both buns included. Writes the block's centre to
    // the debug log from score 6 on.
    static int GetBurgerLength(int score);

    static int GetCoin_Stage(int score);
    static int GetTotalCoin_GameOver(int score);
};

}  // namespace bunstack
