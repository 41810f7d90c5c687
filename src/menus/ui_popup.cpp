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
    for (POPUP_TYPE type : {POPUP_TYPE::TextOnly, POPUP_TYPE::TextWithOkButton}) {
        SetShown(type, false);
        if (engine::Typewriter* typewriter = TypewriterOf(type)) {
            typewriter->onFinished.Add([self = engine::Ref<UI_Popup>(this), type] {
                if (UI_Popup* popup = self.Get()) popup->OnTypewriterFinished(type);
            });
        }
    }
}

Callback UI_Popup::CloseHandler() {
    return Callback::Of<&UI_Popup::OnClick_Close>(this);
}

engine::Label* UI_Popup::LabelOf(POPUP_TYPE type) const {
    return type == POPUP_TYPE::TextWithOkButton ? _labelTextWithOkButton.Get() : _labelTextOnly.Get();
}

engine::Typewriter* UI_Popup::TypewriterOf(POPUP_TYPE type) const {
    engine::Label* label = LabelOf(type);
    return label ? label->GetNode().GetComponent<engine::Typewriter>() : nullptr;
}

bool UI_Popup::IsShown(POPUP_TYPE type) const {
    const engine::Panel* panel = _popup[Slot(type)].Get();
    return panel && panel->alpha > 0.0f;
}

void UI_Popup::SetShown(POPUP_TYPE type, bool shown) {
    if (engine::Panel* panel = _popup[Slot(type)].Get()) panel->alpha = shown ? 1.0f : 0.0f;
}

void UI_Popup::Show(POPUP_TYPE type, const std::string& description) {
    if (engine::Label* label = LabelOf(type)) label->SetText(description);
    if (engine::Typewriter* typewriter = TypewriterOf(type)) typewriter->Restart();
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
    if (mCloseCallback) {
        // Cleared before it runs: the callback may well open the next popup.
        const Callback close = std::exchange(mCloseCallback, Callback());
        close();
        return;
    }
    OnClose();
}

void UI_Popup::OnClose() {
    if (BackkeyManager* backkey = BackkeyManager::instance()) backkey->RemoveBackkeyCallback(CloseHandler());
    OnFinished();
    SetShown(mNowPopup, false);
}

void UI_Popup::OnClick_OpenWithOkButton() {
    if (BackkeyManager* backkey = BackkeyManager::instance()) backkey->RemoveBackkeyCallback(CloseHandler());
    // Not cleared, and the dialog stays: the OK callback closes it when it sees fit.
    if (mOkButtonCallback) {
        const Callback ok = mOkButtonCallback;
        ok();
    }
}

void UI_Popup::OnFinished() {
    if (isOnFinished) return;
    // Set first: finishing the typewriter reports back through OnTypewriterFinished.
    isOnFinished = true;
    if (engine::Typewriter* typewriter = TypewriterOf(mNowPopup)) typewriter->Finish();
}

void UI_Popup::OnTypewriterFinished(POPUP_TYPE type) {
    if (type == mNowPopup) OnFinished();
}

}  // namespace bunstack
