/*
 * Plays the part of a game-services platform on the local machine. Authenticate and both reports
 * go through Later, which queues them on the screens object with a delay; their checks and work
 * run at delivery, and the completion then gets the result. A report needs a sign-in, Online(), an
 * id in the catalogue and open records. The two list screens open at once from the catalogue and
 * the records, and need an earlier sign-in but no network.
 */
#include "platform/gameservices/desktop_game_services.hpp"

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/services.hpp"
#include "engine/ui/localize.hpp"
#include "engine/world.hpp"
#include "platform/gameservices/game_services_records.hpp"
#include "platform/gameservices/game_services_screens.hpp"
#if BUNSTACK_SQLITE
#include "platform/gameservices/sqlite_game_services_records.hpp"
#endif

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

DesktopGameServices::DesktopGameServices(engine::World& world, GameServicesSettings settings,
                                         GameServicesCatalog catalog, GameServicesLook look)
    : mWorld(world), mSettings(std::move(settings)), mCatalog(std::move(catalog)), mLook(std::move(look)) {}

// Defined here because the header only forward-declares GameServicesRecords, and unique_ptr needs
// the full type to delete it.
DesktopGameServices::~DesktopGameServices() = default;

void DesktopGameServices::Activate() {
    // The result is ignored on purpose of order: activation and sign-in do not depend on the
    // records.
    OpenRecords();
    mActivated = true;
    mScreens = GameServicesScreens::Ensure(mWorld, mLook);
}

std::unique_ptr<GameServicesRecords> DesktopGameServices::MakeRecords() const {
    if (mSettings.openRecords) return mSettings.openRecords();
#if BUNSTACK_SQLITE
    std::filesystem::path file = mSettings.recordsFile;
    if (file.empty()) {
        const engine::Platform* device = mWorld.GetServices().platform;
        // Without a platform object the path is relative, so the file belongs to the working
        // directory.
        file = (device ? device->DataDir() : std::filesystem::path()) / "gameservices.sqlite3";
    }
    return std::make_unique<SqliteGameServicesRecords>(std::move(file));
#else
    throw std::runtime_error("this build keeps no records file; its settings must say where records go");
#endif
}

bool DesktopGameServices::OpenRecords() {
    // Once open, the records stay for this object's life. Until then mRecordsError holds the last
    // message, so the same fault met at each report is logged once.
    if (mRecords) return true;
    try {
        mRecords = MakeRecords();
        return true;
    } catch (const std::exception& error) {
        // The game goes on without them: reports fail, as offline, and the
        // next one tries again.
        if (mRecordsError != error.what()) engine::LogWarning("game services: {}", error.what());
        mRecordsError = error.what();
        return false;
    }
}

bool DesktopGameServices::Online() const {
    const engine::Platform* device = mWorld.GetServices().platform;
    // With no platform object to ask, the setting alone decides.
    return mSettings.online && (!device || device->IsReachable());
}

// Runs attempt after the delay and passes its result to done; an exception counts as false. If
// this object is gone by then, attempt, which uses it, is skipped, but done still gets false.
void DesktopGameServices::Later(Completion done, std::function<bool()> attempt) {
    // A call made before Activate also gets its answer, so the screens may have to be made here.
    if (!mScreens) mScreens = GameServicesScreens::Ensure(mWorld, mLook);
    const engine::Services& services = mWorld.GetServices();
    // Limits given the wrong way round still form a range: 0.8 and 0.2 give 0.2 to 0.8. Even a
    // latency of 0 waits for a later frame, since the screens compare frame counts.
    const float low = std::min(mSettings.minLatencySeconds, mSettings.maxLatencySeconds);
    const float high = std::max(mSettings.minLatencySeconds, mSettings.maxLatencySeconds);
    const float latency = services.random ? services.random->Range(low, high) : low;
    const std::weak_ptr<const bool> life = mLife;
    mScreens->Later(latency, [life, done = std::move(done), attempt = std::move(attempt)] {
        bool ok = false;
        if (life.lock()) {
            try {
                ok = attempt();
            } catch (const std::exception& error) {
                engine::LogWarning("game services: {}", error.what());
            }
        }
        if (done) done(ok);
    });
}

