/*
 * Drives the message dialog in its two variants, of which mNowPopup names the current one. Opening
 * registers the back key, stores the callbacks and starts the typing. A close request first
 * completes the text, then runs the close callback if there is one, or else calls OnClose. Typing
 * that ends by itself and typing that is cut short meet in OnFinished, which sets isOnFinished.
 */
#include "menus/ui_popup.hpp"

#include "engine/node.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/typewriter.hpp"
#include "flow/backkey_manager.hpp"

#include <utility>

namespace bunstack {

namespace {

std::size_t Slot(POPUP_TYPE type) {
    return static_cast<std::size_t>(type);
}

}  // namespace

void UI_Popup::Awake() {
    RequireWiring(*this);
    // Runs after the wiring check, since the panels, labels and typewriters are used here without
    // further tests.
    for (POPUP_TYPE type : {POPUP_TYPE::TextOnly, POPUP_TYPE::TextWithOkButton}) {
        SetShown(type, false);
        TypewriterOf(type).onFinished.Add([self = engine::Ref<UI_Popup>(this), type] {
            if (UI_Popup* popup = self.Get()) popup->OnTypewriterFinished(type);
        });
    }
}

void UI_Popup::CheckWiring() const {
    // Tests the label before looking for its typewriter, so a missing label is reported instead of
    // dereferenced.
    const auto typed = [](const engine::Ref<engine::Label>& label) {
        return label && label->GetNode().GetComponent<engine::Typewriter>();
    };
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_popup))
        .Need(BUNSTACK_WIRED(_labelTextOnly))
        .Need("_labelTextOnly's typewriter", typed(_labelTextOnly))
        .Need(BUNSTACK_WIRED(_labelTextWithOkButton))
        .Need("_labelTextWithOkButton's typewriter", typed(_labelTextWithOkButton))
        .Done();
}

// Registering and removing both build the callback here, so they name the same method and object.
Callback UI_Popup::CloseHandler() {
    return Callback::Of<&UI_Popup::OnClick_Close>(this);
}

engine::Label& UI_Popup::LabelOf(POPUP_TYPE type) const {
    return type == POPUP_TYPE::TextWithOkButton ? *_labelTextWithOkButton : *_labelTextOnly;
}

engine::Typewriter& UI_Popup::TypewriterOf(POPUP_TYPE type) const {
    return *LabelOf(type).GetNode().GetComponent<engine::Typewriter>();
}

bool UI_Popup::IsShown(POPUP_TYPE type) const {
    return _popup[Slot(type)]->alpha > 0.0f;
}

void UI_Popup::SetShown(POPUP_TYPE type, bool shown) {
    _popup[Slot(type)]->alpha = shown ? 1.0f : 0.0f;
}

// Raises the new variant without lowering the other, and OnClose lowers only mNowPopup. A dialog
// of the other variant therefore has to be closed before this runs.
void UI_Popup::Show(POPUP_TYPE type, const std::string& description) {
    LabelOf(type).SetText(description);
    TypewriterOf(type).Restart();
    mNowPopup = type;
    isOnFinished = false;
    SetShown(type, true);
}

void UI_Popup::Open(const std::string& description, Callback closeCallback) {
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RegisterBackkeyCallback(CloseHandler());
    mCloseCallback = std::move(closeCallback);
    Show(POPUP_TYPE::TextOnly, description);
}

void UI_Popup::OpenWithOkButton(const std::string& description, Callback okCallback, Callback closeCallback) {
    if (BackkeyManager* backkey = BackkeyManager::instance())
        backkey->RegisterBackkeyCallback(CloseHandler());
    mOkButtonCallback = std::move(okCallback);
    mCloseCallback = std::move(closeCallback);
    Show(POPUP_TYPE::TextWithOkButton, description);
}

void UI_Popup::OnClick_Close() {
    if (!isOnFinished) {
        OnFinished();
        return;
    }
    // The dialog stays up unless the callback calls OnClose. The stored callback is empty by then,
    // so the next close request goes straight to OnClose.
    if (mCloseCallback) {
        // Cleared before it runs: the callback may well open the next popup.
        const Callback close = std::exchange(mCloseCallback, Callback());
        close();
        return;
    }
    OnClose();
}

// Does not run the close callback, so that callback can call it without looping.
void UI_Popup::OnClose() {
    if (BackkeyManager* backkey = BackkeyManager::instance()) backkey->RemoveBackkeyCallback(CloseHandler());
    OnFinished();
    SetShown(mNowPopup, false);
}

void UI_Popup::OnClick_OpenWithOkButton() {
    if (BackkeyManager* backkey = BackkeyManager::instance()) backkey->RemoveBackkeyCallback(CloseHandler());
    // Not cleared, and the dialog stays: the OK callback closes it when it sees fit.
    if (mOkButtonCallback) {
        // A local copy, because the callback may open another question and so replace the stored
        // one while it runs.
        const Callback ok = mOkButtonCallback;
        ok();
    }
}

void UI_Popup::OnFinished() {
    if (isOnFinished) return;
    // Set first: finishing the typewriter reports back through OnTypewriterFinished.
    isOnFinished = true;
    TypewriterOf(mNowPopup).Finish();
}

// A typewriter of the variant that is no longer current must not mark the current text as
// complete.
void UI_Popup::OnTypewriterFinished(POPUP_TYPE type) {
    if (type == mNowPopup) OnFinished();
}

}  // namespace bunstack
