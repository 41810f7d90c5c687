#pragma once

#include <functional>

namespace engine {

// Runs `frame` once now and then once for every frame the browser draws
// (requestAnimationFrame; none while the tab is hidden) until it returns
// false, and then lets it go. The browser's loop owns it meanwhile: the
// caller returns to the browser at once.
void RunBrowserFrames(std::function<bool()> frame);

// Milliseconds since the page began to load, the origin of the page's clock.
double PageMilliseconds();

}  // namespace engine
