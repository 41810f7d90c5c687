#pragma once

#include "data/user_data.hpp"
#include "engine/log.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "platform/masking/guarded_prefs.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bunstack::testing {

// A profile over a memory store, a guarded store with a fixed key and scripted
// draws; warnings are captured instead of printed.
class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning || level == engine::LogLevel::Error)
                warnings.emplace_back(line);
        });
    }
    ~ProfileTest() override { engine::SetLogSink({}); }

    // A second profile over the same stores, as after a restart.
    std::unique_ptr<UserData> Reopen() { return std::make_unique<UserData>(*prefs, guarded, random); }

    std::unique_ptr<engine::Prefs> prefs = engine::MakeMemoryPrefs();
    platform::GuardedPrefs guarded{*prefs, std::vector<std::uint8_t>(32, 0x5a)};
    engine::ScriptedRandom random;
    UserData user{*prefs, guarded, random};
    std::vector<std::string> warnings;
};

}  // namespace bunstack::testing
