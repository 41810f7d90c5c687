// The profile in a browser's local storage: kept across page loads, whole or
// not at all when a page goes in the middle of a write, and a full or refused
// storage reported like a full or read-only disk.

#include "engine/prefs_web_storage.hpp"

#include "engine/services/log_capture.hpp"
#include "support/memory_web_storage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Cause = engine::PrefsFault::Cause;
using bunstack_test::MemoryWebStorage;

// All items of the profile start with this name: values under "/" and the key, the journal under
// "~journal", and unreadable items under "~set-aside/" and the key.
constexpr const char* kName = "bunstack.prefs";

class WebStoragePrefsTest : public ::testing::Test {
protected:
    // A page load: a new store over what the storage holds.
    std::unique_ptr<engine::WebStoragePrefs> Open() {
        // The storage is shared, not copied, so a test can open a second store while the first is
        // alive and see exactly what a reload would find.
        return std::make_unique<engine::WebStoragePrefs>(mStorage, kName);
    }
    std::optional<std::string> Item(const std::string& key) const { return mStorage->Get(key); }

    // Declared before any store is opened, so it also captures what a store logs while loading.
    bunstack_test::LogCapture mLog;
    std::shared_ptr<MemoryWebStorage> mStorage = std::make_shared<MemoryWebStorage>();
};

TEST_F(WebStoragePrefsTest, EveryValueComesBackExactlyAfterAReload) {
    const float floats[] = {0.35f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity()};
    const std::string notUtf8 = "\xff\xfe\x00 tail";
    {
        auto prefs = Open();
        prefs->SetInt("coin", std::numeric_limits<int>::min());
        for (std::size_t i = 0; i < std::size(floats); ++i)
            prefs->SetFloat("f" + std::to_string(i), floats[i]);
        prefs->SetString("json", "{\"a\": [1]}\n\xED\x95\x9C\xE3\x81\x82");
        prefs->SetString("bytes", notUtf8);
        prefs->SetString("empty", "");
        prefs->SetInt("\xC3\x28 key", 5);  // not UTF-8 either
        // The explicit length 7 keeps the NUL inside the key; without it the string would end
        // after "nul".
        prefs->SetInt(std::string("nul\0key", 7), 6);
    }
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("coin"), std::numeric_limits<int>::min());
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        // 9.0 is not among the tested floats, so a lost value cannot pass for a stored one.
        const float read = prefs->GetFloat("f" + std::to_string(i), 9.0f);
        EXPECT_EQ(read, floats[i]) << i;
        // -0.0f compares equal to 0.0f, so only the sign bit shows whether the minus survived.
        EXPECT_EQ(std::signbit(read), std::signbit(floats[i])) << i;
    }
    EXPECT_EQ(prefs->GetString("json"), "{\"a\": [1]}\n\xED\x95\x9C\xE3\x81\x82");
    EXPECT_EQ(prefs->GetString("bytes"), notUtf8);
    EXPECT_EQ(prefs->KindOf("empty"), engine::Prefs::Kind::String);
    EXPECT_EQ(prefs->GetInt("\xC3\x28 key"), 5);
    EXPECT_EQ(prefs->GetInt(std::string("nul\0key", 7)), 6);
    // The key with a NUL must be stored under an encoded name, since no item name may contain the
    // raw character.
    for (const auto& [item, value] : mStorage->Items()) EXPECT_EQ(item.find('\0'), std::string::npos) << item;
    // Readable in the browser's own tools.
    EXPECT_EQ(Item("bunstack.prefs/coin"), "i-2147483648");
    // The first letter gives the kind and the rest is the value in decimal, short enough to read
    // but still exact when parsed back to a float.
    EXPECT_EQ(Item("bunstack.prefs/f0"), "f0.35");
}

TEST_F(WebStoragePrefsTest, ItemsOfOtherNamesAreNeverTouched) {
    // This name shares the start "bunstack." and its value even looks like a stored float, so only
    // a check of the full prefix keeps DeleteAll away from it.
    mStorage->Set("bunstack.gameservices/achievement/a", "f100");
    mStorage->Set("someone-else", "theirs");
    {
        auto prefs = Open();
        prefs->SetInt("coin", 3);
        prefs->DeleteAll();
        prefs->SetInt("coin", 4);
    }
    EXPECT_EQ(Item("bunstack.gameservices/achievement/a"), "f100");
    EXPECT_EQ(Item("someone-else"), "theirs");
    // Keys come back without the item prefix, and the foreign items are not listed.
    EXPECT_EQ(Open()->Keys(), std::vector<std::string>{"coin"});
}

