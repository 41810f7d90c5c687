#pragma once

#include "core/callbacks.hpp"
#include "core/singleton.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Label;
class Panel;
class Typewriter;
}  // namespace engine

namespace bunstack {

enum class POPUP_TYPE : std::int32_t { TextOnly = 0, TextWithOkButton = 1 };

inline constexpr int POPUP_TYPE_COUNT = 2;

// The game's one message dialog, opened by any screen with a text that is
// already localised. Its text is typed out; a first close (tap or back key)
// while it is still typing only completes it. A panel is shown and hidden by
// its alpha and stays active, so its typewriter keeps running.
class UI_Popup : public engine::Component, public Singleton<UI_Popup>, public Wired {
public:
    // Scene content: one panel per variant, indexed by POPUP_TYPE.
    std::array<engine::Ref<engine::Panel>, POPUP_TYPE_COUNT> _popup;
    // Each label carries a Typewriter on its node.
    engine::Ref<engine::Label> _labelTextOnly;
    engine::Ref<engine::Label> _labelTextWithOkButton;

    // The current variant's text has been shown completely.
    bool isOnFinished = true;

    // A plain message; closeCallback (may be empty) runs on close once the
    // text is complete, and is expected to call OnClose.
    void Open(const std::string& description, Callback closeCallback);
    // A question or offer: okCallback runs on OK and closes the dialog when
    // it sees fit.
    void OpenWithOkButton(const std::string& description, Callback okCallback, Callback closeCallback);
    void OnClose();

    void OnClick_Close();
    void OnClick_OpenWithOkButton();
    void OnFinished();

    POPUP_TYPE NowPopup() const { return mNowPopup; }
    bool IsShown(POPUP_TYPE type) const;

    void CheckWiring() const override;

protected:
    // Both panels start hidden; each typewriter's own completion counts as
    // OnFinished for its variant.
    void Awake() override;

private:
    engine::Label& LabelOf(POPUP_TYPE type) const;
    engine::Typewriter& TypewriterOf(POPUP_TYPE type) const;
    void Show(POPUP_TYPE type, const std::string& description);
    void SetShown(POPUP_TYPE type, bool shown);
    void OnTypewriterFinished(POPUP_TYPE type);
    Callback CloseHandler();

    POPUP_TYPE mNowPopup = POPUP_TYPE::TextOnly;
    Callback mOkButtonCallback;
    Callback mCloseCallback;
};

}  // namespace bunstack
