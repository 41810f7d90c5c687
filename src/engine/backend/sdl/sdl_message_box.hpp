#pragma once

#include <string>

namespace engine {

// An error box over the desktop, for a program that cannot start its window
// (another copy holds the profile). Returns when the player closes it, or at
// once when there is no desktop to show it on.
void ShowSdlErrorBox(const std::string& title, const std::string& message);

}  // namespace engine
