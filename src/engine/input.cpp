/*
 * Queues pointer, key and text input as it arrives and turns it into handler calls when Dispatch
 * runs. Dispatch takes pointer events first, then committed text, composition text and keys, and
 * the hover last, so a press that moves the focus decides who gets the text queued with it.
 * FindTarget chooses the node for a press or hover, and Send calls the handlers on it. Pressed,
 * hovered and focused objects are held as Ref from one event to the next and tested for null
 * before use.
 */
#include "engine/input.hpp"

#include "engine/component.hpp"
#include "engine/node.hpp"
#include "engine/ref.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/text_receiver.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

struct Input::Impl {
    DrawList touchables;
    Ref<Node> pressed;
    Vec2 pressedAt;
    Vec2 last;
    // Farthest distance from pressedAt during this press, not the length of the path: moving 30
    // units out and back leaves 30, so the release is no click.
    float travel = 0.0f;
    Ref<Node> hovered;
    // Set by moves without a button held. However many arrive in a frame, Dispatch does one hover
    // search for them.
    bool hoverDirty = false;
    Ref<Component> focused;
    // The focused component seen as a TextReceiver, kept to save a cast per event. Use it only
    // after checking that focused is not null.
    TextReceiver* focusReceiver = nullptr;
    // Scratch list that Send clears and refills, so its memory is reused between calls.
    std::vector<std::pair<Ref<Component>, PointerHandler*>> handlers;
};

