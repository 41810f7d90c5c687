/*
 * Runs GameMain from start to exit inside the test process and judges it from outside: by exit
 * status, captured output and the files left behind. GameMainTest::Run builds the arguments,
 * answers environment lookups from the env map and stores the output in out and err. Each run
 * replaces those two strings, but files under root stay, so a test can start a second run on the
 * first one's data folder. The deployment tests assemble an assets folder with altered settings
 * and point BUNSTACK_ASSETS at it before running.
 */
#include "app/game_main.hpp"

#include "app/scene_registry.hpp"
#include "data/design_tables.hpp"
#include "engine/backend/null/null_render_backend.hpp"
#include "engine/scene.hpp"
#include "engine/world.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bunstack {
namespace {

namespace fs = std::filesystem;

// Runs the whole program in this process (headless SDL: no display needed).
class GameMainTest : public ::testing::Test {
protected:
    // HOME leads into the temporary folder, so a run without --data-dir can't touch the real
    // user's data. XDG_DATA_HOME is left unset until a test adds it.
    void SetUp() override {
        root = test::FreshTempDir();
        env = {{"HOME", (root / "home").string()},
               {"BUNSTACK_ASSETS", test::Harness::DefaultAssetsDir().string()}};
    }

    // argv only borrows the text of args, which as a by-value parameter outlives the GameMain
    // call. Passing another registerScenes swaps the game's scenes for a test's own.
    int Run(std::vector<std::string> args, const SceneRegistration& registerScenes = RegisterScenes) {
        std::vector<const char*> argv{"bunstack"};
        for (const auto& a : args) argv.push_back(a.c_str());
        // Stands in for the process environment. A name missing from the map is answered as unset,
        // which is different from set but empty.
        auto lookup = [this](const char* name) -> std::optional<std::string> {
            auto it = env.find(name);
            if (it == env.end()) return std::nullopt;
            return it->second;
        };
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = GameMain(static_cast<int>(argv.size()), argv.data(), registerScenes, lookup);
        // Each capture has to be collected before the next run, since GoogleTest allows only one
        // at a time per stream.
        out = ::testing::internal::GetCapturedStdout();
        err = ::testing::internal::GetCapturedStderr();
        return status;
    }

    fs::path root;
    // What the program sees as its environment; change it before calling Run.
    std::map<std::string, std::string> env;
    // Standard output of the latest run only; err below works the same way.
    std::string out;
    std::string err;
};

TEST_F(GameMainTest, BadCommandLineExitsTwoWithOneLine) {
    EXPECT_EQ(Run({"--headless", "--frames", "ten"}), 2);
    EXPECT_NE(err.find("--frames"), std::string::npos) << err;
    // One newline means one line: the message must not be followed by a usage text.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(GameMainTest, HelpAndVersionPrintAndExitZero) {
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(out.find("--screenshot-every"), std::string::npos);
    EXPECT_EQ(Run({"--version"}), 0);
    // Searching backwards from position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(out.rfind("bunstack ", 0), 0u) << out;
}

TEST_F(GameMainTest, StartUpFailuresNameThePathAndExitOne) {
    // A folder can't be created beneath a plain file, whatever rights the test runs with, so the
    // failure is certain.
    const fs::path file = root / "a-file";
    std::ofstream(file) << "x";
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--data-dir", (file / "data").string()}), 1);
    EXPECT_NE(err.find(file.string()), std::string::npos) << err;

    // This time the data folder is usable, so only the missing assets can cause the failure.
    env["BUNSTACK_ASSETS"] = (root / "no-assets").string();
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--data-dir", (root / "d").string()}), 1);
    EXPECT_NE(err.find((root / "no-assets").string()), std::string::npos) << err;
}

TEST_F(GameMainTest, HeadlessRunWritesScreenshotsReportAndPrefs) {
    const fs::path shots = root / "shots";
    const fs::path report = root / "report.json";
    // 75 frames at 60 a second are 1.25 s of game time. With the default interval of one second,
    // one picture falls due at frame 60, and the run ends between two slots.
    ASSERT_EQ(Run({"--headless", "--frames", "75", "--seed", "3", "--screenshot", shots.string(),
                   "--data-dir", (root / "data").string(), "--report", report.string()}),
              0)
        << err;

    // One at 1.0 s of game time and one at exit.
    ASSERT_TRUE(fs::exists(shots / "000000.png"));
    // Must stop the test if missing, since the picture's size is read from this file below.
    ASSERT_TRUE(fs::exists(shots / "000001.png"));
    EXPECT_FALSE(fs::exists(shots / "000002.png"));
    // Headless pictures are 720x1280 although the default window is 450x800.
    EXPECT_EQ(engine::ReadPngSize(shots / "000001.png"), (engine::PixelSize{720, 1280}));
    EXPECT_TRUE(fs::exists(root / "data" / "prefs.sqlite3"));

    std::ifstream in(report);
    const auto json = nlohmann::json::parse(in);
    EXPECT_EQ(json["frames"], 75);
    EXPECT_NEAR(json["game_seconds"].get<double>(), 1.25, 1e-3);
    for (const char* member : {"wall_seconds", "update_us_p50", "update_us_p99", "render_us_p50",
                               "render_us_p99", "frames_per_second", "first_frame_ms"})
        EXPECT_TRUE(json.contains(member)) << member;
    EXPECT_GT(json["frames_per_second"].get<double>(), 0.0);

    // The four effects decoded, the music streamed, every one loaded.
    std::map<std::string, bool> streamed;
    // Collecting into a map drops the order of loading and folds repeated loads of a file into one
    // entry, so the comparison below depends on neither.
    for (const auto& load : json["sound_loads"]) {
        EXPECT_TRUE(load["loaded"].get<bool>()) << load;
        streamed[load["file"].get<std::string>()] = load["streamed"].get<bool>();
    }
    EXPECT_EQ(streamed, (std::map<std::string, bool>{{"BGM.wav", true},
                                                     {"BOOM.wav", false},
                                                     {"BUTTON_CLICK.wav", false},
                                                     {"MATCH_TILE.wav", false},
                                                     {"OK.wav", false}}));
}

TEST_F(GameMainTest, AStoreOfAnotherShapeIsMovedAsideAndTheGamePlays) {
    const fs::path data = root / "data";
    fs::create_directories(data);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    // The table opens normally but has an additional owner column that is NOT NULL without a
    // default, so an insert naming only key, kind and value would be refused.
    sqlite3_exec(db,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value, owner TEXT NOT NULL);"
                 "INSERT INTO prefs VALUES('LanguageSaved', 'string', 'English', 'someone')",
                 nullptr, nullptr, nullptr);
    // Closed before the run, so the game finds a store nobody else holds open.
    sqlite3_close(db);

    const fs::path report = root / "report.json";
    // 72000 frames are 20 minutes of game time, a cap that ends the run if the player never
    // finishes its game.
    ASSERT_EQ(Run({"--headless", "--autoplay", "--autoplay-games", "1", "--seed", "4", "--frames", "72000",
                   "--data-dir", data.string(), "--report", report.string()}),
              0)
        << err;
    std::ifstream in(report);
    EXPECT_EQ(nlohmann::json::parse(in)["games"], 1) << "the game played on, start to game over";
    int damaged = 0;
    // Counts the stores set aside by their name prefix, as the rest of the name varies. Exactly
    // one is expected, so the replacement store must not be set aside as well.
    for (const auto& entry : fs::directory_iterator(data))
        damaged += entry.path().filename().string().starts_with("prefs.sqlite3.damaged-") ? 1 : 0;
    EXPECT_EQ(damaged, 1);
}

TEST_F(GameMainTest, AutoplayedGamesCarryOverToTheNextRun) {
    const fs::path data = root / "data";
    // Plays one game on the shared data folder and returns the parsed report. The seed differs
    // between calls, so the second game is not just a replay of the first.
    const auto play = [&](const char* seed, const char* name) {
        const fs::path report = root / name;
        EXPECT_EQ(Run({"--headless", "--autoplay", "--autoplay-games", "1", "--autoplay-skill", "0.1",
                       "--seed", seed, "--data-dir", data.string(), "--report", report.string()}),
                  0)
            << err;
        std::ifstream in(report);
        return nlohmann::json::parse(in);
    };
    const auto scoreOf = [](const nlohmann::json& report) {
        EXPECT_EQ(report["games"], 1);
        EXPECT_EQ(report["scores"].size(), 1u);
        return report["scores"][0].get<int>();
    };

    const auto first = play("4", "first.json");
    const int firstScore = scoreOf(first);
    // With a score of 0 the carry-over checks below could pass without anything having been
    // carried over.
    ASSERT_GT(firstScore, 0) << "nothing to carry over";
    EXPECT_EQ(first["best_score"], firstScore);
    // Only the burgers paid: the player takes no video coins and taps no falling coin.
    EXPECT_EQ(first["coins"], DesignTables::GetTotalCoin_GameOver(firstScore));

    // The second run starts from the first one's best score and coins.
    const auto second = play("5", "second.json");
    const int secondScore = scoreOf(second);
    // The best score is the larger of the two games, while the coins on the next line add up. A
    // profile lost between the runs would fail the coin check even if the second game scored
    // higher.
    EXPECT_EQ(second["best_score"], std::max(firstScore, secondScore));
    EXPECT_EQ(second["coins"], first["coins"].get<int>() + DesignTables::GetTotalCoin_GameOver(secondScore));
}

