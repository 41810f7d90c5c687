/*
 * Empties the page's event queue into Input at each Poll, turning pointer positions into canvas
 * coordinates on the way. In the other direction it tells the page when text input is wanted.
 */
#include "engine/backend/web/web_event_source.hpp"

#include "engine/backend/web/web_canvas.hpp"
#include "engine/backend/web/web_text.hpp"
#include "engine/input.hpp"
#include "engine/render/canvas_view.hpp"

#include <array>

extern "C" {
void bunstack_events_attach();
int bunstack_events_next(float* xy);
std::uint8_t* bunstack_events_text();
void bunstack_events_want_text(int wanted);
int bunstack_page_visible();
}

namespace engine {

namespace {

// The kinds web_events.js queues.
enum Kind { kNone = 0, kDown = 1, kUp = 2, kMove = 3, kKey = 4, kText = 5, kEditing = 6 };

}  // namespace

WebEventSource::WebEventSource() {
    bunstack_events_attach();
}

bool WebEventSource::Poll(Input& input) {
    // Measured once per call, so the pointer events of one Poll share the same mapping.
    const PixelSize canvas = CanvasPixels();
    const CanvasView view(canvas.w, canvas.h);
    std::array<float, 2> xy{};
    // Kind 0 means the queue is empty and ends the loop.
    while (const int kind = bunstack_events_next(xy.data())) {
        switch (kind) {
            case kDown:
            case kUp:
            case kMove: {
                const PointerPhase phase = kind == kDown
                                               ? PointerPhase::Down
                                               : (kind == kUp ? PointerPhase::Up : PointerPhase::Move);
                input.PushPointer({phase, view.WindowToCanvas({xy[0], xy[1]})});
                break;
            }
            case kKey:
                // A key event has no position; its code travels in the first float.
                input.PushKey(static_cast<KeyEvent>(static_cast<int>(xy[0])));
                break;
            case kText:
                // Text does not fit in the two floats, so a second call fetches it. A missing text
                // is pushed as an empty one.
                input.PushText(TakePageText(bunstack_events_text()).value_or(""));
                break;
            case kEditing:
                input.PushEditingText(TakePageText(bunstack_events_text()).value_or(""));
                break;
            default:
                break;
        }
    }
    return true;
}

void WebEventSource::SetTextInputActive(bool active) {
    // The page is told only of changes, so this may be called every frame.
    if (active == mTextActive) return;
    mTextActive = active;
    bunstack_events_want_text(active ? 1 : 0);
}

bool WebEventSource::WindowVisible() const {
    // Both must hold: the frame is shown and the page itself is visible.
    return mFrameShown && bunstack_page_visible() != 0;
}

}  // namespace engine
