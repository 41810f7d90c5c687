#pragma once

#include "app/game_tally.hpp"

#include <cstdint>
#include <memory>

namespace engine {
class Runtime;
}

namespace bunstack {

class AppLoop;
class AutoplayPlayer;
class ErrandPlayer;
class Finger;
class MonkeyPlayer;
class PlayerView;
struct Options;

// What the command line puts around the game's frames: the tally of games
// for the report and, with --autoplay or --monkey, the built-in player and
// its finger (and its errands, with --autoplay-errands). Attach hooks them to a loop; they must outlive its
// Run.
class PlayDrivers {
public:
    // seed: the run's seed, from which the players draw their own.
    PlayDrivers(engine::Runtime& runtime, const Options& options, std::uint64_t seed,
                GameTally::Clock::time_point started);
    ~PlayDrivers();
    PlayDrivers(const PlayDrivers&) = delete;
    PlayDrivers& operator=(const PlayDrivers&) = delete;

    void Attach(AppLoop& loop);

    const GameTally& Tally() const { return mTally; }
    const MonkeyPlayer* Monkey() const { return mMonkey.get(); }

private:
    GameTally mTally;
    std::unique_ptr<Finger> mFinger;
    std::unique_ptr<PlayerView> mView;  // shared by the players
    std::unique_ptr<AutoplayPlayer> mPlayer;
    std::unique_ptr<MonkeyPlayer> mMonkey;
    std::unique_ptr<ErrandPlayer> mErrands;
};

}  // namespace bunstack