TEST_F(GameMainTest, OneSeedPlaysTheSameGame) {
    std::vector<nlohmann::json> reports;
    for (const char* name : {"a", "b"}) {
        const fs::path report = root / (std::string(name) + ".json");
        // Each run gets a data folder of its own. On a shared one the second run would start with
        // the first one's coins, and the totals would differ however alike the games were.
        ASSERT_EQ(Run({"--headless", "--autoplay", "--autoplay-games", "1", "--autoplay-skill", "0.2",
                       "--seed", "9", "--data-dir", (root / name).string(), "--report", report.string()}),
                  0)
            << err;
        std::ifstream in(report);
        reports.push_back(nlohmann::json::parse(in));
    }
    EXPECT_EQ(reports[0]["scores"], reports[1]["scores"]);
    // Equal frame counts show that the two runs took the same course, not merely that they ended
    // on the same score.
    EXPECT_EQ(reports[0]["frames"], reports[1]["frames"]);
    EXPECT_EQ(reports[0]["coins"], reports[1]["coins"]);
}

TEST_F(GameMainTest, MaxGameSecondsEndsTheRun) {
    const fs::path report = root / "report.json";
    ASSERT_EQ(Run({"--headless", "--monkey", "--max-game-seconds", "2", "--seed", "2", "--data-dir",
                   (root / "data").string(), "--report", report.string()}),
              0)
        << err;
    std::ifstream in(report);
    // 2 s x 60 frames a second = 120 frames.
    EXPECT_EQ(nlohmann::json::parse(in)["frames"], 120);
}

// An assets folder like the build's, but with deployment settings of our own.
fs::path AssetsWithDeployment(const fs::path& root, const std::optional<std::string>& deployment) {
    const fs::path assets = root / "assets";
    fs::create_directories(assets / "config");
    for (const auto& entry : fs::directory_iterator(test::Harness::DefaultAssetsDir())) {
        // Everything else is linked, but config has to be a real folder: writing through a link
        // would overwrite the build's own deployment.json.
        if (entry.path().filename() != "config")
            fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
    }
    // No text leaves the file missing, while an empty text creates an empty file; the table below
    // has a case for each.
    if (deployment) std::ofstream(assets / "config" / "deployment.json", std::ios::binary) << *deployment;
    return assets;
}

