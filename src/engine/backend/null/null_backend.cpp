/*
 * Bundles the null renderer, audio and event source into one Backend, which owns all three through
 * its unique_ptr members.
 */
#include "engine/backend/backend.hpp"
#include "engine/backend/null/null_audio_backend.hpp"
#include "engine/backend/null/null_event_source.hpp"
#include "engine/backend/null/null_render_backend.hpp"

namespace engine {

Backend MakeNullBackend() {
    Backend backend;
    backend.render = std::make_unique<NullRenderBackend>();
    backend.audio = std::make_unique<NullAudioBackend>();
    backend.events = std::make_unique<NullEventSource>();
    return backend;
}

}  // namespace engine
