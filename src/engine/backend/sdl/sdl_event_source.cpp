/*
 * Drains SDL's event queue into Input. Poll maps positions to canvas coordinates, lets one finger
 * at a time act as the pointer and hands key presses to OnKeyDown, which keeps F11 for itself as
 * the full-screen switch. The finger in mFinger outlives a call, so a touch may begin in one Poll
 * and end in a later one. WaitForEvent only sleeps until something is queued or the time runs out;
 * a Poll has to follow to read it.
 */
#include "engine/backend/sdl/sdl_event_source.hpp"

#include "engine/backend/sdl/sdl_context.hpp"
#include "engine/input.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

SdlEventSource::SdlEventSource(std::shared_ptr<SdlContext> context) : mContext(std::move(context)) {}

// SDL gives touches as fractions of the window, so they are scaled to window coordinates before
// the letterbox is taken off: 0.5 across a window 720 wide is x = 360.
Vec2 SdlEventSource::FingerToCanvas(float nx, float ny) const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(mContext->Window(), &w, &h);
    return mContext->WindowView().WindowToCanvas({nx * static_cast<float>(w), ny * static_cast<float>(h)});
}

void SdlEventSource::OnKeyDown(const SDL_KeyboardEvent& key, Input& input) {
    // Editing keys act on press and repeat, like any text field.
    switch (key.keysym.sym) {
        case SDLK_F11:
            // A held key sends repeats, which would flip the window back and forth.
            if (!key.repeat) mContext->ToggleFullscreen();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            input.PushKey(KeyEvent::Enter);
            break;
        case SDLK_BACKSPACE:
            input.PushKey(KeyEvent::Backspace);
            break;
        case SDLK_LEFT:
            input.PushKey(KeyEvent::Left);
            break;
        case SDLK_RIGHT:
            input.PushKey(KeyEvent::Right);
            break;
        case SDLK_HOME:
            input.PushKey(KeyEvent::Home);
            break;
        case SDLK_END:
            input.PushKey(KeyEvent::End);
            break;
        case SDLK_DELETE:
            input.PushKey(KeyEvent::Delete);
            break;
        default:
            break;
    }
}

bool SdlEventSource::Poll(Input& input) {
    bool open = true;
    const CanvasView view = mContext->WindowView();
    auto mouse = [&](PointerPhase phase, int x, int y) {
        input.PushPointer({phase, view.WindowToCanvas({static_cast<float>(x), static_cast<float>(y)})});
    };
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on, so events queued behind the quit still reach the input before
                // false is returned.
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL also makes mouse events out of touches. The finger cases report those
                // already, so taking both would press twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                mouse(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, e.button.x,
                      e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                mouse(PointerPhase::Move, e.motion.x, e.motion.y);
                break;
            case SDL_FINGERDOWN:
                // While one finger owns the pointer, others going down are ignored.
                if (mFinger) break;
                mFinger = e.tfinger.fingerId;
                input.PushPointer({PointerPhase::Down, FingerToCanvas(e.tfinger.x, e.tfinger.y)});
                break;
            case SDL_FINGERMOTION:
                // An empty mFinger equals no id, so this drops other fingers and also motion with
                // no owner.
                if (mFinger != e.tfinger.fingerId) break;
                input.PushPointer({PointerPhase::Move, FingerToCanvas(e.tfinger.x, e.tfinger.y)});
                break;
            case SDL_FINGERUP:
                if (mFinger != e.tfinger.fingerId) break;
                // Frees the pointer for the next finger that goes down.
                mFinger.reset();
                input.PushPointer({PointerPhase::Up, FingerToCanvas(e.tfinger.x, e.tfinger.y)});
                break;
            case SDL_KEYDOWN:
                OnKeyDown(e.key, input);
                break;
            case SDL_KEYUP:
                // Back acts on release, as the Android back key does.
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    input.PushKey(KeyEvent::Back);
                break;
            case SDL_TEXTINPUT:
                input.PushText(e.text.text);
                break;
            case SDL_TEXTEDITING:
                input.PushEditingText(e.edit.text);
                break;
            default:
                break;
        }
    }
    return open;
}

// SDL keeps the window's flags up to date as Poll reads its events.
bool SdlEventSource::WindowVisible() const {
    return mContext->WindowVisible();
}

// Clamped to what SDL's int can hold. A timeout of -1 becomes 0 and returns at once, where SDL
// would take -1 as a wait without end.
void SdlEventSource::WaitForEvent(std::chrono::milliseconds timeout) {
    // A null event leaves the event queued for Poll.
    const auto ms = std::clamp<std::int64_t>(timeout.count(), 0, std::numeric_limits<int>::max());
    SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
}

void SdlEventSource::SetTextInputActive(bool active) {
    if (active == mTextActive) return;
    mTextActive = active;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine
