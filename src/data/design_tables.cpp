#include "data/design_tables.hpp"

#include "engine/log.hpp"
#include "platform/masking/masked_int.hpp"

#include <algorithm>
#include <cmath>

namespace bunstack {

namespace {

// Row min(score, rows) - 1, held to the first row for a score below 1 so no
// caller can index before the table.
template <std::size_t N>
float PlayRow(const std::array<float, N>& table, int score) {
    const int row = std::clamp(score, 1, static_cast<int>(N)) - 1;
    return table[static_cast<std::size_t>(row)];
}

// Scale of each position inside a block of five burgers.
float BlockScale(int position) {
    switch (position) {
        case 0:
            return 0.8f;
        case 1:
            return 0.9f;
        case 2:
            return 1.0f;
        case 3:
            return 1.1f;
        default:
            return 1.2f;  // 4, and the negative positions of a score below 1
    }
}

struct MaskedValues {
    std::array<platform::MaskedInt, DesignTables::STAGE_COIN_ROWS> stageCoins{1, 11, 31, 61, 121, 221, 521};
    platform::MaskedInt gotchaCoin{200};
    platform::MaskedInt getAdsCoin{100};
};

const MaskedValues& Masked() {
    static const MaskedValues values;
    return values;
}

}  // namespace

int DesignTables::gotchaCoin() {
    return Masked().gotchaCoin;
}

int DesignTables::getAdsCoin() {
    return Masked().getAdsCoin;
}

int DesignTables::StageCoinThreshold(int row) {
    return Masked().stageCoins[static_cast<std::size_t>(std::clamp(row, 0, STAGE_COIN_ROWS - 1))];
}

float DesignTables::GetMaxTime(int score, PlayMode mode) {
    if (mode != PlayMode::Play) return score < CUSTOM_LONG_LAYERS ? CUSTOM_SHORT_TIME : CUSTOM_LONG_TIME;
    return PlayRow(maxTimes, score);
}

float DesignTables::GetMissMinusTime(int score, PlayMode mode) {
    const float per = mode == PlayMode::Play ? PlayRow(stageMissPer, score) : CUSTOM_MISS_PER;
    return GetMaxTime(score, mode) * per;
}

float DesignTables::GetMatchPlusTime(int score, PlayMode mode) {
    const float per = mode == PlayMode::Play ? PlayRow(stageMatchPlusPer, score) : CUSTOM_MATCH_PER;
    return GetMaxTime(score, mode) * per;
}

int DesignTables::GetBurgerLength(int score) {
    static constexpr std::array<int, 5> firstBurgers{3, 3, 4, 4, 5};
    if (score >= 1 && score <= 5) return firstBurgers[static_cast<std::size_t>(score - 1)];

    // Past the last block (a score beyond maxScore) the last centre holds.
    const int row = std::clamp((score - 1) / 5, 0, STAGE_STACK_ROWS - 1);
    const int center = StageStackLength(row);
    engine::LogDebug("Center : {} (score - 1) / 5 : {}", center, row);
    const float scaled = BlockScale((score - 1) % 5) * static_cast<float>(center);
    return static_cast<int>(std::floor(scaled));
}

int DesignTables::GetCoin_Stage(int score) {
    for (int i = 0; i < STAGE_COIN_ROWS; ++i) {
        if (StageCoinThreshold(i) > score) return i;
    }
    return STAGE_COIN_ROWS;
}

int DesignTables::GetTotalCoin_GameOver(int score) {
    if (score < 1) return 0;
    // Sum band by band: every burger from threshold[i] up to the next pays i + 1.
    long long total = 0;
    for (int i = 0; i < STAGE_COIN_ROWS; ++i) {
        const int first = StageCoinThreshold(i);
        if (score < first) break;
        const int last = i + 1 < STAGE_COIN_ROWS ? std::min(score, StageCoinThreshold(i + 1) - 1) : score;
        total += static_cast<long long>(last - first + 1) * (i + 1);
    }
    return static_cast<int>(std::min<long long>(total, 0x7fffffff));
}

}  // namespace bunstack
