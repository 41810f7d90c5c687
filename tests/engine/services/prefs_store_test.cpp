// The contract every store shares when the disk refuses a write: nothing
// throws, nothing is lost, and the first write that succeeds takes everything.

#include "engine/prefs_store.hpp"

#include "engine/prefs_memory.hpp"
#include "engine/prefs_retry.hpp"
#include "engine/services/log_capture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using engine::PrefsFault;
using Cause = engine::PrefsFault::Cause;

// The fixture watches a change at three levels: what the store answers, what the sink durably
// holds, and which faults the listener heard. Most tests change one level and check that the other
// two follow, or deliberately do not.
class PrefsStoreTest : public ::testing::Test {
protected:
    PrefsStoreTest() {
        auto sink = std::make_unique<engine::MemoryPrefsSink>();
        // The raw pointer has to be taken before the move, because the unique_ptr is null after
        // it. It stays valid only as long as mStore lives.
        mSink = sink.get();
        mStore = std::make_unique<engine::PrefsStore>(std::move(sink));
        // Every notice is recorded in order: a fault as a filled optional, the end of a fault as
        // an empty one.
        mStore->SetFaultListener([this](const std::optional<PrefsFault>& fault) { mHeard.push_back(fault); });
    }

    // Reads past the store to what was really written, so a test can tell a pending value from a
    // stored one.
    const engine::PrefsValues& Disk() const { return mSink->Durable(); }

    bunstack_test::LogCapture mLog;
    engine::MemoryPrefsSink* mSink = nullptr;  // owned by the store
    std::unique_ptr<engine::PrefsStore> mStore;
    std::vector<std::optional<PrefsFault>> mHeard;
};

// Without a PrefsBatch, the two sets and the delete each become a write of their own, hence 3
// writes and nothing left pending.
TEST_F(PrefsStoreTest, AChangeOutsideABatchIsOnDiskWhenTheSetReturns) {
    mStore->SetInt("coin", 40);
    mStore->SetString("json", "{}");
    mStore->DeleteKey("json");
    EXPECT_EQ(Disk().GetInt("coin", -1), 40);
    EXPECT_FALSE(Disk().HasKey("json"));
    EXPECT_EQ(mSink->Writes(), 3u);
    EXPECT_FALSE(mStore->HasPending());
    EXPECT_TRUE(mHeard.empty());
}

TEST_F(PrefsStoreTest, ARefusedWriteKeepsTheValueAndSaysWhyOnce) {
    mStore->SetInt("coin", 40);
    // The sink goes on refusing until FailWith is called again, so all four changes below meet the
    // same fault.
    mSink->FailWith(PrefsFault{Cause::DiskFull, "database or disk is full"});

    EXPECT_NO_THROW(mStore->SetInt("coin", 45));
    EXPECT_NO_THROW(mStore->SetString("json", "{\"a\":1}"));
    mStore->DeleteKey("coin");
    mStore->SetInt("coin", 50);

    EXPECT_EQ(mStore->GetInt("coin"), 50);  // the game reads what it set
    // 40 was written before the fault. Neither 45, the delete nor 50 got through.
    EXPECT_EQ(Disk().GetInt("coin"), 40);
    EXPECT_TRUE(mStore->HasPending());
    ASSERT_TRUE(mStore->Fault().has_value());
    EXPECT_EQ(mStore->Fault()->cause, Cause::DiskFull);
    ASSERT_EQ(mHeard.size(), 1u) << "one notice per fault, not one per refused write";
    EXPECT_EQ(mLog.CountContaining("the disk is full"), 1u);
    EXPECT_EQ(mSink->Refusals(), 4u) << "every change tries again";
}

