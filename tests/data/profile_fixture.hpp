#pragma once

#include "data/user_data.hpp"
#include "engine/log.hpp"
#include "engine/prefs.hpp"
#include "engine/prefs_memory.hpp"
#include "engine/prefs_store.hpp"
#include "engine/random.hpp"
#include "platform/masking/guarded_prefs.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bunstack::testing {

// A profile over a memory store, a guarded store with a fixed key and scripted
// draws; warnings are captured instead of printed. `disk` is what the store
// has written, and can be told to refuse writes.
class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning || level == engine::LogLevel::Error)
                warnings.emplace_back(line);
        });
    }
    ~ProfileTest() override { engine::SetLogSink({}); }

    static std::vector<std::uint8_t> GuardKey() { return std::vector<std::uint8_t>(32, 0x5a); }

    // A second profile over the same stores, as after a restart.
    std::unique_ptr<UserData> Reopen() { return std::make_unique<UserData>(*prefs, guarded, random); }

    // The profile a restart would find: a fresh store holding only what
    // reached the disk, loaded.
    struct Restarted {
        Restarted(const engine::PrefsValues& onDisk, engine::Random& random)
            : prefs(std::make_unique<engine::MemoryPrefsSink>(), onDisk),
              guarded(prefs, GuardKey()),
              user(prefs, guarded, random) {
            user.Load();
        }
        engine::PrefsStore prefs;
        platform::GuardedPrefs guarded;
        UserData user;
    };
    std::unique_ptr<Restarted> Restart() { return std::make_unique<Restarted>(disk->Durable(), random); }

    std::unique_ptr<engine::MemoryPrefsSink> ownDisk = std::make_unique<engine::MemoryPrefsSink>();
    engine::MemoryPrefsSink* disk = ownDisk.get();  // owned by prefs from here on
    std::unique_ptr<engine::Prefs> prefs = std::make_unique<engine::PrefsStore>(std::move(ownDisk));
    platform::GuardedPrefs guarded{*prefs, GuardKey()};
    engine::ScriptedRandom random;
    UserData user{*prefs, guarded, random};
    std::vector<std::string> warnings;
};

}  // namespace bunstack::testing
