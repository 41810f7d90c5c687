#pragma once

#include "engine/prefs.hpp"
#include "engine/prefs_sink.hpp"
#include "engine/prefs_values.hpp"

#include <memory>

namespace engine {

// The store every backend shares: values in memory, the changes the sink has
// not taken yet, batches and the fault. Reads never touch the sink; a change
// outside a batch is handed to it at once, together with whatever is still
// pending from earlier failures.
class PrefsStore : public Prefs {
public:
    // `loaded`: what the sink holds already.
    explicit PrefsStore(std::unique_ptr<PrefsSink> sink, PrefsValues loaded = {});
    ~PrefsStore() override;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool HasKey(std::string_view key) const override { return mValues.HasKey(key); }
    std::optional<Kind> KindOf(std::string_view key) const override { return mValues.KindOf(key); }
    std::vector<std::string> Keys() const override { return mValues.Keys(); }

    int GetInt(std::string_view key, int fallback = 0) const override {
        return mValues.GetInt(key, fallback);
    }
    float GetFloat(std::string_view key, float fallback = 0.0f) const override {
        return mValues.GetFloat(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        return mValues.GetString(key, fallback);
    }

    void SetInt(std::string_view key, int value) override { Change(key, value); }
    void SetFloat(std::string_view key, float value) override { Change(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Change(key, std::string(value)); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void BeginBatch() override { ++mBatchDepth; }
    void EndBatch() override;

    bool Flush() override;
    bool HasPending() const override { return !mPending.Empty(); }
    const std::optional<PrefsFault>& Fault() const override { return mFault; }
    void SetFaultListener(FaultListener listener) override { mListener = std::move(listener); }

    // Where the values go, for tests and tools that look behind the store.
    PrefsSink& Sink() const { return *mSink; }

protected:
    // For a sink that reads its values only once it exists.
    void Load(PrefsValues values) { mValues = std::move(values); }

private:
    void Change(std::string_view key, PrefsValue value);
    void WriteUnlessBatched();
    void SetFault(std::optional<PrefsFault> fault, std::size_t changes);

    std::unique_ptr<PrefsSink> mSink;
    PrefsValues mValues;
    PrefsChanges mPending;
    int mBatchDepth = 0;
    std::optional<PrefsFault> mFault;
    FaultListener mListener;
};

}  // namespace engine
