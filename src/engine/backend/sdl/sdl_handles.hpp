#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace engine {

// Owning handles for SDL objects, so every exit path frees them.
struct SdlDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter>;

}  // namespace engine