// No Flush is called here: the next ordinary change has to carry the backlog along with itself.
TEST_F(PrefsStoreTest, TheFirstWriteThatSucceedsTakesEverythingPending) {
    mSink->FailWith(PrefsFault{Cause::ReadOnly, "attempt to write a readonly database"});
    mStore->SetInt("coin", 45);
    mStore->SetString("json", "doc");
    mStore->SetInt("gone", 1);
    // The key is set and deleted while both changes are pending, so the later delete must win once
    // the write goes through.
    mStore->DeleteKey("gone");
    mSink->FailWith(std::nullopt);

    mStore->SetInt("best", 3);

    EXPECT_EQ(Disk().GetInt("coin"), 45);
    EXPECT_EQ(Disk().GetString("json", ""), "doc");
    EXPECT_EQ(Disk().GetInt("best"), 3);
    EXPECT_FALSE(Disk().HasKey("gone"));
    EXPECT_FALSE(mStore->HasPending());
    EXPECT_FALSE(mStore->Fault().has_value());
    // Four refusals with one cause give one notice, and the recovery gives the second.
    ASSERT_EQ(mHeard.size(), 2u);
    EXPECT_FALSE(mHeard.back().has_value()) << "the listener hears that the fault is over";
    // Refused attempts do not count as writes, so the four failed changes and the good one leave
    // the count at 1.
    EXPECT_EQ(mSink->Writes(), 1u) << "all of it in one write";
}

TEST_F(PrefsStoreTest, AnotherCauseIsHeardAsANewFault) {
    mSink->FailWith(PrefsFault{Cause::DiskFull, "full"});
    mStore->SetInt("a", 1);
    mSink->FailWith(PrefsFault{Cause::Io, "disk I/O error"});
    mStore->SetInt("a", 2);
    // The cause is still Io, as for the set before it, so this refusal adds no third notice.
    mStore->SetInt("a", 3);
    ASSERT_EQ(mHeard.size(), 2u);
    EXPECT_EQ(mHeard[1]->cause, Cause::Io);
}

TEST_F(PrefsStoreTest, ABatchReachesTheDiskWholeWhenItEnds) {
    mStore->SetInt("coin", 300);
    {
        engine::PrefsBatch purchase(*mStore);
        mStore->SetInt("coin", 100);
        {
            engine::PrefsBatch inner(*mStore);
            mStore->SetInt("unlockCh_3", 1);
        }
        mStore->SetInt("nowCh", 3);
        EXPECT_EQ(mStore->GetInt("coin"), 100);
        // The store already answers 100 while the disk still holds 300: reads inside a batch see
        // the new values, but writing waits.
        EXPECT_EQ(Disk().GetInt("coin"), 300) << "nothing of the batch before its end";
        EXPECT_FALSE(Disk().HasKey("unlockCh_3")) << "an inner batch waits for the outer one";
        EXPECT_FALSE(mStore->Flush()) << "no write in the middle of a batch";
    }
    EXPECT_EQ(Disk().GetInt("coin"), 100);
    EXPECT_EQ(Disk().GetInt("unlockCh_3"), 1);
    EXPECT_EQ(Disk().GetInt("nowCh"), 3);
    // One write for the 300 set before the batch, one for the three changes inside it.
    EXPECT_EQ(mSink->Writes(), 2u);
}

// The refusal comes when the batch closes. The disk must then hold the whole state from before the
// purchase, never the spent coins without the unlocked item.
TEST_F(PrefsStoreTest, ARefusedBatchLeavesAllOrNothingOnDisk) {
    mStore->SetInt("coin", 300);
    mSink->FailWith(PrefsFault{Cause::DiskFull, "full"});
    {
        engine::PrefsBatch purchase(*mStore);
        mStore->SetInt("coin", 100);
        mStore->SetInt("unlockCh_3", 1);
        mStore->SetInt("nowCh", 3);
    }
    EXPECT_EQ(Disk().GetInt("coin"), 300);
    EXPECT_FALSE(Disk().HasKey("unlockCh_3"));
    EXPECT_FALSE(Disk().HasKey("nowCh"));

    mSink->FailWith(std::nullopt);
    // The batch object is gone by now, but its changes are still pending in the store, so a plain
    // Flush can deliver them together.
    EXPECT_TRUE(mStore->Flush());
    EXPECT_EQ(Disk().GetInt("coin"), 100);
    EXPECT_EQ(Disk().GetInt("unlockCh_3"), 1);
    EXPECT_EQ(Disk().GetInt("nowCh"), 3);
}

