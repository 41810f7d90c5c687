/*
 * Checks the reading and writing of JSON files against real files in a temporary folder that each
 * test makes for itself. Most checks go through the write and read functions together, so a
 * document is judged by what comes back from disk. Failures pass through ErrorOf, and the tests
 * then look in the message for the path.
 */
#include "engine/json.hpp"

#include "engine/services/error_text.hpp"
#include "engine/services/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

using bunstack_test::ErrorOf;

TEST(JsonFiles, WriteThenReadRoundTripsAndLeavesNoTemporaryFile) {
    bunstack_test::TempDir dir;
    const fs::path file = dir / "settings.json";
    const nlohmann::json document = {{"volume", 0.5}, {"name", "\xED\x95\x9C"}, {"list", {1, 2, 3}}};
    engine::WriteJsonFileAtomically(file, document);
    EXPECT_EQ(engine::ReadJsonFile(file), document);

    engine::WriteJsonFileAtomically(file, nlohmann::json{{"volume", 1}});
    EXPECT_EQ(engine::ReadJsonFile(file), (nlohmann::json{{"volume", 1}}));
    // Counting the folder's entries shows up a temporary file left beside the target: after two
    // writes to one name there must be exactly one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(JsonFiles, ReadErrorsNameThePathAndTheProblem) {
    bunstack_test::TempDir dir;
    const fs::path missing = dir / "missing.json";
    EXPECT_NE(ErrorOf([&] { engine::ReadJsonFile(missing); }).find(missing.string()), std::string::npos);

    const fs::path broken = dir / "broken.json";
    bunstack_test::WriteBytes(broken, "{\"a\": [1, 2,}");
    // ErrorOf catches only runtime_error, and nlohmann's exceptions do not derive from it, so one
    // that came through unconverted would end the test.
    const std::string error = ErrorOf([&] { engine::ReadJsonFile(broken); });
    EXPECT_NE(error.find(broken.string()), std::string::npos) << error;
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;

    // A number past a double's range is nlohmann's out_of_range, not a parse error.
    const fs::path huge = dir / "huge.json";
    bunstack_test::WriteBytes(huge, "{\"a\": 1e999}");
    const std::string hugeError = ErrorOf([&] { engine::ReadJsonFile(huge); });
    EXPECT_NE(hugeError.find(huge.string()), std::string::npos) << hugeError;
}

TEST(JsonFiles, AFailedWriteThrowsWithThePathAndKeepsTheOldFile) {
    bunstack_test::TempDir dir;
    const fs::path file = dir / "settings.json";
    engine::WriteJsonFileAtomically(file, nlohmann::json{{"kept", true}});
    // Text that is not UTF-8 cannot be written as JSON.
    const std::string error = ErrorOf([&] {
        // \xC3 opens a two-byte UTF-8 sequence whose second byte never comes.
        engine::WriteJsonFileAtomically(file, nlohmann::json{{"bad", "\xC3"}});
    });
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(engine::ReadJsonFile(file), (nlohmann::json{{"kept", true}}));

    // The writer does not make a missing parent folder; it throws.
    const fs::path nowhere = dir / "no-such-folder" / "settings.json";
    EXPECT_NE(ErrorOf([&] {
                  engine::WriteJsonFileAtomically(nowhere, nlohmann::json::object());
              }).find(nowhere.string()),
              std::string::npos);
}

}  // namespace
