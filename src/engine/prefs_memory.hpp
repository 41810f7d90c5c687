#pragma once

#include "engine/prefs_sink.hpp"
#include "engine/prefs_values.hpp"

#include <cstddef>
#include <optional>

namespace engine {

// A sink that keeps what it was given in memory: the store behind
// MakeMemoryPrefs, and, told to fail, the stand-in for a full or read-only
// disk in tests.
class MemoryPrefsSink final : public PrefsSink {
public:
    void Write(const PrefsChanges& changes) override;

    // Every later write fails with this fault until it is cleared.
    void FailWith(std::optional<PrefsFault> fault) { mFailure = std::move(fault); }

    // What a restart would find.
    const PrefsValues& Durable() const { return mDurable; }
    // Writes taken, and writes refused.
    std::size_t Writes() const { return mWrites; }
    std::size_t Refusals() const { return mRefusals; }

private:
    PrefsValues mDurable;
    std::optional<PrefsFault> mFailure;
    std::size_t mWrites = 0;
    std::size_t mRefusals = 0;
};

}  // namespace engine
