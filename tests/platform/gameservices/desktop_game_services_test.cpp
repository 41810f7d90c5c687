#include "platform/gameservices/desktop_game_services.hpp"

#include "core/instance_registry.hpp"
#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/prefs_web_storage.hpp"
#include "engine/scene.hpp"
#include "engine/services/temp_dir.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "platform/deployment/deployment_settings.hpp"
#include "platform/gameservices/game_services_screens.hpp"
#include "platform/gameservices/sqlite_game_services_records.hpp"
#include "platform/gameservices/store_game_services_records.hpp"
#include "services/deployment_config.hpp"
#include "services/game_center.hpp"
#include "services/platform_looks.hpp"
#include "support/harness.hpp"
#include "support/memory_web_storage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// The members form one setup that each test gets afresh, with its own folder for the records.
class DesktopGameServicesTest : public ::testing::Test {
protected:
    DesktopGameServicesTest() {
        harness.Boot("Game");
        settings.recordsFile = dir / "gameservices.sqlite3";
        // Equal bounds leave no room for a random delay, so the tests can tell just before from
        // just after.
        settings.minLatencySeconds = 0.2f;
        settings.maxLatencySeconds = 0.2f;
        ids = bunstack::GameCenter::Ids::Load(bunstack::DeploymentConfig::Load(harness.Platform()));
    }
    // The body runs before the members are destroyed, so the harness still exists while the
    // registry is reset.
    ~DesktopGameServicesTest() override { bunstack::InstanceRegistry::ResetAll(); }

    // Takes the settings as they are now. Tests that need other ones edit the member first and
    // call this afterwards.
    std::unique_ptr<DesktopGameServices> Make() {
        auto made = std::make_unique<DesktopGameServices>(harness.World(), settings,
                                                          bunstack::PlatformLooks::Catalog(ids),
                                                          bunstack::PlatformLooks::GameServices());
        made->Activate();
        return made;
    }
    // Activated and signed in.
    std::unique_ptr<DesktopGameServices> SignedIn() {
        auto made = Make();
        // An empty callback is allowed; the outcome is read from IsAuthenticated instead.
        made->Authenticate({});
        harness.StepSeconds(0.3f);
        EXPECT_TRUE(made->IsAuthenticated());
        return made;
    }
    // The path is relative to the GameServices node, and the node it names must carry a Label.
    std::string Text(const std::string& path) const {
        return harness.Node("GameServices/" + path).GetComponent<engine::Label>()->Text();
    }
    bool Shown(const std::string& path) const { return harness.Node("GameServices/" + path).ActiveSelf(); }

    bunstack_test::TempDir dir;
    GameServicesSettings settings;
    bunstack::GameCenter::Ids ids;
    // Declared last, so it is destroyed before the folder that holds the records. The scene's own
    // "Screen" child is not the one the tests look at, which lies under GameServices.
    bunstack::test::Harness harness{[](engine::SceneCatalog& catalog) {
        catalog.Register("Game", [](engine::Scene& scene) { scene.Root().AddChild("Screen"); });
    }};
};

TEST_F(DesktopGameServicesTest, SignInCompletesOnALaterFrameWithANotice) {
    auto services = Make();
    std::optional<bool> result;
    services->Authenticate([&result](bool ok) { result = ok; });
    // Tests whether the optional is empty, that is, whether the callback has run yet. Its answer
    // is read with *result.
    EXPECT_FALSE(result);
    EXPECT_EQ(Text("Toast/Text"), "Signing in...");
    harness.StepSeconds(0.1f);
    EXPECT_FALSE(result);
    // 0.25 seconds in all, just past the 0.2 of latency.
    harness.StepSeconds(0.15f);
    ASSERT_TRUE(result);
    EXPECT_TRUE(*result);
    EXPECT_TRUE(services->IsAuthenticated());
    EXPECT_EQ(Text("Toast/Text"), "Signed in!");
    harness.StepSeconds(GameServicesScreens::TOAST_SECONDS + 0.1f);
    EXPECT_FALSE(Shown("Toast"));
}

TEST_F(DesktopGameServicesTest, SignInFailsOffline) {
    struct Case {
        const char* name;
        bool online;
        bool reachable;
    };
    // Each case leaves the other condition good, so either one alone must make the sign-in fail.
    for (const Case& c : {Case{"services offline", false, true}, Case{"device offline", true, false}}) {
        SCOPED_TRACE(c.name);
        settings.online = c.online;
        harness.Platform().SetReachable(c.reachable);
        auto services = Make();
        std::optional<bool> result;
        services->Authenticate([&result](bool ok) { result = ok; });
        harness.StepSeconds(0.3f);
        ASSERT_TRUE(result);
        EXPECT_FALSE(*result);
        EXPECT_FALSE(services->IsAuthenticated());
        // Finding the text at position 0 means the notice starts with it; whatever follows is left
        // open.
        EXPECT_EQ(Text("Toast/Text").rfind("Can't reach game services.", 0), 0u);
    }
}

