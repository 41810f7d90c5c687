#pragma once

#include "engine/backend/backend.hpp"
#include "engine/input.hpp"

#include <string>
#include <variant>
#include <vector>

namespace engine {

// No window: events come only from what a test or tool queues here. Poll
// hands them to the input queue and reports a close request once.
class NullEventSource final : public EventSource {
public:
    bool Poll(Input& input) override;
    void SetTextInputActive(bool active) override { mTextInput = active; }

    void QueuePointer(PointerEvent event) { mQueued.emplace_back(event); }
    void QueueKey(KeyEvent key) { mQueued.emplace_back(key); }
    void QueueText(std::string utf8) { mQueued.emplace_back(std::move(utf8)); }
    void RequestClose() { mCloseRequested = true; }
    bool TextInputActive() const { return mTextInput; }

private:
    std::vector<std::variant<PointerEvent, KeyEvent, std::string>> mQueued;
    bool mCloseRequested = false;
    bool mTextInput = false;
};

}  // namespace engine