// Key a is on disk, b is only pending, and the clearing itself is refused. Once the sink accepts
// again, only c, set after DeleteAll, may remain.
TEST_F(PrefsStoreTest, DeleteAllForgetsWhatWasPendingAndClearsTheDisk) {
    mStore->SetInt("a", 1);
    mSink->FailWith(PrefsFault{Cause::Busy, "database is locked"});
    mStore->SetInt("b", 2);
    mStore->DeleteAll();
    mStore->SetInt("c", 3);
    mSink->FailWith(std::nullopt);
    EXPECT_TRUE(mStore->Flush());
    EXPECT_EQ(Disk().Keys(), std::vector<std::string>{"c"});
}

// A disk that outlives the store on it.
class OutlivingSink final : public engine::PrefsSink {
public:
    // Both arguments are kept by reference, so they must outlive the sink. That lets a test change
    // refuse after the store has taken ownership, and read disk after the store has destroyed the
    // sink.
    OutlivingSink(engine::PrefsValues& disk, const bool& refuse) : mDisk(disk), mRefuse(refuse) {}
    void Write(const engine::PrefsChanges& changes) override {
        // Throws before anything is touched, so a refused write leaves mDisk as it was.
        if (mRefuse) throw engine::PrefsWriteError(PrefsFault{Cause::DiskFull, "full"});
        for (const auto& [key, value] : changes.entries)
            if (value) mDisk.Set(key, *value);
    }

private:
    engine::PrefsValues& mDisk;
    const bool& mRefuse;
};

TEST(PrefsStoreClosing, TriesOnceMoreAndSaysWhatItCouldNotWrite) {
    bunstack_test::LogCapture log;
    engine::PrefsValues disk;
    bool refuse = true;
    {
        engine::PrefsStore store(std::make_unique<OutlivingSink>(disk, refuse));
        store.SetInt("coin", 7);
        // Nothing calls Flush or sets another value after this, so the only chance left to write
        // the 7 is the destructor of store.
        refuse = false;
    }
    EXPECT_EQ(disk.GetInt("coin", -1), 7);
    EXPECT_EQ(log.CountContaining("before closing"), 0u);

    refuse = true;
    {
        engine::PrefsStore store(std::make_unique<OutlivingSink>(disk, refuse));
        store.SetInt("coin", 8);
    }
    // The second store was refused to the end, so its 8 is lost with it and the 7 from the first
    // store stays.
    EXPECT_EQ(disk.GetInt("coin", -1), 7);
    EXPECT_EQ(log.CountContaining("1 change(s) could not be written before closing"), 1u);
}

TEST(PrefsRetry, TriesAgainEveryFewSecondsWhileSomethingIsPending) {
    auto owned = std::make_unique<engine::MemoryPrefsSink>();
    engine::MemoryPrefsSink& sink = *owned;
    engine::PrefsStore store(std::move(owned));
    bunstack_test::LogCapture log;
    engine::PrefsRetry retry;

    sink.FailWith(PrefsFault{Cause::DiskFull, "full"});
    store.SetInt("coin", 9);
    const std::size_t refusals = sink.Refusals();
    // The sink accepts again, but no further change is made, so the value stays pending until
    // retry acts. A retry that came too early would therefore show up as HasPending being false.
    sink.FailWith(std::nullopt);

    const float frame = 1.0f / 60.0f;
    // The count stops two frames short of the interval and the later loop adds four, ending about
    // two frames past it. The margin on both sides absorbs the rounding from adding up many float
    // frame times.
    const int almost = static_cast<int>(engine::PrefsRetry::RETRY_SECONDS / frame) - 2;
    for (int i = 0; i < almost; ++i) retry.Frame(store, frame);
    EXPECT_TRUE(store.HasPending()) << "no retry before its time";
    EXPECT_EQ(sink.Refusals(), refusals);
    for (int i = 0; i < 4; ++i) retry.Frame(store, frame);
    EXPECT_FALSE(store.HasPending());
    EXPECT_EQ(sink.Durable().GetInt("coin"), 9);
}

}  // namespace
