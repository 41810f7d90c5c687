/*
 * Ties the game to one canvas: the page looks it up first, then a WebGL 1 context is made on it
 * and becomes current.
 */
#include "engine/backend/web/web_canvas.hpp"

#include <emscripten/html5.h>
#include <stdexcept>
#include <string>

extern "C" {
int bunstack_canvas_attach(const char* selector, std::size_t length);
void bunstack_canvas_size(int* width, int* height);
}

namespace engine {

WebCanvas::WebCanvas(std::string_view selector) {
    if (!bunstack_canvas_attach(selector.data(), selector.size()))
        throw std::runtime_error("the page has no canvas " + std::string(selector));
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    // The browser may discard the picture once it is shown, so a frame cannot build on the pixels
    // of the one before.
    attributes.preserveDrawingBuffer = false;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    // Emscripten wants a null-terminated string, which a view does not promise.
    const std::string target(selector);
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(target.c_str(), &attributes);
    // Failure is zero or a negative code. Throwing here skips the destructor, and there is no
    // context to destroy yet.
    if (context <= 0) throw std::runtime_error("this browser gives the page no WebGL");
    mContext = static_cast<int>(context);
    emscripten_webgl_make_context_current(context);
}

WebCanvas::~WebCanvas() {
    emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(mContext));
}

PixelSize CanvasPixels() {
    PixelSize size;
    bunstack_canvas_size(&size.w, &size.h);
    return size;
}

}  // namespace engine
