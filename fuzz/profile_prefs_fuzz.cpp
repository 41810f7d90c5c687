// Builds a preference file from arbitrary bytes, the way a hand edit, another
// program or a damaged disk could leave it: rows of any kind holding any value
// (huge numbers, negative ids, text where a number belongs), properly tagged
// guarded values at the extremes, or a file that is no database at all. The
// profile then opens it and reads every keyed value the game reads. Nothing
// may crash, every id the profile hands out is inside the roster, and what it
// writes reads back the same after reopening the file.

#include "data/hard_data.hpp"
#include "data/pref_keys.hpp"
#include "data/user_data.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "fuzz_support.hpp"
#include "platform/masking/guarded_prefs.hpp"

#include <sqlite3.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bunstack;
namespace fs = std::filesystem;

// The folder is made on the first call and removed when statics are destroyed at a normal exit. A
// violation ends in abort, which runs no destructors, so the folder then stays behind.
const fuzzing::ScratchDir& Scratch() {
    static const fuzzing::ScratchDir dir("prefs");
    return dir;
}

// The guarded writes and both reading passes must use this same key, or the values WriteGuarded
// stored would not verify when the profile reads them.
std::vector<std::uint8_t> GuardKey() {
    return std::vector<std::uint8_t>(32, 0x5a);
}

// The id is drawn before the switch, so each call takes it from the input even when the chosen key
// has no id. Its range goes three past both ends of the roster, which puts rows for characters
// that do not exist into the file.
std::string PickKey(FuzzedDataProvider& in) {
    const int id = in.ConsumeIntegralInRange(-3, CHARACTER_MAX + 3);
    switch (in.ConsumeIntegralInRange(0, 14)) {
        case 0:
            return PrefKeys::Best().name;
        case 1:
            return PrefKeys::Coin().name;
        case 2:
            return PrefKeys::NowCh().name;
        case 3:
            return PrefKeys::UnlockCh(id).name;
        case 4:
            return PrefKeys::MyBest().name;
        case 5:
            return PrefKeys::PlayedCh(id).name;
        case 6:
            return PrefKeys::Bgm().name;
        case 7:
            return PrefKeys::BgmVolume().name;
        case 8:
            return PrefKeys::EffectVolume().name;
        case 9:
            return PrefKeys::LanguageSaved().name;
        case 10:
            return PrefKeys::RateCount().name;
        case 11:
            return PrefKeys::Achiv(id).name;
        case 12:
            return std::string(PrefKeys::SAVE_DOCUMENT);
        case 13:
            return PrefKeys::MainCoin().name;
        default:
            return in.ConsumeRandomLengthString(24);
    }
}

// The kind is picked without regard to the value BindValue adds, so a row may be tagged "int" and
// hold a blob.
std::string PickKind(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return "int";
        case 1:
            return "float";
        case 2:
            return "string";
        default:
            return in.ConsumeRandomLengthString(8);
    }
}

// Fills the third parameter of the insert in WriteRows. Every case has to bind something, null
// included: sqlite3_reset keeps old bindings, so a skipped bind would store the previous row's
// value again.
void BindValue(FuzzedDataProvider& in, sqlite3_stmt* insert) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            sqlite3_bind_int64(insert, 3, in.ConsumeIntegral<std::int64_t>());
            break;
        case 1:
            sqlite3_bind_int64(insert, 3, in.ConsumeIntegralInRange<std::int64_t>(-40, 40));
            break;
        case 2: {
            // 3.5e38 is finite as a double but just above the largest float, about 3.4e38. SQLite
            // stores a NaN as NULL.
            constexpr double kOdd[] = {std::numeric_limits<double>::infinity(),  -1e300, 1e300, -0.0,
                                       std::numeric_limits<double>::quiet_NaN(), 3.5e38};
            const bool odd = in.ConsumeBool();
            sqlite3_bind_double(
                insert, 3, odd ? kOdd[in.ConsumeIntegralInRange(0, 5)] : in.ConsumeFloatingPoint<double>());
            break;
        }
        case 3: {
            const std::string text = in.ConsumeRandomLengthString(64);
            // SQLITE_TRANSIENT makes SQLite take its own copy, needed because text is gone at the
            // end of this case, before the row is stepped.
            sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case 4: {
            const std::string blob = in.ConsumeRandomLengthString(64);
            sqlite3_bind_blob(insert, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(insert, 3);
            break;
    }
}

// Rows straight into a fresh file, bypassing the store's own writer.
void WriteRows(FuzzedDataProvider& in, const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        fuzzing::Violation("cannot create the scratch database");
    // The value column has no declared type, so SQLite converts nothing and each row keeps the
    // type it was bound with.
    sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", nullptr, nullptr,
                 nullptr);
    // One transaction around the rows costs a single commit instead of one for each insert.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // With OR REPLACE a key picked twice keeps its last row instead of failing on the primary key.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert,
                       nullptr);
    const int rows = in.ConsumeIntegralInRange(0, 24);
    // A drained provider returns the minimum of each range. Without the remaining_bytes test the
    // leftover rows would all be the Best key, kind "int", with the lowest 64-bit integer.
    for (int i = 0; i < rows && in.remaining_bytes() > 0; ++i) {
        const std::string key = PickKey(in);
        const std::string kind = PickKind(in);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_TRANSIENT);
        BindValue(in, insert);
        sqlite3_step(insert);
        // A stepped statement refuses new bindings until it is reset.
        sqlite3_reset(insert);
    }
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Guarded values that verify, at the extremes an old or buggy build could
// have stored.
void WriteGuarded(FuzzedDataProvider& in, platform::GuardedPrefs& guarded) {
    const int writes = in.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < writes; ++i) {
        const std::string key = PickKey(in);
        // Either any int at all or a small number from -3 to 20, where zero and the limits of
        // short ranges lie.
        const int value = in.ConsumeBool() ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(-3, 20);
        guarded.SetInt(key, value);
    }
}