// A page closed after each possible number of writes of a batch: the next load
// finds the batch whole or not at all, and the journal gone once it loads.
TEST_F(WebStoragePrefsTest, ABatchCutShortIsWholeOrAbsentAtTheNextLoad) {
    // With cut 0 nothing of the batch is stored, and the load finds 500 and 0. With cut 2 the
    // journal and one item are in, and the load finishes the rest from the journal, giving 300 and
    // 1.
    for (std::size_t cut = 0; cut < 8; ++cut) {
        mStorage = std::make_shared<MemoryWebStorage>();
        {
            auto prefs = Open();
            prefs->SetInt("coin", 500);
            prefs->SetInt("unlockCh_3", 0);
            // Set only after the two starting values are stored, so the cut can fall nowhere but
            // in the batch.
            mStorage->CutAfter(cut);
            // Declared after prefs, so it is destroyed first: the batch ends, then the store
            // closes, both with the cut still in force.
            engine::PrefsBatch summon(*prefs);
            prefs->SetInt("coin", 300);
            prefs->SetInt("unlockCh_3", 1);
            prefs->DeleteKey("stale");
            prefs->SetString("json", "{}");
        }
        mStorage->CutAfter(std::nullopt);
        auto prefs = Open();
        // The coin value decides which of the two outcomes this round had; the other keys must
        // then agree with it.
        const bool whole = prefs->GetInt("coin") == 300;
        EXPECT_EQ(prefs->GetInt("unlockCh_3"), whole ? 1 : 0) << "cut after " << cut;
        EXPECT_EQ(prefs->HasKey("json"), whole) << "cut after " << cut;
        EXPECT_EQ(prefs->GetInt("coin"), whole ? 300 : 500) << "cut after " << cut;
        EXPECT_FALSE(Item("bunstack.prefs~journal")) << "cut after " << cut;
    }
}

TEST_F(WebStoragePrefsTest, AFullStorageIsAFullDiskAndNothingIsLost) {
    auto prefs = Open();
    prefs->SetInt("coin", 10);
    // Leaves 40 bytes of room: enough for small changes, but not for the string of 200 characters
    // below.
    mStorage->SetQuota(mStorage->Bytes() + 40);
    std::vector<std::optional<engine::PrefsFault>> heard;
    prefs->SetFaultListener([&](const std::optional<engine::PrefsFault>& fault) { heard.push_back(fault); });

    {
        engine::PrefsBatch gameOver(*prefs);
        prefs->SetInt("coin", 20);
        prefs->SetString("json", std::string(200, 'x'));
    }
    ASSERT_TRUE(prefs->Fault());
    EXPECT_EQ(prefs->Fault()->cause, Cause::DiskFull);
    EXPECT_EQ(prefs->GetInt("coin"), 20);  // the game plays on from memory
    // Replacing i10 with i20 needs no extra room and would fit alone. It stays 10 because the
    // batch it belongs to did not fit as a whole.
    EXPECT_EQ(Open()->GetInt("coin"), 10);
    EXPECT_FALSE(Open()->HasKey("json"));

    mStorage->SetQuota(std::nullopt);
    EXPECT_TRUE(prefs->Flush());
    // One notice for the full storage and one for its end.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard.back());
    EXPECT_EQ(Open()->GetInt("coin"), 20);
    EXPECT_EQ(Open()->GetString("json"), std::string(200, 'x'));
}

TEST_F(WebStoragePrefsTest, AStorageTheBrowserRefusesRunsOnMemoryAndSaysSo) {
    // Stored before access is denied, so HasKey being false below shows that reading was refused,
    // not that the item was missing.
    mStorage->Set("bunstack.prefs/coin", "i7");
    mStorage->SetDenied(true);
    auto prefs = Open();
    EXPECT_EQ(mLog.CountContaining("does not let this page read its storage"), 1u);
    EXPECT_FALSE(prefs->HasKey("coin"));
    prefs->SetInt("coin", 1);
    ASSERT_TRUE(prefs->Fault());
    // A denied storage is reported as ReadOnly, whereas one over its quota is reported as
    // DiskFull.
    EXPECT_EQ(prefs->Fault()->cause, Cause::ReadOnly);
    EXPECT_EQ(prefs->GetInt("coin"), 1);
}

