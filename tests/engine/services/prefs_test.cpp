/*
 * Runs one set of tests against the memory, SQLite and web storage preferences, so that callers
 * can swap one for another. Each StoreMaker pairs a name with a factory, and the fixture calls
 * that factory before every test, so no test sees values left by another. The tests use the stores
 * only through the Prefs interface and never reopen one, so they cover typing, defaults, deletion
 * and extreme values, but not what survives a restart.
 */
#include "engine/prefs.hpp"

#include "engine/prefs_sqlite.hpp"
#include "engine/prefs_web_storage.hpp"
#include "engine/services/log_capture.hpp"
#include "engine/services/temp_dir.hpp"
#include "support/memory_web_storage.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

using engine::Prefs;
using Kind = engine::Prefs::Kind;

// The behaviour every store shares, run against both.
struct StoreMaker {
    // Becomes the last part of the test name, so it must be unique and hold only letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    // The directory is offered to every factory, but only the SQLite one puts a file in it.
    std::function<std::unique_ptr<Prefs>(const bunstack_test::TempDir&)> make;
};

class AnyPrefs : public ::testing::TestWithParam<StoreMaker> {
protected:
    void SetUp() override { mPrefs = GetParam().make(mDir); }

    // Declared before mPrefs so that it is destroyed after it: the store lets go of its file
    // before the directory object goes.
    bunstack_test::TempDir mDir;
    std::unique_ptr<Prefs> mPrefs;
};

TEST_P(AnyPrefs, MissingKeysReadTheirDefault) {
    EXPECT_FALSE(mPrefs->HasKey("coin"));
    // KindOf is what tells a missing key from one that happens to hold the default value.
    EXPECT_EQ(mPrefs->KindOf("coin"), std::nullopt);
    EXPECT_EQ(mPrefs->GetInt("coin"), 0);
    EXPECT_EQ(mPrefs->GetInt("coin", 7), 7);
    EXPECT_EQ(mPrefs->GetFloat("BGM_VOLUME", -1.0f), -1.0f);
    EXPECT_EQ(mPrefs->GetString("json", "none"), "none");
}

TEST_P(AnyPrefs, ValuesReadBackWithTheirKind) {
    mPrefs->SetInt("coin", -42);
    mPrefs->SetFloat("BGM_VOLUME", 0.35f);
    // Quotes, a line break and a multi-byte UTF-8 character check that a store escapes or binds
    // text without altering it.
    mPrefs->SetString("json", "{\"a\": [1, 2]}\n\xED\x95\x9C");

    EXPECT_EQ(mPrefs->GetInt("coin"), -42);
    // The comparison is exact, so a store that rounds a float on its way through text or a column
    // would fail here.
    EXPECT_EQ(mPrefs->GetFloat("BGM_VOLUME"), 0.35f);
    EXPECT_EQ(mPrefs->GetString("json"), "{\"a\": [1, 2]}\n\xED\x95\x9C");
    EXPECT_EQ(mPrefs->KindOf("coin"), Kind::Int);
    EXPECT_EQ(mPrefs->KindOf("BGM_VOLUME"), Kind::Float);
    EXPECT_EQ(mPrefs->KindOf("json"), Kind::String);
}

// Kinds are never converted: the string "100" is not parsed as an int, and the int 1 is not
// widened to a float. The key still counts as present.
TEST_P(AnyPrefs, AReadOfAnotherKindGivesTheFallback) {
    mPrefs->SetString("coin", "100");
    mPrefs->SetInt("volume", 1);
    EXPECT_EQ(mPrefs->GetInt("coin", -1), -1);
    EXPECT_EQ(mPrefs->GetFloat("coin", 2.5f), 2.5f);
    EXPECT_EQ(mPrefs->GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(mPrefs->GetString("volume", "x"), "x");
    EXPECT_TRUE(mPrefs->HasKey("coin"));
}

TEST_P(AnyPrefs, ASetReplacesValueAndKind) {
    mPrefs->SetInt("best", 3);
    mPrefs->SetInt("best", 9);
    EXPECT_EQ(mPrefs->GetInt("best"), 9);
    mPrefs->SetString("best", "nine");
    EXPECT_EQ(mPrefs->KindOf("best"), Kind::String);
    EXPECT_EQ(mPrefs->GetInt("best", -1), -1);
}

TEST_P(AnyPrefs, DeleteRemovesOneKeyAndDeleteAllEveryKey) {
    mPrefs->SetInt("a", 1);
    mPrefs->SetInt("b", 2);
    mPrefs->DeleteKey("a");
    // Deleting a key that does not exist must be harmless.
    mPrefs->DeleteKey("never-set");
    EXPECT_FALSE(mPrefs->HasKey("a"));
    EXPECT_EQ(mPrefs->GetInt("b"), 2);
    mPrefs->DeleteAll();
    EXPECT_FALSE(mPrefs->HasKey("b"));
}

TEST_P(AnyPrefs, ExtremeValuesAndOddKeysSurvive) {
    mPrefs->SetInt("max", std::numeric_limits<int>::max());
    mPrefs->SetInt("min", std::numeric_limits<int>::min());
    mPrefs->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    mPrefs->SetString("", "empty key");
    mPrefs->SetString("empty", "");
    EXPECT_EQ(mPrefs->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(mPrefs->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(mPrefs->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(mPrefs->GetString(""), "empty key");
    EXPECT_TRUE(mPrefs->HasKey("empty"));
    // An empty string is a stored value, so the fallback must not take its place.
    EXPECT_EQ(mPrefs->GetString("empty", "fallback"), "");
}

// The refusal has to come before the old value is replaced, so 0.5 is still readable after the
// throw.
TEST_P(AnyPrefs, NanIsRefusedAndLeavesTheOldValue) {
    mPrefs->SetFloat("v", 0.5f);
    EXPECT_THROW(mPrefs->SetFloat("v", std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_EQ(mPrefs->GetFloat("v"), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, AnyPrefs,
    ::testing::Values(StoreMaker{"Memory",
                                 [](const bunstack_test::TempDir&) { return engine::MakeMemoryPrefs(); }},
                      StoreMaker{"Sqlite",
                                 [](const bunstack_test::TempDir& dir) {
                                     return engine::OpenSqlitePrefs(dir / "prefs.sqlite3");
                                 }},
                      StoreMaker{"WebStorage",
                                 [](const bunstack_test::TempDir&) -> std::unique_ptr<Prefs> {
                                     // Each call makes its own storage object, so the stores of
                                     // two tests share nothing.
                                     return std::make_unique<engine::WebStoragePrefs>(
                                         std::make_shared<bunstack_test::MemoryWebStorage>(),
                                         "bunstack.prefs");
                                 }}),
    [](const ::testing::TestParamInfo<StoreMaker>& info) { return std::string(info.param.name); });

}  // namespace
