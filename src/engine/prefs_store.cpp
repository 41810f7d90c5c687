/*
 * Keeps preferences in memory and passes changes on to a sink, holding on to what the sink has not
 * taken. A setter or delete updates mValues and mPending together, then WriteUnlessBatched calls
 * Flush, which hands over the whole of mPending and empties it only on success. A std::exception
 * from the sink does not reach the caller: it becomes mFault, which is logged and told to the
 * listener when it changes.
 */
#include "engine/prefs_store.hpp"

#include "engine/log.hpp"

#include <exception>
#include <stdexcept>

namespace engine {

std::string_view DescribeCause(PrefsFault::Cause cause) {
    switch (cause) {
        case PrefsFault::Cause::DiskFull:
            return "the disk is full";
        case PrefsFault::Cause::ReadOnly:
            return "the store cannot be written to";
        case PrefsFault::Cause::Busy:
            return "another program holds the store";
        case PrefsFault::Cause::Io:
            return "the disk reported an error";
        case PrefsFault::Cause::Other:
            break;
    }
    return "the store refused the write";
}

PrefsStore::PrefsStore(std::unique_ptr<PrefsSink> sink, PrefsValues loaded)
    : mSink(std::move(sink)), mValues(std::move(loaded)) {
    if (!mSink) throw std::invalid_argument("PrefsStore: no sink");
}

PrefsStore::~PrefsStore() {
    // Flush refuses to write inside a batch, so a batch left open would lose its changes here
    // without this reset.
    mBatchDepth = 0;
    const std::size_t count = mPending.Count();
    if (count == 0) return;
    mListener = {};  // whoever listened may be gone already
    if (!Flush())
        LogWarning("preferences: {} change(s) could not be written before closing the store", count);
}

void PrefsStore::Change(std::string_view key, PrefsValue value) {
    // The check comes first, so a refused value leaves both mValues and mPending untouched.
    PrefsValues::CheckStorable(key, value);
    mValues.Set(key, value);
    if (const auto it = mPending.entries.find(key); it != mPending.entries.end()) {
        it->second = std::move(value);
    } else {
        mPending.entries.emplace(std::string(key), std::move(value));
    }
    WriteUnlessBatched();
}

void PrefsStore::DeleteKey(std::string_view key) {
    // Nothing stored and nothing queued means no write. A key already deleted but still pending
    // goes on, which tries the failed write again.
    if (!mValues.HasKey(key) && mPending.entries.find(key) == mPending.entries.end()) return;
    mValues.Delete(key);
    mPending.entries.insert_or_assign(std::string(key), std::nullopt);
    WriteUnlessBatched();
}

void PrefsStore::DeleteAll() {
    mValues.Clear();
    mPending = PrefsChanges{};
    mPending.clearAll = true;
    WriteUnlessBatched();
}

void PrefsStore::EndBatch() {
    if (mBatchDepth == 0) throw std::logic_error("preferences: EndBatch without BeginBatch");
    // Batches nest: from depth 2 the first EndBatch leaves 1 and writes nothing, the second
    // reaches 0 and writes.
    --mBatchDepth;
    WriteUnlessBatched();
}

void PrefsStore::WriteUnlessBatched() {
    if (mBatchDepth == 0) Flush();
}

bool PrefsStore::Flush() {
    if (mBatchDepth > 0) return false;
    if (mPending.Empty()) return true;
    const std::size_t count = mPending.Count();
    try {
        mSink->Write(mPending);
    } catch (const PrefsWriteError& error) {
        SetFault(error.Fault(), count);
        return false;
    } catch (const std::exception& error) {
        SetFault(PrefsFault{PrefsFault::Cause::Other, error.what()}, count);
        return false;
    }
    mPending = PrefsChanges{};
    SetFault(std::nullopt, count);
    return true;
}

void PrefsStore::SetFault(std::optional<PrefsFault> fault, std::size_t changes) {
    // A write that fails again with an equal fault is neither logged nor announced a second time,
    // and neither is one success after another.
    if (fault == mFault) return;
    if (fault) {
        LogWarning(
            "preferences: cannot write {} change(s): {} ({}); they are kept in memory and written at the "
            "next change or within seconds",
            changes, DescribeCause(fault->cause), fault->detail);
    } else {
        LogWarning("preferences: written again; the {} change(s) that were waiting are on disk", changes);
    }
    mFault = std::move(fault);
    if (mListener) mListener(mFault);
}

}  // namespace engine
