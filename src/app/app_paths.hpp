#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace bunstack {

// Reads an environment variable; empty when unset. Tests pass their own.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
EnvLookup ProcessEnvironment();

// Either a usable folder or the one line that says why not.
using PathResult = std::variant<std::filesystem::path, std::string>;

// $XDG_DATA_HOME/bunstack (when set and absolute), else ~/.local/share/bunstack.
PathResult DefaultDataDir(const EnvLookup& env);
// Creates the folder and proves it can be written.
PathResult PrepareDataDir(const std::filesystem::path& dir);

// BUNSTACK_ASSETS when set, else the assets folder next to the executable.
std::filesystem::path AssetsDir(const std::filesystem::path& executable, const EnvLookup& env);
// The assets folder and the font inside it must exist.
PathResult CheckAssets(const std::filesystem::path& assets);
std::filesystem::path FontPath(const std::filesystem::path& assets);

// The running program's own path (for finding its assets).
std::filesystem::path ExecutablePath(const char* argv0);

}  // namespace bunstack