// Changes the profile as well as reading it: a summon may spend coins, the best score goes up and
// the current character is marked played. OpenAndRead therefore notes coins and best only after
// this returns.
void CheckProfile(UserData& user) {
    fuzzing::Check(user.nowCharacter() >= 0 && user.nowCharacter() < CHARACTER_MAX,
                   "current character outside the roster");
    // Runs from two below zero to two past the last id, as the queries must cope with ids outside
    // the roster.
    for (int id = -2; id < CHARACTER_MAX + 2; ++id) {
        (void)user.IsChUnlocked(id);
        (void)user.IsChPlayed(id);
    }
    (void)user.myBestScore();
    (void)user.new_FoodBook();
    (void)user.new_MyBurger();
    (void)user.clicked_Skip();
    // The results are dropped because whatever was stored is acceptable here; only a crash or an
    // escaping exception counts.
    KeyedValues& values = user.Values();
    (void)values.Get(PrefKeys::Bgm());
    (void)values.Get(PrefKeys::Effect());
    (void)values.Get(PrefKeys::BgmVolume());
    (void)values.Get(PrefKeys::EffectVolume());
    (void)values.Get(PrefKeys::LanguageSaved());
    (void)values.Get(PrefKeys::RateCount());
    (void)values.Get(PrefKeys::MainCoin());

    const int coins = user.coin();
    bool isNewHero = false;
    int drawn = -1;
    // At a price of 100, 250 coins must become exactly 150 on success and stay 250 on refusal.
    // Since drawn starts at -1, a success that sets no id fails the range check, and so does id 0.
    if (user.Summon_NewHero(isNewHero, drawn)) {
        fuzzing::Check(coins >= HardData::gotchaCoin(), "a summon paid for without the coins");
        fuzzing::Check(user.coin() == coins - HardData::gotchaCoin(), "a summon charged the wrong price");
        fuzzing::Check(drawn >= 1 && drawn < CHARACTER_MAX, "a summon drew an id outside the roster");
    } else {
        fuzzing::Check(user.coin() == coins, "a refused summon changed the coins");
    }
    const int best = user.bestScore();
    // At the largest int, best + 1 would overflow, which is undefined for signed numbers, so the
    // renewal is skipped there.
    if (best < std::numeric_limits<int>::max()) {
        fuzzing::Check(user.Renew_BestScore(best + 1), "a higher score did not renew the best");
    }
    user.SetNowChPlayed();
}

// Opens the file twice: the first pass exercises the profile, the second checks that coins and
// best score came through. The inner block closes the first store before the second opens, so the
// comparison rests on what reached the file.
void OpenAndRead(const fs::path& file) {
    engine::ScriptedRandom random;
    int coins = 0;
    int best = 0;
    {
        std::unique_ptr<engine::Prefs> prefs = engine::OpenSqlitePrefs(file);
        platform::GuardedPrefs guarded(*prefs, GuardKey());
        UserData user(*prefs, guarded, random);
        user.Load();
        CheckProfile(user);
        coins = user.coin();
        best = user.bestScore();
    }
    // Every change was committed as it was made.
    std::unique_ptr<engine::Prefs> prefs = engine::OpenSqlitePrefs(file);
    platform::GuardedPrefs guarded(*prefs, GuardKey());
    UserData reopened(*prefs, guarded, random);
    reopened.Load();
    fuzzing::Check(reopened.coin() == coins, "coins differ after reopening");
    fuzzing::Check(reopened.bestScore() == best, "best score differs after reopening");
    // This is the report of the second load, made on the file as the first pass left it.
    if (reopened.LastLoadReport().unreadable) {
        fuzzing::Check(prefs->HasKey(PrefKeys::UNREADABLE_DOCUMENT), "an unreadable document was not kept");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzzing::SilenceLog();
    (void)Scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Wiping the whole folder, not just the database, also clears files left next to it by the
    // previous input, so a failure can be reproduced from its own input alone.
    const fs::path dir = Scratch().Path() / "run";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.sqlite3";

    FuzzedDataProvider in(bytes, size);
    // The provider takes integers from the end of the input, so the last byte decides and the raw
    // file keeps the leading bytes intact. A last byte of 16 gives 16 % 8 = 0 and comes here; 17
    // gives 1 and builds rows. An empty input also yields 0 and leaves a zero-byte file.
    if (in.ConsumeIntegralInRange(0, 7) == 0) {
        // Not a database, or a torn one: the store moves it aside and starts fresh.
        const std::string raw = in.ConsumeRemainingBytesAsString();
        // The stream is a temporary, closed at the end of this statement, so the bytes are written
        // out before OpenAndRead starts.
        std::ofstream(file, std::ios::binary) << raw;
    } else {
        WriteRows(in, file);
        // WriteRows has closed its own connection by now, and this store closes at the end of the
        // block, before OpenAndRead. Guarded writes may land on keys that raw rows already took.
        std::unique_ptr<engine::Prefs> prefs = engine::OpenSqlitePrefs(file);
        platform::GuardedPrefs guarded(*prefs, GuardKey());
        WriteGuarded(in, guarded);
    }
    OpenAndRead(file);
    return 0;
}
