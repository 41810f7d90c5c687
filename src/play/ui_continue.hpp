#pragma once

#include "core/callbacks.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"
#include "play/continue_view.hpp"

namespace engine {
class Sprite;
class TweenScale;
}  // namespace engine

namespace bunstack {

// The offer after a time-out: a rewarded video buys the burger a full bar.
// It answers once per opening: true when a video paid out, false when the
// player declined or the count-down ran out. The component sits on the
// panel's node; hiding the node ends its sequences.
class UI_Continue : public engine::Component, public ContinueView, public Wired {
public:
    static constexpr float mMaxContinueTime = 8.0f;
    // The decline button stays hidden this long, so the offer is seen.
    static constexpr float CLOSE_BUTTON_DELAY = 2.5f;
    static constexpr const char* UPDATE_TIMER = "Update_Timer_Sequence";
    static constexpr const char* ENABLE_CLOSE = "EnableCloseButton";

    // Scene content, wired by the layout.
    engine::Ref<engine::Sprite> _timer;            // filled: the fraction of the offer left
    engine::Ref<engine::TweenScale> _closeButton;  // on the decline button's node

    void Continue(ContinueCallback callback) override;
    void OnClick_Ads();
    void AdsResultTrueCallback();
    void AdsFalsePopupClose();
    void OnClose();

    bool IsContinueProgress() const { return mIsContinuePrograss; }
    float RemainTime() const { return mRemainTime; }

    void CheckWiring() const override;

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    engine::Sequence EnableCloseButton();
    engine::Sequence Update_Timer_Sequence();
    // Hands the answer over at most once per opening and hides the panel.
    void Answer(bool isContinue);

    bool mIsContinuePrograss = false;
    float mRemainTime = 0.0f;
    ContinueCallback mCallback;
};

}  // namespace bunstack
