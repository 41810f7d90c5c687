#pragma once

#include "engine/backend/backend.hpp"

#include <SDL.h>

#include <memory>
#include <optional>

namespace engine {

class SdlContext;

// Turns SDL events into the engine's input: one pointer (the mouse's left
// button, or the first finger down), the back key, editing keys and text.
class SdlEventSource final : public EventSource {
public:
    explicit SdlEventSource(std::shared_ptr<SdlContext> context);

    bool Poll(Input& input) override;
    void SetTextInputActive(bool active) override;
    bool WindowVisible() const override;
    void WaitForEvent(std::chrono::milliseconds timeout) override;

private:
    void OnKeyDown(const SDL_KeyboardEvent& key, Input& input);
    Vec2 FingerToCanvas(float nx, float ny) const;

    std::shared_ptr<SdlContext> mContext;
    std::optional<SDL_FingerID> mFinger;  // the finger that owns the pointer
    bool mTextActive = false;
};

}  // namespace engine
