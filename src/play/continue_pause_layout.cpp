#include "play/continue_pause_layout.hpp"

#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "play/ui_continue.hpp"
#include "play/ui_pause.hpp"
#include "ui_kit/dialog_skin.hpp"

#include <string>

namespace bunstack {

namespace {

using engine::Vec2;

constexpr Vec2 kFrameSize{600.0f, 660.0f};
constexpr Vec2 kTextSize{520.0f, 120.0f};
constexpr Vec2 kGaugeSize{480.0f, 48.0f};
constexpr float kDeclinePop = 0.3f;

engine::Node& AddPanelNode(engine::Node& parent, const std::string& name, int depth) {
    engine::Node& node = parent.AddChild(name);
    node.AddComponent<engine::Panel>().depth = depth;
    DialogSkin::AddVeil(node, 0);
    DialogSkin::AddFrame(node, {}, kFrameSize, 1);
    return node;
}

engine::Label& AddKeyedText(engine::Node& parent, const std::string& name, Vec2 at, std::string_view key,
                            int fontSize) {
    engine::Label& label = DialogSkin::AddText(parent, name, at, kTextSize, 2);
    label.SetFontSize(fontSize);
    label.GetNode().AddComponent<engine::Localize>().SetKey(std::string(key));
    return label;
}

engine::Sprite& AddGaugePart(engine::Node& node, std::string_view sprite, int depth) {
    auto& picture = node.AddComponent<engine::Sprite>();
    picture.SetSprite(std::string(ui_sprites::kAtlas), std::string(sprite));
    picture.type = engine::Sprite::Type::Sliced;
    picture.pixelSize = DialogSkin::PIXEL;
    picture.SetSize(kGaugeSize);
    picture.depth = depth;
    return picture;
}

template <auto Member, typename T>
void OnClick(engine::Button& button, T& target) {
    button.onClick.Add([cb = Callback::Of<Member>(&target)] { cb(); });
}

}  // namespace

UI_Continue& ContinuePauseLayout::BuildContinue(engine::Node& parent, int depth) {
    engine::Node& root = AddPanelNode(parent, "Continue", depth);
    auto& panel = root.AddComponent<UI_Continue>();
    AddKeyedText(root, "Title", {0.0f, 230.0f}, text_keys::kContinueTitle, 48);
    AddKeyedText(root, "Message", {0.0f, 110.0f}, text_keys::kContinueMessage, DialogSkin::FONT_SIZE);

    engine::Node& gauge = root.AddChild("Timer");
    AddGaugePart(gauge, ui_sprites::kGaugeFrame, 2);
    engine::Node& fill = gauge.AddChild("Fill");
    engine::Sprite& bar = AddGaugePart(fill, ui_sprites::kGaugeFill, 3);
    bar.type = engine::Sprite::Type::Filled;
    bar.fillDirection = engine::Sprite::FillDirection::Horizontal;
    bar.fillOrigin = engine::Sprite::FillOrigin::Left;
    panel._timer = &bar;

    engine::Button& watch = DialogSkin::AddButton(
        root, "WatchButton", {0.0f, -110.0f}, DialogSkin::ButtonLook::Primary, text_keys::kContinueWatch, 2);
    OnClick<&UI_Continue::OnClick_Ads>(watch, panel);

    // The pop plays on a holder so the button's own press look keeps its scale.
    engine::Node& decline = root.AddChild("Decline");
    decline.position = {0.0f, -230.0f, 0.0f};
    engine::Button& close = DialogSkin::AddButton(
        decline, "CloseButton", {}, DialogSkin::ButtonLook::Secondary, text_keys::kContinueNoThanks, 2);
    OnClick<&UI_Continue::OnClose>(close, panel);
    auto& pop = decline.AddComponent<engine::TweenScale>();
    pop.duration = 0.3f;
    pop.curve = &engine::ease::OutBack;
    pop.from = {kDeclinePop, kDeclinePop};
    pop.to = {1.0f, 1.0f};
    pop.SetEnabled(false);
    decline.SetActive(false);
    panel._closeButton = &pop;

    root.SetActive(false);
    return panel;
}

UI_Pause& ContinuePauseLayout::BuildPause(engine::Node& parent, int depth) {
    engine::Node& root = AddPanelNode(parent, "Pause", depth);
    auto& panel = root.AddComponent<UI_Pause>();
    AddKeyedText(root, "Title", {0.0f, 230.0f}, text_keys::kPauseTitle, 48);
    AddKeyedText(root, "ScoreCaption", {0.0f, 120.0f}, text_keys::kPauseScore, DialogSkin::FONT_SIZE);
    engine::Label& score = DialogSkin::AddText(root, "Score", {0.0f, 40.0f}, kTextSize, 2);
    score.SetFontSize(64);
    panel._score = &score;

    engine::Button& resume = DialogSkin::AddButton(
        root, "ResumeButton", {0.0f, -110.0f}, DialogSkin::ButtonLook::Primary, text_keys::kPauseResume, 2);
    OnClick<&UI_Pause::OnClick_Restart>(resume, panel);
    engine::Button& main = DialogSkin::AddButton(root, "MainButton", {0.0f, -230.0f},
                                                 DialogSkin::ButtonLook::Secondary, text_keys::kPauseMain, 2);
    OnClick<&UI_Pause::OnClick_Main>(main, panel);

    root.SetActive(false);
    return panel;
}

}  // namespace bunstack