TEST_F(DesktopGameServicesTest, SigningInNeedsAnActivatedPlatform) {
    // Built by hand because Make() would activate it. The callback must still come, with false, so
    // that a caller is not left waiting.
    DesktopGameServices services(harness.World(), settings, bunstack::PlatformLooks::Catalog(ids),
                                 bunstack::PlatformLooks::GameServices());
    std::optional<bool> result;
    services.Authenticate([&result](bool ok) { result = ok; });
    harness.StepSeconds(0.3f);
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
}

TEST_F(DesktopGameServicesTest, ReportsGoThroughOnlyWhileSignedInAndAreRecorded) {
    auto services = Make();
    std::vector<bool> results;
    const auto note = [&results](bool ok) { results.push_back(ok); };
    // Nobody is signed in yet, so both reports must fail, but they still have to answer.
    services->ReportProgress(ids.achievements[0], 100.0, note);
    services->ReportScore(12, ids.leaderboards[0], note);
    harness.StepSeconds(0.3f);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));

    services->Authenticate({});
    harness.StepSeconds(0.3f);
    services->ReportProgress(ids.achievements[0], 100.0, note);
    services->ReportScore(12, ids.leaderboards[0], note);
    // A board missing from the catalog fails by itself; the two reports before it still succeed,
    // and the answers keep the order of the calls.
    services->ReportScore(5, "no.such.board", note);
    EXPECT_EQ(results.size(), 2u);  // never inside the call
    harness.StepSeconds(0.3f);
    EXPECT_EQ(results, (std::vector<bool>{false, false, true, true, false}));
    EXPECT_EQ(services->Records()->Progress(ids.achievements[0]), 100.0);
    EXPECT_EQ(services->Records()->BestScore(ids.leaderboards[0]), 12);

    // The player signed in earlier, yet a lost connection is enough to refuse a report. The best
    // score stays 12, so the refused 20 was not recorded.
    harness.Platform().SetReachable(false);
    services->ReportScore(20, ids.leaderboards[0], note);
    harness.StepSeconds(0.3f);
    EXPECT_FALSE(results.back());
    EXPECT_EQ(services->Records()->BestScore(ids.leaderboards[0]), 12);
}

