#pragma once

#include "engine/math.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class World;

enum class PointerPhase { Down, Up, Move };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;  // canvas coordinates
};

enum class KeyEvent { Back, Enter, Backspace, Left, Right, Home, End, Delete };

// Collects input between frames (from a backend or a test) and dispatches it
// in the frame's input step: press, release, click and drag to the touchable
// widget under the pointer (front to back; visible, enabled nodes only), the
// back key, and text to the focused text field. Components receive the
// pointer by implementing PointerHandler (engine/ui/pointer_handler.hpp) and
// text by implementing TextReceiver (engine/ui/text_receiver.hpp).
class Input {
public:
    Input();
    ~Input();

    void PushPointer(PointerEvent event);
    void PushKey(KeyEvent key);              // a key released this frame
    void PushText(std::string utf8);         // committed text input (IME included)
    void PushEditingText(std::string utf8);  // uncommitted IME composition

    // Called by the world in step 2 of the frame.
    void Dispatch(World& world);

    // True during the frame in which the back key was released.
    bool BackKeyReleased() const { return mBackReleased; }
    bool IsPointerDown() const { return mPointerDown; }
    Vec2 PointerPosition() const { return mPointer; }
    // Whether a text field has focus (the backend starts SDL text input then).
    bool WantsTextInput() const { return mWantsText; }

    // The keyboard focus: a component that is also a TextReceiver (an
    // InputField), or nullptr. The one losing it hears OnFocus(false) first.
    // A press anywhere but on the focused node takes the focus away.
    void SetFocus(Component* receiver);
    Component* Focused() const;

    // A release that stayed this close (canvas units) to its press is a click;
    // a longer move is a drag only.
    static constexpr float kClickThreshold = 20.0f;

private:
    struct Impl;
    std::vector<PointerEvent> mPointerQueue;
    std::vector<KeyEvent> mKeyQueue;
    std::vector<std::string> mTextQueue;
    std::string mEditingText;
    bool mEditingPending = false;
    bool mBackReleased = false;
    bool mPointerDown = false;
    bool mWantsText = false;
    Vec2 mPointer;
    std::unique_ptr<Impl> mImpl;  // press target, drag state, focus
};

}  // namespace engine
