/*
 * Checks how the game finds and prepares its data folder and its assets, with a made-up
 * environment in place of the process's real variables. A PathResult holds either a path or an
 * error text, so the tests first assert which one it is and then read it. Error texts are searched
 * for the path or option they must name, not compared whole, which leaves their wording free to
 * change.
 */
#include "app/app_paths.hpp"

#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace bunstack {
namespace {

namespace fs = std::filesystem;

EnvLookup FakeEnv(std::map<std::string, std::string> vars) {
    // The lookup owns its map, so it does not depend on the argument living on. A name missing
    // from the map reads as unset, not as empty.
    return [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

struct DataDirCase {
    std::map<std::string, std::string> env;
    std::string expected;
};

class DefaultDataDirTest : public ::testing::TestWithParam<DataDirCase> {};

TEST_P(DefaultDataDirTest, FollowsTheBaseDirectoryRules) {
    const PathResult result = DefaultDataDir(FakeEnv(GetParam().env));
    // The error text is read only when the assertion fails, which is when the result does hold a
    // string.
    ASSERT_TRUE(std::holds_alternative<fs::path>(result)) << std::get<std::string>(result);
    EXPECT_EQ(std::get<fs::path>(result), fs::path(GetParam().expected));
}

// In order: an absolute XDG_DATA_HOME wins over HOME, HOME alone gives .local/share, and a
// relative XDG_DATA_HOME is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultDataDirTest,
    ::testing::Values(DataDirCase{{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, "/x/data/bunstack"},
                      DataDirCase{{{"HOME", "/home/p"}}, "/home/p/.local/share/bunstack"},
                      DataDirCase{{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/p"}},
                                  "/home/p/.local/share/bunstack"}));

TEST(DefaultDataDir, WithoutHomeSaysWhatToDo) {
    const PathResult result = DefaultDataDir(FakeEnv({}));
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_NE(std::get<std::string>(result).find("--data-dir"), std::string::npos);
}

class PathsOnDisk : public ::testing::Test {
protected:
    void SetUp() override { root = test::FreshTempDir(); }
    void TearDown() override {
        // The error_code overloads keep a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST_F(PathsOnDisk, DataDirIsCreatedWithItsParents) {
    const fs::path dir = root / "a" / "b" / "bunstack";
    const PathResult result = PrepareDataDir(dir);
    ASSERT_TRUE(std::holds_alternative<fs::path>(result));
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::is_empty(dir));  // the write probe is cleaned up
}

TEST_F(PathsOnDisk, DataDirThatIsAFileNamesThePath) {
    const fs::path file = root / "taken";
    std::ofstream(file) << "x";
    // A folder cannot be made below a regular file, so this has to fail. The search also accepts
    // the longer path, which begins with the file's.
    const PathResult result = PrepareDataDir(file / "bunstack");
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_NE(std::get<std::string>(result).find(file.string()), std::string::npos);
}

TEST_F(PathsOnDisk, ReadOnlyDataDirNamesThePath) {
    const fs::path dir = root / "locked";
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    // Tried for real because a user such as root can write despite the mode bits, and then the
    // refusal cannot be provoked.
    if (std::ofstream(dir / "probe")) GTEST_SKIP() << "running with rights that ignore permissions";
    const PathResult result = PrepareDataDir(dir);
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_NE(std::get<std::string>(result).find(dir.string()), std::string::npos);
}

TEST_F(PathsOnDisk, AssetsComeFromBesideTheExecutableUnlessOverridden) {
    EXPECT_EQ(AssetsDir("/opt/game/bunstack", FakeEnv({})), fs::path("/opt/game/assets"));
    EXPECT_EQ(AssetsDir("/opt/game/bunstack", FakeEnv({{"BUNSTACK_ASSETS", "/elsewhere"}})),
              fs::path("/elsewhere"));
}

TEST_F(PathsOnDisk, MissingAssetsOrFontNameThePath) {
    const PathResult noFolder = CheckAssets(root / "nope");
    ASSERT_TRUE(std::holds_alternative<std::string>(noFolder));
    EXPECT_NE(std::get<std::string>(noFolder).find((root / "nope").string()), std::string::npos);

    // The root exists but has no font in it, so the check gets past the folder and must name the
    // font file instead.
    const PathResult noFont = CheckAssets(root);
    ASSERT_TRUE(std::holds_alternative<std::string>(noFont));
    EXPECT_NE(std::get<std::string>(noFont).find(FontPath(root).string()), std::string::npos);

    fs::create_directories(root / "fonts");
    std::ofstream(FontPath(root)) << "font";
    EXPECT_TRUE(std::holds_alternative<fs::path>(CheckAssets(root)));
}

}  // namespace
}  // namespace bunstack
