#pragma once

#include "engine/prefs.hpp"
#include "engine/prefs_values.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The value under `key` as it is stored, whatever its kind.
std::optional<PrefsValue> ReadStored(const Prefs& prefs, std::string_view key);

// Keeps `value` where nothing will replace it: under `base`, or, when an
// earlier copy that differs holds that name, under "<base>.1", "<base>.2", ...
// An identical earlier copy is kept as it is. Returns the key used.
std::string KeepSideCopy(Prefs& prefs, std::string_view base, const PrefsValue& value);

}  // namespace engine