namespace {

// A disabled handler counts as none, so FindTarget passes over it and goes on to the parent.
PointerHandler* HandlerOf(Component& component) {
    if (!component.IsActiveAndEnabled()) return nullptr;
    return dynamic_cast<PointerHandler*>(&component);
}

bool HasHandler(const Node& node) {
    return std::any_of(node.Components().begin(), node.Components().end(),
                       [](const auto& c) { return HandlerOf(*c) != nullptr; });
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

Input::Input() : mImpl(std::make_unique<Impl>()) {}
Input::~Input() = default;

void Input::PushPointer(PointerEvent event) {
    mPointerQueue.push_back(event);
}
void Input::PushKey(KeyEvent key) {
    mKeyQueue.push_back(key);
}
void Input::PushText(std::string utf8) {
    mTextQueue.push_back(std::move(utf8));
}
// Replaces the previous composition instead of queueing. The flag, not the text, marks it as
// pending, so an empty composition is delivered too.
void Input::PushEditingText(std::string utf8) {
    mEditingText = std::move(utf8);
    mEditingPending = true;
}

Component* Input::Focused() const {
    return mImpl->focused.Get();
}

// A component that is no TextReceiver is treated like null and clears the focus. The new state is
// stored before either callback runs, so a receiver that asks for the focus inside OnFocus sees
// the new one.
void Input::SetFocus(Component* receiver) {
    TextReceiver* text = receiver ? dynamic_cast<TextReceiver*>(receiver) : nullptr;
    if (!text) receiver = nullptr;
    Component* old = mImpl->focused.Get();
    if (old == receiver) return;
    TextReceiver* oldText = mImpl->focusReceiver;
    mImpl->focused = receiver;
    mImpl->focusReceiver = text;
    mWantsText = receiver != nullptr;
    if (old) oldText->OnFocus(false);
    if (receiver) text->OnFocus(true);
}

namespace {

// The node that takes a press at p: the front-most touchable widget's node,
// or its nearest ancestor with a pointer handler. A touchable widget with no
// handler above it still swallows the press.
Node* FindTarget(DrawList& touchables, World& world, Vec2 p) {
    // Collected again for each search, since handlers of an earlier event may have changed the
    // widgets.
    touchables.Collect(world, true);
    const DrawItem* hit = touchables.HitTest(p);
    if (!hit) return nullptr;
    for (Node* n = &hit->widget->GetNode(); n; n = n->Parent()) {
        if (HasHandler(*n)) return n;
    }
    return nullptr;
}

template <typename Call>
void Send(std::vector<std::pair<Ref<Component>, PointerHandler*>>& handlers, Node* node, Call call) {
    // The handlers are gathered before the first call, because a call may change the node's
    // component list while it is being walked.
    if (!node) return;
    handlers.clear();
    for (const auto& c : node->Components()) {
        if (PointerHandler* h = HandlerOf(*c)) handlers.emplace_back(Ref<Component>(c.get()), h);
    }
    // A handler may switch off or destroy the others.
    for (auto& [component, handler] : handlers) {
        if (component && component->IsActiveAndEnabled()) call(*handler);
    }
}

}  // namespace

void Input::Dispatch(World& world) {
    Impl& s = *mImpl;
    mBackReleased = false;

    // Taken out first: a handler may push new events for the next frame.
    std::vector<PointerEvent> pointers;
    pointers.swap(mPointerQueue);
    for (const PointerEvent& event : pointers) {
        mPointer = event.position;
        switch (event.phase) {
            case PointerPhase::Down: {
                if (mPointerDown) {  // a lost release: end the old press without a click
                    mPointerDown = false;
                    Send(s.handlers, s.pressed.Get(), [](PointerHandler& h) { h.OnPress(false); });
                    s.pressed.Reset();
                }
                mPointerDown = true;
                // A press ends the hover. The release does not bring it back by itself; that takes
                // a move with no button held.
                Send(s.handlers, s.hovered.Get(), [](PointerHandler& h) { h.OnHover(false); });
                s.hovered.Reset();
                Node* target = FindTarget(s.touchables, world, event.position);
                // Done before OnPress(true), so a field that takes the focus in its press handler
                // keeps it. A press that hits nothing has a null target and clears the focus as
                // well.
                if (Component* focused = s.focused.Get(); focused && &focused->GetNode() != target) {
                    SetFocus(nullptr);
                }
                s.pressed = target;
                s.pressedAt = s.last = event.position;
                s.travel = 0.0f;
                Send(s.handlers, target, [](PointerHandler& h) { h.OnPress(true); });
                break;
            }
            case PointerPhase::Move:
                if (!mPointerDown) {
                    s.hoverDirty = true;
                    break;
                }
                s.travel = std::max(s.travel, Distance(event.position, s.pressedAt));
                if (event.position != s.last) {
                    const Vec2 delta = event.position - s.last;
                    s.last = event.position;
                    Send(s.handlers, s.pressed.Get(), [delta](PointerHandler& h) { h.OnDrag(delta); });
                }
                break;
            case PointerPhase::Up: {
                if (!mPointerDown) break;
                mPointerDown = false;
                // The release position counts too, as it may lie farther out than the last move.
                s.travel = std::max(s.travel, Distance(event.position, s.pressedAt));
                Node* target = s.pressed.Get();
                s.pressed.Reset();
                Send(s.handlers, target, [](PointerHandler& h) { h.OnPress(false); });
                // The limit itself is excluded: a move of (12, 16) is exactly 20 units long and
                // gives no click.
                if (target && s.travel < kClickThreshold) {
                    Send(s.handlers, target, [](PointerHandler& h) { h.OnClick(); });
                }
                break;
            }
        }
    }

    // Text before keys: typing then Enter in one frame submits what was typed.
    std::vector<std::string> texts;
    texts.swap(mTextQueue);
    for (const std::string& text : texts) {
        // Tested again for each text, since the receiver may lose the focus while handling the one
        // before.
        if (s.focused) s.focusReceiver->OnTextInput(text);
    }
    if (mEditingPending) {
        mEditingPending = false;
        if (s.focused) s.focusReceiver->OnEditingText(mEditingText);
    }
    std::vector<KeyEvent> keys;
    keys.swap(mKeyQueue);
    for (KeyEvent key : keys) {
        // Back goes to the flag alone, even while a text field has the focus.
        if (key == KeyEvent::Back) {
            mBackReleased = true;
        } else if (s.focused) {
            s.focusReceiver->OnKey(key);
        }
    }

    // Hover follows the mouse while no button is held.
    if (s.hoverDirty && !mPointerDown) {
        s.hoverDirty = false;
        Node* over = FindTarget(s.touchables, world, mPointer);
        // Moving between widgets that lead to the same handler node sends nothing.
        if (over != s.hovered.Get()) {
            Send(s.handlers, s.hovered.Get(), [](PointerHandler& h) { h.OnHover(false); });
            s.hovered = over;
            Send(s.handlers, over, [](PointerHandler& h) { h.OnHover(true); });
        }
    }
    // Covers a focused component that went away without a SetFocus call, so the backend is no
    // longer asked for text input.
    if (!s.focused) {
        s.focusReceiver = nullptr;
        mWantsText = false;
    }
}

}  // namespace engine