bool DesktopGameServices::Knows(std::string_view id, bool achievement) const {
    if (achievement) {
        return std::any_of(mCatalog.achievements.begin(), mCatalog.achievements.end(),
                           [id](const auto& entry) { return entry.id == id; });
    }
    return std::any_of(mCatalog.leaderboards.begin(), mCatalog.leaderboards.end(),
                       [id](const auto& entry) { return entry.id == id; });
}

void DesktopGameServices::Authenticate(Completion done) {
    if (mScreens) mScreens->ShowToast(mLook.texts.signingIn);
    Later(std::move(done), [this] {
        // Signing in needs an activated platform.
        mAuthenticated = mActivated && Online();
        if (mScreens) mScreens->ShowToast(mAuthenticated ? mLook.texts.signedIn : mLook.texts.offline);
        return mAuthenticated;
    });
}

void DesktopGameServices::ReportProgress(std::string_view achievementId, double percent, Completion done) {
    // The id is copied because the caller's view may be gone by delivery. Each call draws its own
    // delay, so reports can arrive out of order, and one that is due before the sign-in completes
    // is refused, not kept.
    Later(std::move(done), [this, id = std::string(achievementId), percent] {
        if (!mAuthenticated || !Online()) return false;
        if (!Knows(id, true)) {
            engine::LogWarning("game services: no achievement '{}'", id);
            return false;
        }
        if (!OpenRecords()) return false;
        // A report of 130 is recorded as 100, the value that ShowAchievementsUI takes as earned.
        mRecords->RecordProgress(id, std::clamp(percent, 0.0, 100.0));
        return true;
    });
}

void DesktopGameServices::ReportScore(std::int64_t value, std::string_view leaderboardId, Completion done) {
    Later(std::move(done), [this, id = std::string(leaderboardId), value] {
        if (!mAuthenticated || !Online()) return false;
        if (!Knows(id, false)) {
            engine::LogWarning("game services: no leaderboard '{}'", id);
            return false;
        }
        if (!OpenRecords()) return false;
        mRecords->RecordScore(id, value);
        return true;
    });
}

void DesktopGameServices::ShowAchievementsUI() {
    if (!mScreens || !mRecords || !mAuthenticated) {
        engine::LogDebug("game services: achievements screen needs a signed-in player");
        return;
    }
    std::vector<GameServicesScreens::Row> rows;
    for (const auto& entry : mCatalog.achievements) {
        const bool earned = mRecords->Progress(entry.id) >= 100.0;
        rows.push_back(
            {earned ? mLook.achievedIcon : mLook.lockedIcon, earned,
             engine::Localize::Lookup(mWorld, entry.nameKey),
             engine::Localize::Lookup(mWorld, entry.descriptionKey),
             engine::Localize::Lookup(mWorld, earned ? mLook.texts.achieved : mLook.texts.notAchieved)});
    }
    // The title goes over as a key that ShowList looks up; the row texts were already looked up
    // above.
    mScreens->ShowList(mLook.texts.achievements, rows);
}

void DesktopGameServices::ShowLeaderboardUI() {
    if (!mScreens || !mRecords || !mAuthenticated) {
        engine::LogDebug("game services: leaderboards screen needs a signed-in player");
        return;
    }
    std::vector<GameServicesScreens::Row> rows;
    for (const auto& entry : mCatalog.leaderboards) {
        // No value means no score yet, which differs from a best score of 0: only the former gets
        // the grey icon and the dash.
        const std::optional<std::int64_t> best = mRecords->BestScore(entry.id);
        GameServicesScreens::Row row;
        row.icon = mLook.boardIcon;
        row.earned = best.has_value();
        row.title = engine::Localize::Lookup(mWorld, entry.nameKey);
        if (best) {
            // The only player on this device ranks first.
            row.detail = engine::Localize::Lookup(mWorld, mLook.texts.rank) + " 1  " +
                         engine::Localize::Lookup(mWorld, mLook.texts.you);
            row.status = engine::Localize::Lookup(mWorld, mLook.texts.score) + " " + std::to_string(*best);
        } else {
            row.detail = engine::Localize::Lookup(mWorld, mLook.texts.noScores);
            row.status = "-";
        }
        rows.push_back(std::move(row));
    }
    mScreens->ShowList(mLook.texts.leaderboards, rows);
}

}  // namespace platform
