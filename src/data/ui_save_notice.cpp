/*
 * Shows a short panel when the preference store reports a fault or recovers from one. Awake builds
 * the hidden panel and then registers with the store, and Start picks up a fault that is already
 * pending. Both routes end in OnFault, which uses mFaulted to pick out the changes worth telling.
 * Show fills the panel and sets mLeft, which Update counts down until it hides the panel again.
 */
#include "data/ui_save_notice.hpp"

#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/notice_lane.hpp"
#include "engine/ui/persistent_overlay.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "ui_kit/palette.hpp"
#include "ui_kit/screen_kit.hpp"

namespace bunstack {

namespace {

// Its top edge just below the screens' top strip (the time bar, the coins).
constexpr float kLaneTop = 496.0f;
constexpr engine::Vec2 kAt{0.0f, 430.0f};
constexpr float kWidth = 680.0f;
constexpr float kTextWidth = 640.0f;
constexpr float kPadding = 40.0f;

// Causes without a text of their own leave the switch and get the general reason, so the result is
// a usable key whatever the cause.
std::string_view ReasonKey(engine::PrefsFault::Cause cause) {
    using Cause = engine::PrefsFault::Cause;
    switch (cause) {
        case Cause::DiskFull:
            return text_keys::kSaveReasonDiskFull;
        case Cause::ReadOnly:
            return text_keys::kSaveReasonReadOnly;
        case Cause::Busy:
            return text_keys::kSaveReasonBusy;
        case Cause::Io:
            return text_keys::kSaveReasonIo;
        case Cause::Other:
            break;
    }
    return text_keys::kSaveReasonOther;
}

}  // namespace

engine::Ref<UI_SaveNotice> UI_SaveNotice::Ensure(engine::World& world) {
    return engine::EnsurePersistentOverlay<UI_SaveNotice>(world, NODE_NAME, PANEL_DEPTH);
}

void UI_SaveNotice::Awake() {
    // The panel has to exist before the listener is set: a fault that arrived earlier would set
    // mFaulted with nothing on screen, and its repeats would then be ignored.
    Build();
    GetWorld().GetServices().GetPrefs().SetFaultListener(
        [this](const std::optional<engine::PrefsFault>& fault) { OnFault(fault); });
}

void UI_SaveNotice::Start() {
    // A fault from before the notice existed (the first writes of the boot).
    if (const auto& fault = GetWorld().GetServices().GetPrefs().Fault()) OnFault(fault);
}

void UI_SaveNotice::OnDestroy() {
    // The listener captures this, so it must be cleared before the component goes. The raw pointer
    // is tested because the store may already be gone.
    if (engine::Prefs* prefs = GetWorld().GetServices().prefs) prefs->SetFaultListener({});
}

void UI_SaveNotice::Build() {
    engine::Node& box = screen_kit::AddNode(GetNode(), "Box", kAt);
    _back = &screen_kit::AddSliced(box, ui_sprites::kPanelInner, {kWidth, 2.0f * kPadding}, 0);
    // First in the notices' lane: a greeting shown with it stands below.
    auto& lane = box.AddComponent<engine::NoticeLane>();
    lane.top = kLaneTop;
    lane.rank = 0;
    engine::Label& label = screen_kit::AddText(box, "Text", {}, screen_kit::kFont, palette::kInk, 1);
    label.SetMaxWidth(kTextWidth);
    _label = &label;
    box.SetActive(false);
    _box = &box;
}

// Only changes are shown: a second fault, even with another cause, stays silent until an empty
// fault has reset mFaulted. An empty fault with none before it does nothing.
void UI_SaveNotice::OnFault(const std::optional<engine::PrefsFault>& fault) {
    const engine::Localization& texts = GetWorld().GetServices().GetLocalization();
    if (fault) {
        if (mFaulted) return;  // the player has been told; the store keeps trying
        mFaulted = true;
        Show(texts.Get(text_keys::kSaveCannotSave) + "\n" + texts.Get(ReasonKey(fault->cause)),
             FAULT_SECONDS);
    } else if (mFaulted) {
        mFaulted = false;
        Show(texts.Get(text_keys::kSaveSavedAgain), RECOVERY_SECONDS);
    }
}

void UI_SaveNotice::Show(std::string text, float seconds) {
    mText = std::move(text);
    mLeft = seconds;
    engine::LogInfo("save notice shown: {}", mText);
    engine::Label* label = _label.Get();
    engine::Sprite* back = _back.Get();
    if (!label || !back) return;
    label->SetText(mText);
    // The panel grows with the wrapped text: a label 100 high gives 100 + 2 * 40 = 180. The text
    // must be set before it is measured.
    back->SetSize({kWidth, label->NaturalSize().y + 2.0f * kPadding});
    if (engine::Node* box = _box.Get()) box->SetActive(true);
}

void UI_SaveNotice::Update(float dt) {
    // Zero or less means no countdown is running, so the panel is hidden once, on the frame that
    // crosses zero. A new Show simply restarts the time.
    if (mLeft <= 0.0f) return;
    mLeft -= dt;
    if (mLeft <= 0.0f) {
        if (engine::Node* box = _box.Get()) box->SetActive(false);
    }
}

bool UI_SaveNotice::IsShown() const {
    const engine::Node* box = _box.Get();
    return box && box->ActiveSelf();
}

}  // namespace bunstack
