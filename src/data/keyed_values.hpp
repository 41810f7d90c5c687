#pragma once

#include "data/pref_keys.hpp"

#include <string>
#include <string_view>

namespace engine {
class Prefs;
}
namespace platform {
class GuardedPrefs;
}

namespace bunstack {

// Typed reads and writes of the profile's keyed values, each in its store.
// Nothing is cached: every read goes to the store, every write is stored at once.
class KeyedValues {
public:
    KeyedValues(engine::Prefs& plain, platform::GuardedPrefs& guarded);

    int Get(const IntPref& key) const;
    void Set(const IntPref& key, int value);
    bool Get(const BoolPref& key) const;
    void Set(const BoolPref& key, bool value);
    float Get(const FloatPref& key) const;
    void Set(const FloatPref& key, float value);
    std::string Get(const StringPref& key) const;
    void Set(const StringPref& key, std::string_view value);

    engine::Prefs& Plain() const { return mPlain; }
    platform::GuardedPrefs& Guarded() const { return mGuarded; }

private:
    engine::Prefs& mPlain;
    platform::GuardedPrefs& mGuarded;
};

}  // namespace bunstack
