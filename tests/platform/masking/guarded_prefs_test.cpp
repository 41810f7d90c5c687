/*
 * Checks integers that are stored as text together with an HMAC tag, so that a row changed behind
 * the guard's back reads as missing. Values go in through GuardedPrefs, the tests then edit the
 * underlying Prefs or the database file directly, and the guard is asked again. The tag depends on
 * the guard key, the entry's name, the value and an id kept in the store itself, and the tests
 * vary these one at a time. They also pin what happens to a rejected row when it is overwritten,
 * and how rows from before the id are taken over.
 */
#include "platform/masking/guarded_prefs.hpp"

#include "engine/prefs_sqlite.hpp"
#include "engine/services/log_capture.hpp"
#include "engine/services/temp_dir.hpp"
#include "platform/crypto/crypto.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

// Shared by nearly all guards here, so that a rejected row is due to its content and not to a
// different key.
const std::vector<std::uint8_t> kGuardKey(32, 0x42);

class GuardedPrefsTest : public ::testing::Test {
protected:
    // Must stay above mGuarded, which holds on to this store: members are built in this order and
    // destroyed in reverse.
    std::unique_ptr<engine::Prefs> mPrefs = engine::MakeMemoryPrefs();
    platform::GuardedPrefs mGuarded{*mPrefs, kGuardKey};
    bunstack_test::LogCapture mLog;
};

TEST_F(GuardedPrefsTest, ValuesReadBackAndMissingKeysGiveTheFallback) {
    EXPECT_FALSE(mGuarded.HasKey("coin"));
    EXPECT_EQ(mGuarded.GetInt("coin", 5), 5);
    // 0 shows that a stored zero differs from a missing key, and the negative values put a minus
    // sign into the stored text.
    for (int value : {0, 200, -7, INT_MAX, INT_MIN}) {
        mGuarded.SetInt("coin", value);
        EXPECT_EQ(mGuarded.GetInt("coin"), value);
        EXPECT_EQ(mGuarded.TryGetInt("coin"), value);
    }
    EXPECT_TRUE(mGuarded.HasKey("coin"));
    mGuarded.DeleteKey("coin");
    EXPECT_FALSE(mGuarded.HasKey("coin"));
    // A missing key is an ordinary case and must not be logged like a changed row.
    EXPECT_TRUE(mLog.Lines().empty());
}

TEST_F(GuardedPrefsTest, StoresValueAndTagAsText) {
    mGuarded.SetInt("best", 31);
    const std::string stored = mPrefs->GetString("best");
    // "31:" takes 3 characters, and the 32 bytes of an HMAC-SHA256 take 64 hex digits.
    ASSERT_EQ(stored.size(), 3u + 64u);
    EXPECT_EQ(stored.substr(0, 3), "31:");
}

struct Tamper {
    const char* name;
    // Gets the store beneath the guard, after coin = 200 and best = 4 have been written through
    // the guard.
    std::function<void(engine::Prefs&)> edit;
};

class GuardedTampering : public GuardedPrefsTest, public ::testing::WithParamInterface<Tamper> {};

