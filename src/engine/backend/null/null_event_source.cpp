/*
 * Delivers queued events to Input in the order they were queued, then empties the queue so none is
 * delivered twice. std::visit picks the Push overload for the type each event holds.
 */
#include "engine/backend/null/null_event_source.hpp"

namespace engine {

namespace {

struct Push {
    Input& input;
    void operator()(const PointerEvent& e) const { input.PushPointer(e); }
    void operator()(KeyEvent k) const { input.PushKey(k); }
    void operator()(const std::string& text) const { input.PushText(text); }
};

}  // namespace

bool NullEventSource::Poll(Input& input) {
    for (const auto& event : mQueued) std::visit(Push{input}, event);
    mQueued.clear();
    return !mCloseRequested;
}

}  // namespace engine
