#pragma once

#include "app/frame_hook.hpp"
#include "engine/ref.hpp"
#include "engine/world_watch.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class World;
}

namespace bunstack {

class LoadingScreen;
class RunReport;
class Scene_GameOver;
class Scene_Main;

// The game figures of a run: every game over with its score, the wall time
// to the first lobby frame, and the profile's best score and coins at the
// end. Optionally stops the run after a number of game overs.
class GameTally final : public FrameHook {
public:
    using Clock = std::chrono::steady_clock;

    GameTally(const engine::World& world, Clock::time_point started, std::optional<std::uint64_t> gamesLimit);
    ~GameTally() override;

    void AfterFrame() override;
    bool WantsToStop() const override;

    const std::vector<int>& Scores() const { return mScores; }
    std::optional<double> FirstLobbyMillis() const { return mFirstLobbyMs; }

    // games, scores, best_score, coins, first_lobby_frame_ms.
    void Contribute(RunReport& report) const;

private:
    // Held as handles: the tally looks at these every frame.
    engine::WorldWatch<Scene_Main> mLobby;
    engine::WorldWatch<LoadingScreen> mLoading;
    engine::WorldWatch<Scene_GameOver> mGameOver;
    Clock::time_point mStarted;
    std::optional<std::uint64_t> mGamesLimit;
    std::vector<int> mScores;
    std::optional<double> mFirstLobbyMs;
    // The screen settles in its first frame, so it is read one frame after it appears.
    engine::Ref<Scene_GameOver> mAppeared;
    engine::Ref<Scene_GameOver> mCounted;
};

}  // namespace bunstack
