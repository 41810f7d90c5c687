/*
 * Puts together drawing, sound and events for the page. Only a runtime error from sound is caught
 * here; one from drawing or events reaches the caller.
 */
#include "engine/backend/web/web_backend.hpp"

#include "engine/backend/web/web_audio_backend.hpp"
#include "engine/backend/web/web_event_source.hpp"
#include "engine/backend/web/web_render_backend.hpp"
#include "engine/log.hpp"

#include <stdexcept>

namespace engine {

Backend MakeWebBackend(const WebOptions& options) {
    Backend backend;
    backend.render = std::make_unique<WebRenderBackend>(options.canvas, options.fontPath);
    if (!options.silent) {
        try {
            backend.audio = std::make_unique<WebAudioBackend>();
        } catch (const std::runtime_error& e) {
            LogWarning("no sound: {}", e.what());
        }
    }
    // Covers both the silent option and a failed start, so callers find an audio object either
    // way.
    if (!backend.audio) backend.audio = MakeNullBackend().audio;
    backend.events = std::make_unique<WebEventSource>();
    return backend;
}

}  // namespace engine