// The parameter table calls this while the list of tests is being built, before any fixture
// exists, so it must not rely on SetUp.
std::string ShippedDeployment() {
    std::ifstream in(test::Harness::DefaultAssetsDir() / "config" / "deployment.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The shipped settings with one member replaced by a JSON text, or removed.
std::string WithMember(const char* pointer, const char* value) {
    // The value is itself JSON text: 42 turns the member into a number, while a string needs its
    // own quotes inside. A null pointer removes the member by erasing its last name from the
    // parent object.
    auto settings = nlohmann::json::parse(ShippedDeployment());
    const nlohmann::json::json_pointer member(pointer);
    if (value)
        settings[member] = nlohmann::json::parse(value);
    else
        settings[member.parent_pointer()].erase(member.back());
    return settings.dump(2);
}

// One way to spoil the settings. The name becomes part of the test's name, so it must be unique
// and made of letters and digits.
struct DamagedDeployment {
    const char* name;
    std::optional<std::string> text;  // none: the file is missing
    const char* member;               // the member the line must name, or "" for the whole file
};

// Takes the parameter through WithParamInterface because GameMainTest is already a Test;
// TestWithParam would bring in a second Test base.
class DeploymentDamage : public GameMainTest, public ::testing::WithParamInterface<DamagedDeployment> {};

// The boot scene cannot be built without its settings: the game says which
// file and member and ends on its first frame, instead of a blank screen.
TEST_P(DeploymentDamage, EndsTheFirstFrameWithOneLineNamingTheFileAndMember) {
    const fs::path assets = AssetsWithDeployment(root, GetParam().text);
    env["BUNSTACK_ASSETS"] = assets.string();
    const fs::path report = root / "report.json";
    EXPECT_EQ(Run({"--headless", "--frames", "600", "--data-dir", (root / "data").string(), "--report",
                   report.string()}),
              1);
    EXPECT_NE(err.find((assets / "config" / "deployment.json").string()), std::string::npos) << err;
    // An empty member is found in any string, so for whole-file damage this check passes and only
    // the path above counts.
    EXPECT_NE(err.find(GetParam().member), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    std::ifstream in(report);
    // 600 frames were asked for; a count of 1 shows that the run stopped at once and still wrote
    // its report.
    EXPECT_EQ(nlohmann::json::parse(in)["frames"], 1);
}

// The first five cases spoil the file as a whole; the others keep it valid JSON and change one
// member. Where the expected text ends in a slash, as in /cipher/ and /ads/, the whole group is
// gone or has the wrong type, and the line must name a member inside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeploymentDamage,
    ::testing::Values(
        DamagedDeployment{"Missing", std::nullopt, ""}, DamagedDeployment{"Empty", "", ""},
        DamagedDeployment{"Garbage", "\x89PNG\r\n\x1a\n garbage", ""},
        DamagedDeployment{"Truncated", ShippedDeployment().substr(0, 90), ""},
        DamagedDeployment{"NotAnObject", "42", ""},
        DamagedDeployment{"NoGuardKey", WithMember("/guard_key", nullptr), "/guard_key"},
        DamagedDeployment{"GuardKeyANumber", WithMember("/guard_key", "42"), "/guard_key"},
        DamagedDeployment{"GuardKeyNotBase64", WithMember("/guard_key", "\"not base64!\""), "/guard_key"},
        DamagedDeployment{"NoCipher", WithMember("/cipher", nullptr), "/cipher/"},
        DamagedDeployment{"AdsANumber", WithMember("/ads", "5"), "/ads/"},
        DamagedDeployment{"AnAdIdThatDoesNotDecipher",
                          WithMember("/ads/banner_unit_id", "\"AAAAAAAAAAAAAAAAAAAAAA==\""),
                          "/ads/banner_unit_id"},
        DamagedDeployment{"NoPageLink", WithMember("/links/facebook_page", nullptr), "/links/facebook_page"},
        DamagedDeployment{"NoLeaderboardId", WithMember("/game_services/LB_MY_BURGER", nullptr),
                          "/game_services/LB_MY_BURGER"}),
    [](const ::testing::TestParamInfo<DamagedDeployment>& info) { return std::string(info.param.name); });

TEST_F(GameMainTest, AScreenThatCannotBeBuiltEndsTheRunToo) {
    const auto scenes = [](engine::SceneCatalog& catalog, const Options&) {
        // Boot builds without trouble and asks for the broken scene, so the failure comes from a
        // later scene change and not from the first scene.
        catalog.Register("Boot", [](engine::Scene& scene) { scene.GetWorld()->LoadScene("Broken"); });
        catalog.Register("Broken", [](engine::Scene&) { throw std::runtime_error("no layout\nfor it"); });
    };
    EXPECT_EQ(Run({"--headless", "--frames", "600", "--data-dir", (root / "data").string()}, scenes), 1);
    // The exception's text has a line break after "layout", which must come out as a space so the
    // error stays on one line.
    EXPECT_EQ(err, "bunstack: cannot build the scene 'Broken': no layout for it\n");
}

TEST_F(GameMainTest, DataFolderDefaultsToTheUsersShareFolder) {
    ASSERT_EQ(Run({"--headless", "--frames", "1"}), 0) << err;
    EXPECT_TRUE(fs::exists(root / "home" / ".local" / "share" / "bunstack" / "prefs.sqlite3"));
    // HOME is still set here, so this also shows that XDG_DATA_HOME takes precedence over it.
    env["XDG_DATA_HOME"] = (root / "xdg").string();
    ASSERT_EQ(Run({"--headless", "--frames", "1"}), 0) << err;
    EXPECT_TRUE(fs::exists(root / "xdg" / "bunstack" / "prefs.sqlite3"));
}

}  // namespace
}  // namespace bunstack
