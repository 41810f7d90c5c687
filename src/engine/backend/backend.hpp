#pragma once

#include "engine/backend/audio_backend.hpp"
#include "engine/backend/render_backend.hpp"

#include <chrono>
#include <memory>

namespace engine {

class Input;

// Window and OS events. Pushes pointer (already mapped to canvas
// coordinates), key and text events into the input queue.
class EventSource {
public:
    virtual ~EventSource() = default;
    // Returns false once the user asked to close the window.
    virtual bool Poll(Input& input) = 0;
    virtual void SetTextInputActive(bool active) = 0;
    // False while the window is hidden or minimised (as of the last Poll):
    // nobody sees a frame, so none is drawn.
    virtual bool WindowVisible() const = 0;
    // Rests until an event arrives or the timeout passes, whichever is first;
    // the event stays queued for the next Poll.
    virtual void WaitForEvent(std::chrono::milliseconds timeout) = 0;
};

// A complete backend: drawing, sound and events.
struct Backend {
    std::unique_ptr<RenderBackend> render;
    std::unique_ptr<AudioBackend> audio;
    std::unique_ptr<EventSource> events;
};

// No window, no sound: what the unit tests run on. Text is measured with
// Unifont's cell widths (8 per half-width and 16 per full-width character at
// size 16) so layout matches the SDL backend.
Backend MakeNullBackend();

}  // namespace engine
