#pragma once

namespace bunstack {

// The game's version string, as shown by `bunstack --version`.
const char* GameVersion();

}  // namespace bunstack
