/*
 * Builds the automatic players the options ask for and hooks them to the loop beside the tally.
 * With neither autoplay nor monkey only the tally exists; otherwise the players share one finger
 * and one view. The constructor builds these first, because each player takes references to them.
 */
#include "app/play_drivers.hpp"

#include "app/app_loop.hpp"
#include "app/autoplay_player.hpp"
#include "app/command_line.hpp"
#include "app/errand_player.hpp"
#include "app/finger.hpp"
#include "app/monkey_player.hpp"
#include "app/player_view.hpp"
#include "engine/runtime.hpp"

namespace bunstack {

namespace {
// The players draw apart from the game, so a seed gives the same game with them or without.
constexpr std::uint64_t kPlayerStream = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kMonkeyStream = 0xC2B2AE3D27D4EB4Full;
}  // namespace

PlayDrivers::PlayDrivers(engine::Runtime& runtime, const Options& options, std::uint64_t seed,
                         GameTally::Clock::time_point started)
    : mTally(runtime.GetWorld(), started, options.autoplayGames) {
    if (!options.autoplay && !options.monkey) return;
    engine::World& world = runtime.GetWorld();
    mFinger = std::make_unique<Finger>(runtime.GetInput());
    mView = std::make_unique<PlayerView>(world);
    mPlayer = std::make_unique<AutoplayPlayer>(world, *mView, *mFinger, options.autoplaySkill,
                                               seed ^ kPlayerStream);
    // Monkey wins when both it and errands are asked for, so at most one of the two wrappers
    // exists.
    if (options.monkey)
        mMonkey = std::make_unique<MonkeyPlayer>(world, *mView, *mFinger, *mPlayer, seed ^ kMonkeyStream);
    else if (options.autoplayErrands)
        mErrands = std::make_unique<ErrandPlayer>(world, *mView, *mFinger, *mPlayer);
}

PlayDrivers::~PlayDrivers() = default;

void PlayDrivers::Attach(AppLoop& loop) {
    // The monkey and errand players already hold a reference to the autoplay player, so one player
    // alone is hooked, the outermost.
    if (mMonkey)
        loop.AddHook(*mMonkey);
    else if (mErrands)
        loop.AddHook(*mErrands);
    else if (mPlayer)
        loop.AddHook(*mPlayer);
    loop.AddHook(mTally);
    loop.AddReportContributor([this](RunReport& report) { mTally.Contribute(report); });
}

}  // namespace bunstack