TEST_F(WebStoragePrefsTest, AnItemThatHoldsNoValueIsKeptAsideBeforeItIsReplaced) {
    // Each item breaks the format in its own way, such as trailing text after a number, a kind
    // letter without a value, an unknown kind, a leading space, a NaN, or an int above 2147483647.
    // A lenient number parser would accept several of them.
    const std::pair<const char*, const char*> broken[] = {
        {"bunstack.prefs/a", "i12x"}, {"bunstack.prefs/b", "f"},
        {"bunstack.prefs/c", "q1"},   {"bunstack.prefs/d", ""},
        {"bunstack.prefs/e", "x0g"},  {"bunstack.prefs/f", "f 1"},
        {"bunstack.prefs/g", "fnan"}, {"bunstack.prefs/h", "i99999999999"},
    };
    for (const auto& [item, raw] : broken) mStorage->Set(item, raw);
    mStorage->Set("bunstack.prefs/ok", "i1");
    auto prefs = Open();
    EXPECT_EQ(prefs->Keys(), std::vector<std::string>{"ok"});
    EXPECT_EQ(mLog.CountContaining("does not hold a value"), std::size(broken));
    for (const auto& [item, raw] : broken) {
        // Cuts the prefix off, so "bunstack.prefs/a" gives the key "a" used in the set-aside name.
        const std::string key = std::string(item).substr(std::string("bunstack.prefs/").size());
        // The copy is already there after loading, before anything is written to the key.
        EXPECT_EQ(Item("bunstack.prefs~set-aside/" + key), raw) << item;
    }
    prefs->SetInt("a", 3);
    // The new value replaces the item itself but leaves the copy aside alone.
    EXPECT_EQ(Item("bunstack.prefs~set-aside/a"), "i12x");
    EXPECT_EQ(Open()->GetInt("a"), 3);
}

TEST_F(WebStoragePrefsTest, AnUnreadableItemIsKeptEvenWhenTheStorageWasFullAtLoad) {
    mStorage->Set("bunstack.prefs/coin", "i12x");
    // The quota equals what is already used, so not one more byte fits and the copy cannot be made
    // while loading.
    mStorage->SetQuota(mStorage->Bytes());
    auto prefs = Open();
    prefs->SetInt("coin", 5);
    EXPECT_TRUE(prefs->Fault());  // the copy aside does not fit, so neither does the write
    EXPECT_EQ(Item("bunstack.prefs/coin"), "i12x");
    mStorage->SetQuota(std::nullopt);
    // With room again, the pending write first saves the old text aside and only then replaces it,
    // so both are found below.
    EXPECT_TRUE(prefs->Flush());
    EXPECT_EQ(Item("bunstack.prefs~set-aside/coin"), "i12x");
    EXPECT_EQ(Item("bunstack.prefs/coin"), "i5");
}

// The risk is that the next write puts its own journal over the unfinished one, which would lose
// the items the first page never reached.
TEST_F(WebStoragePrefsTest, AJournalThatCannotBeFinishedAtLoadIsNotLostByTheNextWrite) {
    {
        auto prefs = Open();
        mStorage->CutAfter(2);  // the journal and one item
        engine::PrefsBatch game(*prefs);
        prefs->SetInt("bestScore", 30);
        prefs->SetInt("rateCount", 2);
        prefs->SetInt("coin", 90);
    }
    // The load can read the journal but not carry it out, so the values below are answered from
    // memory while the storage is still incomplete.
    mStorage->CutAfter(0);  // the next page cannot write at first
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("bestScore"), 30);
    EXPECT_EQ(prefs->GetInt("coin"), 90);
    mStorage->CutAfter(std::nullopt);
    prefs->SetInt("tapCount", 1);  // one change, which must carry the unfinished three
    // Opened while the second store is still alive, so the four values must already be in the
    // storage, not waiting for that store to close.
    auto reloaded = Open();
    EXPECT_EQ(reloaded->GetInt("bestScore"), 30);
    EXPECT_EQ(reloaded->GetInt("rateCount"), 2);
    EXPECT_EQ(reloaded->GetInt("coin"), 90);
    EXPECT_EQ(reloaded->GetInt("tapCount"), 1);
    EXPECT_FALSE(Item("bunstack.prefs~journal"));
}

}  // namespace
