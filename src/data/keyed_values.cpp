/*
 * Routes each typed read or write to one of two borrowed stores, which must outlive this object.
 * Integer keys name their store, and booleans travel through the integer overloads, so both kinds
 * share one routing decision.
 */
#include "data/keyed_values.hpp"

#include "engine/prefs.hpp"
#include "platform/masking/guarded_prefs.hpp"

namespace bunstack {

KeyedValues::KeyedValues(engine::Prefs& plain, platform::GuardedPrefs& guarded)
    : mPlain(plain), mGuarded(guarded) {}

int KeyedValues::Get(const IntPref& key) const {
    return key.store == PrefStore::Guarded ? mGuarded.GetInt(key.name, key.fallback)
                                           : mPlain.GetInt(key.name, key.fallback);
}

void KeyedValues::Set(const IntPref& key, int value) {
    if (key.store == PrefStore::Guarded) {
        mGuarded.SetInt(key.name, value);
    } else {
        mPlain.SetInt(key.name, value);
    }
}

bool KeyedValues::Get(const BoolPref& key) const {
    // Only a stored 1 is true: 0, -1 or 2 all read as false.
    return Get(IntPref{key.name, key.store, 0}) == 1;
}

void KeyedValues::Set(const BoolPref& key, bool value) {
    Set(IntPref{key.name, key.store, 0}, value ? 1 : 0);
}

float KeyedValues::Get(const FloatPref& key) const {
    // Float and string keys carry no store, so they live in the plain one.
    return mPlain.GetFloat(key.name, key.fallback);
}

void KeyedValues::Set(const FloatPref& key, float value) {
    mPlain.SetFloat(key.name, value);
}

std::string KeyedValues::Get(const StringPref& key) const {
    return mPlain.GetString(key.name);
}

void KeyedValues::Set(const StringPref& key, std::string_view value) {
    mPlain.SetString(key.name, value);
}

}  // namespace bunstack
