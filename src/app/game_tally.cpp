/*
 * Watches the world after each frame and collects the run's game figures. AfterFrame records the
 * first lobby time and each game over's score, WantsToStop compares the number of scores with the
 * limit, and Contribute writes the totals to the report.
 */
#include "app/game_tally.hpp"

#include "app/run_report.hpp"
#include "data/user_data.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "menus/scene_main.hpp"
#include "results/scene_game_over.hpp"
#include "startup/loading_screen.hpp"

#include <cmath>

namespace bunstack {

GameTally::GameTally(const engine::World& world, Clock::time_point started,
                     std::optional<std::uint64_t> gamesLimit)
    : mLobby(world), mLoading(world), mGameOver(world), mStarted(started), mGamesLimit(gamesLimit) {}

GameTally::~GameTally() = default;

void GameTally::AfterFrame() {
    // The lobby is seen once the loading screen in front of it has gone.
    if (!mFirstLobbyMs && mLobby.Get() && !mLoading.Get()) {
        mFirstLobbyMs = std::chrono::duration<double, std::milli>(Clock::now() - mStarted).count();
    }
    Scene_GameOver* over = mGameOver.Get();
    // A screen already counted is skipped, so one that stays up for many frames adds a single
    // score.
    if (!over || over == mCounted.Get()) return;
    if (over != mAppeared.Get()) {
        mAppeared = over;
        return;
    }
    mScores.push_back(over->Score());
    mCounted = over;
    engine::LogDebug("game over {}: score {}", mScores.size(), over->Score());
}

bool GameTally::WantsToStop() const {
    // Without a limit this is false; a limit of 0 is met before any game.
    return mGamesLimit && mScores.size() >= *mGamesLimit;
}

void GameTally::Contribute(RunReport& report) const {
    report.Set("games", mScores.size());
    report.Set("scores", mScores);
    if (const UserData* user = UserData::instance()) {
        report.Set("best_score", user->bestScore());
        report.Set("coins", user->coin());
    }
    // Rounded to one decimal: 1234.56 becomes 12345.6, then 12346, then 1234.6.
    if (mFirstLobbyMs) report.Set("first_lobby_frame_ms", std::round(*mFirstLobbyMs * 10.0) / 10.0);
}

}  // namespace bunstack
