#pragma once

#include "platform/gameservices/game_services_records.hpp"

#include <memory>
#include <string>

namespace engine {
class Prefs;
}

namespace platform {

// The records in a key-value store of their own (the browser's storage under
// a name apart from the profile's): "achievement/<id>" holds the progress,
// "leaderboard/<id>/best" and ".../count" the best score and how many came.
// A store that cannot write keeps the records in memory and writes them with
// its next change, as the profile does; a value that does not read (edited by
// hand) counts as never reported.
class StoreGameServicesRecords final : public GameServicesRecords {
public:
    explicit StoreGameServicesRecords(std::unique_ptr<engine::Prefs> store);
    ~StoreGameServicesRecords() override;

    void RecordProgress(std::string_view achievementId, double percent) override;
    double Progress(std::string_view achievementId) const override;

    void RecordScore(std::string_view leaderboardId, std::int64_t value) override;
    std::optional<std::int64_t> BestScore(std::string_view leaderboardId) const override;
    int ScoreCount(std::string_view leaderboardId) const override;

    engine::Prefs& Store() const { return *mStore; }

private:
    std::unique_ptr<engine::Prefs> mStore;
};

}  // namespace platform
