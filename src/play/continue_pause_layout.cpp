/*
 * Builds two dialogs from the same parts: a veil, a frame, texts and two buttons in one centred
 * column. Each builder adds the controller to the panel's root first, then hands it the widgets it
 * drives and binds the buttons to its methods. The root is hidden last and the controller
 * returned. The numbers passed to the parts rise from the veil at 0, through the frame at 1 and
 * the content at 2, to the gauge fill at 3.
 */
#include "play/continue_pause_layout.hpp"

#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "play/ui_continue.hpp"
#include "play/ui_pause.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>

namespace bunstack {

namespace {

using namespace screen_kit;
using engine::Vec2;

// Both panels: a frame with a title, a line or two, and two buttons.
constexpr Vec2 kFrameSize{600.0f, 660.0f};
// Every text shares this box, the score included, so a change here affects both panels.
constexpr Vec2 kTextSize{520.0f, 120.0f};
constexpr Vec2 kTitleAt{0.0f, 230.0f};
// The upper button takes the main action in both panels, and the lower one, 120 units below, the
// way out.
constexpr Vec2 kUpperButtonAt{0.0f, -110.0f};
constexpr Vec2 kLowerButtonAt{0.0f, -230.0f};

// Continue: the message and the gauge that counts the offer down.
constexpr Vec2 kMessageAt{0.0f, 110.0f};
// The gauge's frame and its fill share this size, so a full gauge covers the frame's whole area.
constexpr Vec2 kGaugeSize{480.0f, 48.0f};
// The decline button pops in late, from this scale.
constexpr float kDeclinePop = 0.3f;
constexpr float kDeclinePopSeconds = 0.3f;

// Pause: the score under its caption.
constexpr Vec2 kScoreCaptionAt{0.0f, 120.0f};
constexpr Vec2 kScoreAt{0.0f, 40.0f};
// Only the score uses this size; the other texts take theirs from the kit's font constants.
constexpr int kScoreFont = 64;

// The panel's node at `depth`: the veil and the frame, hidden until shown.
engine::Node& AddPanelNode(engine::Node& parent, const std::string& name, int depth) {
    engine::Node& node = parent.AddChild(name);
    AddPanel(node, depth);
    AddVeil(node, 0);
    AddFrame(node, {}, kFrameSize, 1);
    return node;
}

// The text is given by key, not as a finished string, so it suits fixed wording. The score has no
// key and is built separately.
engine::Label& AddKeyedText(engine::Node& parent, const std::string& name, Vec2 at, std::string_view key,
                            int fontSize) {
    engine::Label& label = AddLocalizedBoxText(parent, name, key, at, kTextSize, 2);
    label.SetFontSize(fontSize);
    return label;
}

// Returns the fill, not the frame, since the fill is the part the panel changes as time runs down.
engine::Sprite& BuildGauge(engine::Node& root) {
    engine::Node& gauge = root.AddChild("Timer");
    AddSliced(gauge, ui_sprites::kGaugeFrame, kGaugeSize, 2);
    return AddFilled(gauge.AddChild("Fill"), ui_sprites::kGaugeFill, kGaugeSize, 3);
}

// The pop plays on a holder so the button's own press look keeps its scale.
engine::TweenScale& BuildDecline(engine::Node& root, UI_Continue& panel) {
    // The holder carries the position and the button sits at its zero point, so the pop grows
    // around the button's own place.
    engine::Node& decline = AddNode(root, "Decline", kLowerButtonAt);
    AddDialogButton(decline, "CloseButton", {}, ButtonLook::Secondary, text_keys::kContinueNoThanks, 2)
        .onClick.Add(Callback::Of<&UI_Continue::OnClose>(&panel));
    // OutBack overshoots its end, so the scale goes from 0.3 to slightly above 1 before settling
    // there. The tween is added stopped and waits to be started.
    auto& pop = AddStoppedTween<engine::TweenScale>(decline, kDeclinePopSeconds, &engine::ease::OutBack);
    pop.from = {kDeclinePop, kDeclinePop};
    pop.to = {1.0f, 1.0f};
    // The holder starts hidden separately from the panel, so showing the panel does not yet show
    // the decline button.
    decline.SetActive(false);
    return pop;
}

}  // namespace

UI_Continue& ContinuePauseLayout::BuildContinue(engine::Node& parent, int depth) {
    engine::Node& root = AddPanelNode(parent, "Continue", depth);
    // The controller must exist before the buttons, because their callbacks keep its address. It
    // sits on the root above them.
    auto& panel = root.AddComponent<UI_Continue>();
    AddKeyedText(root, "Title", kTitleAt, text_keys::kContinueTitle, kFontLarge);
    AddKeyedText(root, "Message", kMessageAt, text_keys::kContinueMessage, kFont);
    panel._timer = &BuildGauge(root);
    AddDialogButton(root, "WatchButton", kUpperButtonAt, ButtonLook::Primary, text_keys::kContinueWatch, 2)
        .onClick.Add(Callback::Of<&UI_Continue::OnClick_Ads>(&panel));
    // The panel gets the tween, through which it can reach both the pop and the hidden holder.
    panel._closeButton = &BuildDecline(root, panel);
    root.SetActive(false);
    return panel;
}

UI_Pause& ContinuePauseLayout::BuildPause(engine::Node& parent, int depth) {
    engine::Node& root = AddPanelNode(parent, "Pause", depth);
    auto& panel = root.AddComponent<UI_Pause>();
    AddKeyedText(root, "Title", kTitleAt, text_keys::kPauseTitle, kFontLarge);
    AddKeyedText(root, "ScoreCaption", kScoreCaptionAt, text_keys::kPauseScore, kFont);
    engine::Label& score = AddBoxText(root, "Score", kScoreAt, kTextSize, 2);
    score.SetFontSize(kScoreFont);
    // The label is created without a text; the controller writes the number through this pointer.
    panel._score = &score;

    // Resume is bound to OnClick_Restart, so look there for what happens when play goes on.
    AddDialogButton(root, "ResumeButton", kUpperButtonAt, ButtonLook::Primary, text_keys::kPauseResume, 2)
        .onClick.Add(Callback::Of<&UI_Pause::OnClick_Restart>(&panel));
    AddDialogButton(root, "MainButton", kLowerButtonAt, ButtonLook::Secondary, text_keys::kPauseMain, 2)
        .onClick.Add(Callback::Of<&UI_Pause::OnClick_Main>(&panel));
    root.SetActive(false);
    return panel;
}

}  // namespace bunstack
