#pragma once

#include "engine/backend/backend.hpp"
#include "engine/input.hpp"

#include <string>
#include <variant>
#include <vector>

namespace engine {

// No window: events come only from what a test or tool queues here. Poll
// hands them to the input queue and reports a close request once. The
// "window" is visible unless a test hides it; waiting for an event returns
// at once, since no event can come while the caller waits.
class NullEventSource final : public EventSource {
public:
    bool Poll(Input& input) override;
    void SetTextInputActive(bool active) override { mTextInput = active; }
    bool WindowVisible() const override { return mVisible; }
    void WaitForEvent(std::chrono::milliseconds /*timeout*/) override { ++mWaits; }

    void QueuePointer(PointerEvent event) { mQueued.emplace_back(event); }
    void QueueKey(KeyEvent key) { mQueued.emplace_back(key); }
    void QueueText(std::string utf8) { mQueued.emplace_back(std::move(utf8)); }
    void RequestClose() { mCloseRequested = true; }
    bool TextInputActive() const { return mTextInput; }
    void SetWindowVisible(bool visible) { mVisible = visible; }
    int Waits() const { return mWaits; }

private:
    std::vector<std::variant<PointerEvent, KeyEvent, std::string>> mQueued;
    bool mCloseRequested = false;
    bool mTextInput = false;
    bool mVisible = true;
    int mWaits = 0;
};

}  // namespace engine
