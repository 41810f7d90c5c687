#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

// The game-services platform: activation, sign-in, achievement progress,
// leaderboard scores and the platform's own two screens. Completions come
// later (in the frame loop, on a later frame); each tells only whether its
// own call went through.
class GameServices {
public:
    using Completion = std::function<void(bool success)>;

    virtual ~GameServices() = default;

    virtual void Activate() = 0;
    virtual void Authenticate(Completion done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // percent: 0 to 100; 100 unlocks the achievement.
    virtual void ReportProgress(std::string_view achievementId, double percent, Completion done) = 0;
    virtual void ReportScore(std::int64_t value, std::string_view leaderboardId, Completion done) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

}  // namespace platform