TEST_F(DesktopGameServicesTest, RecordsThatCannotBeOpenedCostTheReportsNotTheGame) {
    // A plain file sits where the database's folder should be, so the folder cannot be created and
    // the records cannot be opened.
    bunstack_test::WriteBytes(dir / "in-the-way", "a file where a folder belongs");
    settings.recordsFile = dir / "in-the-way" / "gameservices.sqlite3";
    std::unique_ptr<DesktopGameServices> services;
    ASSERT_NO_THROW(services = Make());
    EXPECT_EQ(services->Records(), nullptr);
    services->Authenticate({});
    harness.StepSeconds(0.3f);
    // The report is answered once, with false; missing records do not swallow the callback.
    std::vector<bool> results;
    services->ReportScore(12, ids.leaderboards[0], [&results](bool ok) { results.push_back(ok); });
    harness.StepSeconds(0.3f);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(DesktopGameServicesTest, ACompletionNeverArrivesInTheFrameOfItsCall) {
    // With no latency at all, only the rule that completions wait for a later frame keeps the
    // callback out of the call itself.
    settings.minLatencySeconds = 0.0f;
    settings.maxLatencySeconds = 0.0f;
    auto services = Make();
    bool done = false;
    services->Authenticate([&done](bool) { done = true; });
    EXPECT_FALSE(done);
    harness.StepFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(DesktopGameServicesTest, TheAchievementsScreenListsEveryEntryEarnedOrNot) {
    auto services = SignedIn();
    services->ReportProgress(ids.achievements[1], 100.0, {});
    services->ReportProgress(ids.achievements[3], 100.0, {});
    // Half progress is recorded but does not earn the achievement, so row 4 must look like the
    // untouched ones.
    services->ReportProgress(ids.achievements[4], 50.0, {});
    harness.StepSeconds(0.3f);

    services->ShowAchievementsUI();
    ASSERT_TRUE(Shown("Screen"));
    EXPECT_EQ(Text("Screen/Card/Title/Caption"), "Achievements");
    // Row i belongs to ids.achievements[i], so both arrays follow the catalog's order.
    const char* names[] = {"Coin Catcher", "New Friend", "Food Critic", "Burger Pro", "Burger Legend"};
    const bool earned[] = {false, true, false, true, false};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const std::string row = "Screen/Card/List/Row" + std::to_string(i);
        ASSERT_TRUE(Shown(row));
        EXPECT_EQ(Text(row + "/Title"), names[i]);
        EXPECT_EQ(Text(row + "/Status"), earned[i] ? "Unlocked" : "Not yet");
        // The icon is grey exactly when the achievement is not earned.
        EXPECT_EQ(harness.Node("GameServices/" + row + "/Icon").GetComponent<engine::Sprite>()->greyscale,
                  !earned[i]);
    }
    harness.Tap("GameServices/Screen/Card/Close");
    EXPECT_FALSE(Shown("Screen"));
}

TEST_F(DesktopGameServicesTest, TheLeaderboardsScreenShowsTheBestValueEachBoardReceived) {
    auto services = SignedIn();
    // The best value is in the middle, so keeping the first or the last one would fail.
    for (std::int64_t value : {12, 30, 25}) services->ReportScore(value, ids.leaderboards[0], {});
    harness.StepSeconds(0.3f);
    services->ShowLeaderboardUI();
    ASSERT_TRUE(Shown("Screen"));
    EXPECT_EQ(Text("Screen/Card/Title/Caption"), "Leaderboards");
    EXPECT_EQ(Text("Screen/Card/List/Row0/Title"), "Best Score");
    EXPECT_EQ(Text("Screen/Card/List/Row0/Status"), "Score 30");
    EXPECT_EQ(Text("Screen/Card/List/Row1/Title"), "Tallest My Burger");
    EXPECT_EQ(Text("Screen/Card/List/Row1/Detail"), "No scores yet.");

    // The list is reused; the achievements screen shows its own rows.
    harness.Tap("GameServices/Screen/Card/Close");
    // Achievements fill rows 0 to 4. Going straight to the two leaderboards must hide the rows
    // left over, or old achievements would show beneath them.
    services->ShowAchievementsUI();
    EXPECT_TRUE(Shown("Screen/Card/List/Row4"));
    services->ShowLeaderboardUI();
    EXPECT_FALSE(Shown("Screen/Card/List/Row2"));
}

TEST_F(DesktopGameServicesTest, TheScreensWaitForASignedInPlayer) {
    // Activated but not signed in, so neither call may open the screen.
    auto services = Make();
    services->ShowAchievementsUI();
    services->ShowLeaderboardUI();
    EXPECT_FALSE(Shown("Screen"));
}

TEST_F(DesktopGameServicesTest, RecordsGoToTheDataFolderByDefault) {
    settings.recordsFile.clear();
    auto services = Make();
    // The cast also checks the kind of storage: it gives null unless the records are the SQLite
    // ones.
    const auto* file = dynamic_cast<const SqliteGameServicesRecords*>(services->Records());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->File(), harness.Platform().DataDir() / "gameservices.sqlite3");
}

TEST_F(DesktopGameServicesTest, RecordsGoWhereTheSettingsSayAndSurviveTheServices) {
    auto storage = std::make_shared<bunstack_test::MemoryWebStorage>();
    // The lambda holds a share of the storage, so the data outlives the first services. Each call
    // wraps that same storage in new records.
    settings.openRecords = [storage] {
        return std::make_unique<StoreGameServicesRecords>(
            std::make_unique<engine::WebStoragePrefs>(storage, "bunstack.gameservices"));
    };
    {
        auto services = SignedIn();
        services->ReportScore(21, ids.leaderboards[0], {});
        harness.StepSeconds(0.3f);
    }
    // The file path is still set, so its absence shows that openRecords took precedence over it.
    EXPECT_FALSE(std::filesystem::exists(settings.recordsFile));
    // The first services were destroyed at the end of the block above, so the score can only come
    // from the shared storage.
    auto services = SignedIn();
    EXPECT_EQ(services->Records()->BestScore(ids.leaderboards[0]), 21);
}

TEST(GameServicesSettings, ModesOfTheCommandLine) {
    EXPECT_TRUE(GameServicesSettings::ForMode("normal")->online);
    EXPECT_FALSE(GameServicesSettings::ForMode("offline")->online);
    // An unknown mode gives an empty result, not default settings, so the caller can refuse it.
    EXPECT_FALSE(GameServicesSettings::ForMode("nofill"));
}

}  // namespace
}  // namespace platform
