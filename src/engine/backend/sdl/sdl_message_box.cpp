/*
 * Shows an SDL error box with no parent, so no window need exist.
 */
#include "engine/backend/sdl/sdl_message_box.hpp"

#include <SDL.h>

namespace engine {

void ShowSdlErrorBox(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine
