#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// What the local game services remember across runs: each achievement's
// progress and the scores each leaderboard received. On the desktop a SQLite
// file of their own (SqliteGameServicesRecords); in the browser the page's
// storage (StoreGameServicesRecords).
class GameServicesRecords {
public:
    virtual ~GameServicesRecords() = default;

    // Progress only grows: a lower report keeps the higher value.
    virtual void RecordProgress(std::string_view achievementId, double percent) = 0;
    // 0 for an achievement never reported.
    virtual double Progress(std::string_view achievementId) const = 0;

    virtual void RecordScore(std::string_view leaderboardId, std::int64_t value) = 0;
    virtual std::optional<std::int64_t> BestScore(std::string_view leaderboardId) const = 0;
    virtual int ScoreCount(std::string_view leaderboardId) const = 0;
};

}  // namespace platform
