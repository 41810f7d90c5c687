#pragma once

#include "engine/backend/backend.hpp"

namespace engine {

// The page's input (web_events.js) as the engine's events: the pointer in
// the canvas's coordinates, the back key and the text of a real text field.
// The page is visible unless its tab is hidden; a host that runs several
// frames between two of the browser's can say which of them nobody sees.
class WebEventSource final : public EventSource {
public:
    WebEventSource();

    // Never asks to close: a page is closed by its browser.
    bool Poll(Input& input) override;
    void SetTextInputActive(bool active) override;
    bool WindowVisible() const override;
    // The browser's loop rests between frames; nothing waits here.
    void WaitForEvent(std::chrono::milliseconds /*timeout*/) override {}

    // False for a frame the browser will not show (one of several run before
    // it draws the page again): it is not drawn.
    void SetFrameShown(bool shown) { mFrameShown = shown; }

private:
    bool mTextActive = false;
    bool mFrameShown = true;
};

}  // namespace engine
