/*
 * Covers reading deployment settings: values looked up by JSON pointer, Base64 members decoded to
 * bytes, and errors that say where to look. Most checks use a small document built in memory,
 * while the load tests go through real files. The last test reads the shipped configuration and
 * checks only the lengths of its values.
 */
#include "platform/deployment/deployment_settings.hpp"

#include "engine/services/error_text.hpp"
#include "engine/services/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

using bunstack_test::ErrorOf;

// Each member serves a case below: a valid Base64 value, a string that is not Base64, and a number
// where a string is asked for. The second argument is the file name the errors must quote.
platform::DeploymentSettings Sample() {
    return platform::DeploymentSettings(
        nlohmann::json::parse(R"({"cipher": {"salt": "AQIDBA==", "password": "not base64!"},
                                  "links": {"store": "zZ8=", "count": 3}})"),
        "deployment.json");
}

TEST(DeploymentSettings, ReadsBase64BytesAndStringsByPointer) {
    const auto settings = Sample();
    EXPECT_EQ(settings.GetBytes("/cipher/salt"), (platform::crypto::Bytes{1, 2, 3, 4}));
    // This text would decode as Base64 too, but GetString returns it as written.
    EXPECT_EQ(settings.GetString("/links/store"), "zZ8=");
    // Has asks only whether the member exists, so a number counts. A malformed pointer gives false
    // and does not throw.
    EXPECT_TRUE(settings.Has("/links/count"));
    EXPECT_FALSE(settings.Has("/ads"));
    EXPECT_FALSE(settings.Has("no leading slash"));
}

struct BadMember {
    const char* pointer;
    const char* problem;
};

TEST(DeploymentSettings, ABadMemberThrowsNamingThePointerAndTheFile) {
    const auto settings = Sample();
    // The malformed pointer's row repeats the file name as its problem, so the wording of that
    // error is left open.
    const BadMember cases[] = {
        {"/ads/app_id", "missing"},
        {"/links/count", "not a string"},
        {"/cipher/password", "not valid Base64"},
        {"/cipher", "not a string"},
        {"bad pointer", "deployment.json"},
    };
    for (const BadMember& bad : cases) {
        const std::string error = ErrorOf([&] { settings.GetBytes(bad.pointer); });
        EXPECT_NE(error.find(bad.pointer), std::string::npos) << error;
        EXPECT_NE(error.find("deployment.json"), std::string::npos) << error;
        EXPECT_NE(error.find(bad.problem), std::string::npos) << error;
    }
}

TEST(DeploymentSettings, LoadNamesTheFileWhenItIsMissingOrNotAnObject) {
    bunstack_test::TempDir dir;
    const fs::path missing = dir / "deployment.json";
    EXPECT_NE(ErrorOf([&] { platform::DeploymentSettings::Load(missing); }).find(missing.string()),
              std::string::npos);
    // The same path now exists and holds valid JSON, so only the array at the top level can cause
    // the error.
    bunstack_test::WriteBytes(missing, "[1, 2]");
    EXPECT_NE(ErrorOf([&] { platform::DeploymentSettings::Load(missing); }).find(missing.string()),
              std::string::npos);
}

// The committed file carries what the cipher and the guarded store need.
TEST(DeploymentSettings, TheShippedFileHoldsTheCipherAndGuardValues) {
    // An empty variable counts as unset; the folder compiled into the test is used then.
    const char* assets = std::getenv("BUNSTACK_ASSETS");
    const fs::path root = assets && *assets ? fs::path(assets) : fs::path(BUNSTACK_TEST_ASSETS_DIR);
    const auto settings = platform::DeploymentSettings::Load(root / "config" / "deployment.json");
    EXPECT_EQ(settings.GetBytes("/cipher/salt").size(), 4u);
    EXPECT_EQ(settings.GetBytes("/cipher/password").size(), 11u);
    EXPECT_EQ(settings.GetBytes("/guard_key").size(), 32u);
}

}  // namespace
