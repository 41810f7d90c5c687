#pragma once

#include "engine/input.hpp"

#include <string_view>

namespace engine {

// A component that can hold the keyboard focus (Input::SetFocus) and takes
// committed text, the IME's composition and editing keys while it has it.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnTextInput(std::string_view /*utf8*/) {}
    virtual void OnEditingText(std::string_view /*utf8*/) {}
    virtual void OnKey(KeyEvent /*key*/) {}
};

}  // namespace engine
