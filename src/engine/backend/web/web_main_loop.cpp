/*
 * Drives a frame function from the browser's loop: a heap copy travels as the callback's void
 * pointer and is deleted once the function returns false.
 */
#include "engine/backend/web/web_main_loop.hpp"

#include <emscripten/emscripten.h>
#include <memory>

namespace engine {

namespace {

using Frame = std::function<bool()>;

void OnBrowserFrame(void* frame) {
    if ((*static_cast<Frame*>(frame))()) return;
    emscripten_cancel_main_loop();
    const std::unique_ptr<Frame> done(static_cast<Frame*>(frame));
}

}  // namespace

void RunBrowserFrames(Frame frame) {
    if (!frame()) return;
    // The last argument, false, lets this call return normally instead of unwinding the caller's
    // stack.
    emscripten_set_main_loop_arg(OnBrowserFrame, std::make_unique<Frame>(std::move(frame)).release(), 0,
                                 false);
}

double PageMilliseconds() {
    return emscripten_get_now();
}

}  // namespace engine