TEST_P(GuardedTampering, ReadsAsMissingAndIsLoggedOnce) {
    mGuarded.SetInt("coin", 200);
    mGuarded.SetInt("best", 4);
    GetParam().edit(*mPrefs);

    EXPECT_FALSE(mGuarded.HasKey("coin"));
    EXPECT_EQ(mGuarded.GetInt("coin", -1), -1);
    EXPECT_EQ(mGuarded.TryGetInt("coin"), std::nullopt);
    // The damage stays with one key: its neighbour still verifies.
    EXPECT_EQ(mGuarded.GetInt("best"), 4);
    // HasKey, GetInt and TryGetInt each met the bad row, yet it is reported a single time.
    EXPECT_EQ(mLog.CountContaining("'coin'"), 1u);

    mGuarded.SetInt("coin", 10);  // a fresh value verifies again
    EXPECT_EQ(mGuarded.GetInt("coin"), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, GuardedTampering,
    ::testing::Values(Tamper{"ValueChanged",
                             [](engine::Prefs& prefs) {
                                 // Turns "200:tag" into "99999:tag", so the tag still belongs to
                                 // 200.
                                 std::string text = prefs.GetString("coin");
                                 prefs.SetString("coin", "99999" + text.substr(text.find(':')));
                             }},
                      Tamper{"TagOfAnotherKey",
                             [](engine::Prefs& prefs) {
                                 // The value 4 and its tag do belong together, but under the name
                                 // best; the row fails only because the name is part of what is
                                 // tagged.
                                 const std::string best = prefs.GetString("best");
                                 prefs.SetString("coin", "4" + best.substr(best.find(':')));
                             }},
                      Tamper{"PlainInt", [](engine::Prefs& prefs) { prefs.SetInt("coin", 99999); }},
                      Tamper{"NoTag", [](engine::Prefs& prefs) { prefs.SetString("coin", "99999"); }},
                      Tamper{"ShortTag", [](engine::Prefs& prefs) { prefs.SetString("coin", "200:abc"); }},
                      Tamper{"Garbage", [](engine::Prefs& prefs) { prefs.SetString("coin", ":::"); }}),
    [](const ::testing::TestParamInfo<Tamper>& info) { return std::string(info.param.name); });

TEST_P(GuardedTampering, TheStoredRowIsKeptAsideBeforeAWriteReplacesIt) {
    mGuarded.SetInt("coin", 200);
    mGuarded.SetInt("best", 4);
    GetParam().edit(*mPrefs);
    const std::optional<engine::Prefs::Kind> kind = mPrefs->KindOf("coin");
    // Text is read only from a text row. For PlainInt the copy must stay an int of 99999 and its
    // text must read as empty.
    const std::string text = kind == engine::Prefs::Kind::String ? mPrefs->GetString("coin") : "";
    const int number = mPrefs->GetInt("coin");

    // No read comes before this write, so the write itself has to check the old row before
    // replacing it.
    mGuarded.SetInt("coin", 10);

    EXPECT_EQ(mGuarded.GetInt("coin"), 10);
    EXPECT_EQ(mPrefs->KindOf("coin.unverified"), kind);
    EXPECT_EQ(mPrefs->GetString("coin.unverified"), text);
    EXPECT_EQ(mPrefs->GetInt("coin.unverified"), number);
    EXPECT_EQ(mLog.CountContaining("kept under 'coin.unverified'"), 1u);

    // A second tampering keeps its own copy; a write over a verified value keeps nothing.
    mPrefs->SetString("coin", "77:" + std::string(64, 'f'));
    // The row set above has the right shape, a value and 64 hex digits, but a wrong tag. The first
    // copy's name is taken, so this one goes to the next free number.
    mGuarded.SetInt("coin", 11);
    EXPECT_EQ(mPrefs->GetString("coin.unverified.1"), "77:" + std::string(64, 'f'));
    // Replaces the 11 just written, which verifies, so no copy is made.
    mGuarded.SetInt("coin", 12);
    EXPECT_FALSE(mPrefs->HasKey("coin.unverified.2"));
}

TEST_F(GuardedPrefsTest, ARowCopiedFromAnotherProfileDoesNotVerify) {
    auto other = engine::MakeMemoryPrefs();
    platform::GuardedPrefs theirs(*other, kGuardKey);
    theirs.SetInt("coin", 99999);
    // Both guards use the same key, so the differing ids are all that can tell the two profiles'
    // rows apart.
    ASSERT_NE(theirs.ProfileId(), mGuarded.ProfileId());

    mGuarded.SetInt("coin", 48);
    mPrefs->SetString("coin", other->GetString("coin"));
    EXPECT_EQ(mGuarded.GetInt("coin", -1), -1);
    // A row from another profile is set aside on a write just like an edited one.
    mGuarded.SetInt("coin", 49);
    EXPECT_EQ(mPrefs->GetString("coin.unverified"), other->GetString("coin"));
}

TEST_F(GuardedPrefsTest, TheProfileIdIsMadeOnceAndKept) {
    const std::string id = mGuarded.ProfileId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(mPrefs->GetString(platform::GuardedPrefs::PROFILE_ID_KEY), id);
    mGuarded.SetInt("best", 3);
    // A second guard over the same store has to find the id there; with a new one, the row for
    // best would no longer verify.
    platform::GuardedPrefs reopened(*mPrefs, kGuardKey);
    EXPECT_EQ(reopened.ProfileId(), id);
    EXPECT_EQ(reopened.GetInt("best"), 3);
}

// "<value>:<hex HMAC(key, name ':' value)>", as stores were written before
// profiles had an id.
std::string LegacyRow(std::string_view name, int value) {
    // No profile id goes into this message: for coin and 120 it is just "coin:120", and the row
    // becomes "120:" followed by the tag.
    const std::string message = std::string(name) + ":" + std::to_string(value);
    return std::to_string(value) + ":" +
           platform::crypto::ToHex(
               platform::crypto::HmacSha256(kGuardKey, platform::crypto::ToBytes(message)));
}

TEST(GuardedPrefs, AStoreFromBeforeProfileIdsKeepsItsValues) {
    auto prefs = engine::MakeMemoryPrefs();
    prefs->SetString("coin", LegacyRow("coin", 120));
    prefs->SetString("unlockCh_4", LegacyRow("unlockCh_4", 1));
    prefs->SetString("best", LegacyRow("coin", 40));  // another key's tag: never valid
    prefs->SetString("LanguageSaved", "Korean");

    // The store has no profile id yet, and only in that state are rows of the old form accepted.
    platform::GuardedPrefs guarded(*prefs, kGuardKey);
    EXPECT_EQ(guarded.GetInt("coin"), 120);
    EXPECT_EQ(guarded.GetInt("unlockCh_4"), 1);
    EXPECT_NE(prefs->GetString("coin"), LegacyRow("coin", 120)) << "rewritten in the current form";
    EXPECT_EQ(guarded.GetInt("best", -1), -1);
    EXPECT_EQ(prefs->GetString("LanguageSaved"), "Korean");

    // Once the profile has its id, a row in the old form is just a copied row.
    prefs->SetString("coin", LegacyRow("coin", 5000));
    platform::GuardedPrefs reopened(*prefs, kGuardKey);
    EXPECT_EQ(reopened.GetInt("coin", -1), -1);
    // Verifies although old rows are now refused, which shows that this row too was rewritten with
    // the id.
    EXPECT_EQ(reopened.GetInt("unlockCh_4"), 1);
}

TEST(GuardedPrefs, AnotherGuardKeyDoesNotVerify) {
    auto prefs = engine::MakeMemoryPrefs();
    // Leaves both the row and the profile id in prefs, so the guard below finds the same id and
    // differs only in its key.
    platform::GuardedPrefs(*prefs, kGuardKey).SetInt("coin", 50);
    bunstack_test::LogCapture log;
    EXPECT_EQ(platform::GuardedPrefs(*prefs, std::vector<std::uint8_t>(32, 0x43)).GetInt("coin", -1), -1);
    // An empty key is refused at construction, before any value could be tagged with it.
    EXPECT_THROW(platform::GuardedPrefs(*prefs, {}), std::invalid_argument);
}

TEST(GuardedPrefs, AValueHandEditedInTheStoreFileReadsAsMissing) {
    bunstack_test::TempDir dir;
    const std::filesystem::path file = dir / "prefs.sqlite3";
    {
        // The block closes the store, so the edit below and the later reopening both work on what
        // reached the file.
        auto prefs = engine::OpenSqlitePrefs(file);
        platform::GuardedPrefs guarded(*prefs, kGuardKey);
        guarded.SetInt("coin", 120);
        guarded.SetInt("best", 12);
    }

    // What a player with a database editor would do: bump the number, keep the tag.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // instr finds the colon and substr keeps everything from there on, so "120:tag" becomes
    // "999999:tag".
    const char* edit =
        "UPDATE prefs SET value = '999999' || substr(value, instr(value, ':')) WHERE key = 'coin'";
    ASSERT_EQ(sqlite3_exec(db, edit, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    bunstack_test::LogCapture log;
    auto prefs = engine::OpenSqlitePrefs(file);
    platform::GuardedPrefs guarded(*prefs, kGuardKey);
    // Proves that the edit is in the store, so the misses below come from the check and not from
    // an absent row.
    EXPECT_EQ(prefs->GetString("coin").substr(0, 7), "999999:");
    EXPECT_EQ(guarded.GetInt("coin"), 0);
    EXPECT_EQ(guarded.GetInt("coin", 7), 7);
    EXPECT_FALSE(guarded.HasKey("coin"));
    EXPECT_EQ(guarded.GetInt("best"), 12);
    EXPECT_EQ(log.CountContaining("'coin'"), 1u);
}

}  // namespace
