/*
 * Runs a timed offer that ends in one yes or no. Continue stores the callback and starts two
 * sequences, one draining the timer picture and one revealing the close button. Update lowers the
 * remaining time that the timer sequence reads. A paid-out video, the close button and an empty
 * timer all end in Answer, where the stored callback marks the offer as still open.
 */
#include "play/ui_continue.hpp"

#include "core/text_keys.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "menus/ui_popup.hpp"
#include "services/ads_manager.hpp"
#include "sound/play_effect.hpp"

#include <utility>

namespace bunstack {

void UI_Continue::Awake() {
    RequireWiring(*this);
}

void UI_Continue::CheckWiring() const {
    WiringCheck(*this).Need(BUNSTACK_WIRED(_timer)).Need(BUNSTACK_WIRED(_closeButton)).Done();
}

void UI_Continue::Continue(ContinueCallback callback) {
    mIsContinuePrograss = true;
    mRemainTime = mMaxContinueTime;
    mCallback = std::move(callback);
    _closeButton->GetNode().SetActive(false);
    GetNode().SetActive(true);
    // Sequences left from an earlier opening would otherwise run beside the new ones.
    StopAllSequences();
    StartSequence(UPDATE_TIMER, Update_Timer_Sequence());
    StartSequence(ENABLE_CLOSE, EnableCloseButton());
}

void UI_Continue::Update(float dt) {
    // The flag is down while a video or the failure popup is up, so the offer can't run out behind
    // them.
    if (mIsContinuePrograss) mRemainTime -= dt;
}

engine::Sequence UI_Continue::Update_Timer_Sequence() {
    while (true) {
        co_await engine::EndOfFrame{};
        const float left = mRemainTime / mMaxContinueTime;
        // Clamping at 0 makes the exact comparison below reliable; 6 seconds left of 8 fill 0.75.
        const float fill = left > 0.0f ? left : 0.0f;
        _timer->fillAmount = fill;
        if (fill == 0.0f) {
            mIsContinuePrograss = false;
            Answer(false);
            co_return;
        }
    }
}

engine::Sequence UI_Continue::EnableCloseButton() {
    co_await engine::Seconds(CLOSE_BUTTON_DELAY);
    _closeButton->GetNode().SetActive(true);
    _closeButton->Restart();
}

void UI_Continue::OnClick_Ads() {
    if (!mCallback) return;  // already answered: a late press is not a second offer
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    mIsContinuePrograss = false;
    AdsManager* ads = AdsManager::instance();
    const AdsManager::VideoAdsResult result =
        ads ? ads->PlayVideoAd(Callback::Of<&UI_Continue::AdsResultTrueCallback>(this))
            : AdsManager::VideoAdsResult::Fail_NoMovie;
    // The count-down stays halted here, and the answer comes through AdsResultTrueCallback.
    if (result == AdsManager::VideoAdsResult::Success) return;
    UI_Popup::Required().Open(GetWorld().GetServices().GetLocalization().Get(text_keys::kCommentNoAds),
                              Callback::Of<&UI_Continue::AdsFalsePopupClose>(this));
}

void UI_Continue::AdsFalsePopupClose() {
    UI_Popup::Required().OnClose();
    // Counting resumes from the time that was left, and only if the offer is still unanswered.
    if (mCallback) mIsContinuePrograss = true;
}

void UI_Continue::AdsResultTrueCallback() {
    Answer(true);
}

void UI_Continue::OnClose() {
    StopAllSequences();
    mIsContinuePrograss = false;
    Answer(false);
}

void UI_Continue::Answer(bool isContinue) {
    // Taken first: the callback may open the offer again.
    ContinueCallback callback = std::exchange(mCallback, ContinueCallback{});
    if (!callback) return;
    // The panel is hidden before the call, because hiding it afterwards would close an offer the
    // callback had just reopened.
    GetNode().SetActive(false);
    callback(isContinue);
}

}  // namespace bunstack
