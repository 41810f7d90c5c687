#pragma once

#include "engine/ref.hpp"
#include "platform/gameservices/game_services.hpp"
#include "platform/gameservices/game_services_catalog.hpp"
#include "platform/gameservices/game_services_look.hpp"
#include "platform/gameservices/game_services_settings.hpp"

#include <memory>
#include <string>

namespace engine {
class World;
}

namespace platform {

class GameServicesRecords;
class GameServicesScreens;

// The desktop game services: sign-in that succeeds while online, reports
// that go through while signed in and online, records in their own SQLite
// file in the data folder (or where the settings say), and the two screens
// drawn by the engine.
// Everything completes on a later frame.
class DesktopGameServices final : public GameServices {
public:
    DesktopGameServices(engine::World& world, GameServicesSettings settings, GameServicesCatalog catalog,
                        GameServicesLook look);
    ~DesktopGameServices() override;

    // Opens the records and brings the screens up. Records that cannot be
    // opened are logged and tried again at the next report.
    void Activate() override;
    void Authenticate(Completion done) override;
    bool IsAuthenticated() const override { return mAuthenticated; }
    void ReportProgress(std::string_view achievementId, double percent, Completion done) override;
    void ReportScore(std::int64_t value, std::string_view leaderboardId, Completion done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    // Null until activated.
    GameServicesRecords* Records() const { return mRecords.get(); }

private:
    std::unique_ptr<GameServicesRecords> MakeRecords() const;
    bool OpenRecords();
    bool Online() const;
    void Later(Completion done, std::function<bool()> attempt);
    bool Knows(std::string_view id, bool achievement) const;

    engine::World& mWorld;
    GameServicesSettings mSettings;
    GameServicesCatalog mCatalog;
    GameServicesLook mLook;
    std::unique_ptr<GameServicesRecords> mRecords;
    std::string mRecordsError;
    engine::Ref<GameServicesScreens> mScreens;
    // Deliveries may come after this object is gone.
    std::shared_ptr<const bool> mLife = std::make_shared<const bool>(true);
    bool mActivated = false;
    bool mAuthenticated = false;
};

}  // namespace platform
