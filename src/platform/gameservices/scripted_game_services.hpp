#pragma once

#include "platform/gameservices/game_services.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The game services as a test scripts them: every call is recorded and its
// completion waits until the test completes it, in any order, with success
// or failure (or, with completeAtOnce, comes back at once as scripted).
class ScriptedGameServices final : public GameServices {
public:
    enum class Kind { SignIn, Progress, Score };

    struct Call {
        Kind kind;
        std::string id;  // achievement or leaderboard
        double percent = 0.0;
        std::int64_t value = 0;
    };

    void Activate() override { ++activations; }
    void Authenticate(Completion done) override;
    bool IsAuthenticated() const override { return authenticated; }
    void ReportProgress(std::string_view achievementId, double percent, Completion done) override;
    void ReportScore(std::int64_t value, std::string_view leaderboardId, Completion done) override;
    void ShowAchievementsUI() override { ++achievementScreens; }
    void ShowLeaderboardUI() override { ++leaderboardScreens; }

    // Completes pending call `index` (0 = oldest pending); a successful
    // sign-in signs the player in.
    void Complete(std::size_t index, bool success);
    void CompleteAll(bool success);
    std::size_t PendingCount() const { return mPending.size(); }
    const Call& Pending(std::size_t index) const { return mPending.at(index).call; }

    // Every call in the order made.
    std::vector<Call> calls;
    std::vector<Call> Reports(Kind kind) const;

    bool authenticated = false;
    bool completeAtOnce = false;
    bool succeed = true;  // the result completeAtOnce gives
    int activations = 0;
    int achievementScreens = 0;
    int leaderboardScreens = 0;

private:
    struct Waiting {
        Call call;
        Completion done;
    };

    void Add(Call call, Completion done);

    std::vector<Waiting> mPending;
};

}  // namespace platform
