/*
 * Assembles the SDL backend from a window context, a renderer, a sound mixer and an event source,
 * with the null backend's audio standing in when the mixer cannot be opened.
 */
#include "engine/backend/sdl/sdl_backend.hpp"

#include "engine/backend/sdl/sdl_audio_backend.hpp"
#include "engine/backend/sdl/sdl_context.hpp"
#include "engine/backend/sdl/sdl_event_source.hpp"
#include "engine/backend/sdl/sdl_render_backend.hpp"
#include "engine/log.hpp"

#include <stdexcept>

namespace engine {

Backend MakeSdlBackend(const SdlOptions& options) {
    // Comes first: its constructor starts SDL and opens the window that the renderer and the event
    // source then share.
    auto context = std::make_shared<SdlContext>(options);
    Backend backend;
    backend.render = std::make_unique<SdlRenderBackend>(context, options.fontPath,
                                                        options.headless && !options.paintEveryFrame);
    try {
        backend.audio = std::make_unique<SdlAudioBackend>();
    } catch (const std::runtime_error& e) {
        // No sound device is a machine without speakers, not a broken game.
        LogWarning("no sound: {}", e.what());
        backend.audio = MakeNullBackend().audio;
    }
    backend.events = std::make_unique<SdlEventSource>(context);
    return backend;
}

}  // namespace engine
