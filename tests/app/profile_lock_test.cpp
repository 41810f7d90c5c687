// One copy of the game per data folder.

#include "app/profile_lock.hpp"

#include "app/game_main.hpp"
#include "app/scene_registry.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unistd.h>
#include <vector>

namespace bunstack {
namespace {

// Both attempts come from this one process, so the lock must refuse a second holder even there,
// and the pid in the message is the test's own.
TEST(ProfileLock, ASecondHolderIsRefusedWithTheFolderAndTheHoldersPid) {
    const std::filesystem::path dir = test::FreshTempDir();
    auto first = ProfileLock::Acquire(dir);
    // The streamed std::get is evaluated only when the check fails, which is when the variant does
    // hold the error text.
    ASSERT_TRUE(std::holds_alternative<ProfileLock>(first)) << std::get<std::string>(first);

    auto second = ProfileLock::Acquire(dir);
    ASSERT_TRUE(std::holds_alternative<std::string>(second));
    const std::string& line = std::get<std::string>(second);
    EXPECT_NE(line.find(dir.string()), std::string::npos) << line;
    EXPECT_NE(line.find("pid " + std::to_string(getpid())), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << "one line";

    // Let go, the folder is free again; another folder never was taken.
    { ProfileLock gone = std::move(std::get<ProfileLock>(first)); }
    // The lock was moved into a local that died at the closing brace. The moved-from object in
    // first is still alive here and must not keep the folder taken.
    EXPECT_TRUE(std::holds_alternative<ProfileLock>(ProfileLock::Acquire(dir)));
    EXPECT_TRUE(std::holds_alternative<ProfileLock>(ProfileLock::Acquire(test::FreshTempDir())));
}

TEST(ProfileLock, TheGameRefusesAFolderAnotherCopyHoldsAtOnce) {
    const std::filesystem::path root = test::FreshTempDir();
    const std::filesystem::path data = root / "data";
    std::filesystem::create_directories(data);
    // Stays in scope to the end of the test, so the folder is held for the whole GameMain call
    // below.
    auto holder = ProfileLock::Acquire(data);
    ASSERT_TRUE(std::holds_alternative<ProfileLock>(holder));

    const std::string assets = test::Harness::DefaultAssetsDir().string();
    // Stands in for the process environment: assets and home are set, every other name reads as
    // unset. It captures by reference, so root and assets must outlive the call.
    auto env = [&](const char* name) -> std::optional<std::string> {
        if (std::string_view(name) == "BUNSTACK_ASSETS") return assets;
        if (std::string_view(name) == "HOME") return (root / "home").string();
        return std::nullopt;
    };
    // A named string, because argv keeps its c_str() pointer until GameMain has returned.
    const std::string dataArg = data.string();
    std::vector<const char*> argv{"bunstack", "--headless", "--frames", "600", "--data-dir", dataArg.c_str()};
    ::testing::internal::CaptureStderr();
    const int status = GameMain(static_cast<int>(argv.size()), argv.data(), RegisterScenes, env);
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    // Exactly one newline: the refusal is the only thing printed to stderr.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(data.string()), std::string::npos) << err;
    EXPECT_NE(err.find("another copy"), std::string::npos) << err;
    // The folder began empty, so a database here would mean the game opened the profile before it
    // had the lock.
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite3")) << "nothing of the profile was touched";
}

}  // namespace
}  // namespace bunstack
