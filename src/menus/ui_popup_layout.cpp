/*
 * Builds both variants of the message dialog under one root that carries UI_Popup. BuildVariant
 * gives each its panel, veil, frame and typed label, then Build adds the buttons and hands labels
 * and panels to the controller. Neither variant is switched off here: UI_Popup hides them through
 * their panels' alpha when it awakes.
 */
#include "menus/ui_popup_layout.hpp"

#include "core/text_keys.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/typewriter.hpp"
#include "menus/ui_popup.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>

namespace bunstack {

namespace {

using namespace screen_kit;

constexpr engine::Vec2 kFrameAt{0.0f, 40.0f};
// Spans y -180 to 260, with the text from 10 to 230 and the buttons centred at -100.
constexpr engine::Vec2 kFrameSize{600.0f, 440.0f};
constexpr engine::Vec2 kTextAt{0.0f, 120.0f};
constexpr engine::Vec2 kTextSize{500.0f, 220.0f};
constexpr float kButtonsY = -100.0f;
// Distance of each button from the middle, so OK and Close stand 260 apart.
constexpr float kButtonsApart = 130.0f;

// The veil, the frame and the typed message of one variant.
engine::Label& BuildVariant(engine::Node& panelNode) {
    AddPanel(panelNode, UI_PopupLayout::POPUP_DEPTH);
    AddVeil(panelNode, 0);
    AddFrame(panelNode, kFrameAt, kFrameSize, 1);
    engine::Label& text = AddBoxText(panelNode, "Text", kTextAt, kTextSize, 2);
    // The typewriter has to sit on the label's own node, where UI_Popup looks it up. At 40
    // characters a second, a text of 200 takes five seconds.
    text.GetNode().AddComponent<engine::Typewriter>().charactersPerSecond =
        UI_PopupLayout::CHARACTERS_PER_SECOND;
    return text;
}

}  // namespace

UI_Popup& UI_PopupLayout::Build(engine::Node& parent) {
    engine::Node& root = parent.AddChild("Popup");
    auto& popup = root.AddComponent<UI_Popup>();
    // Shared by the close buttons of both variants, since the handler works on whichever is
    // current.
    const Callback close = Callback::Of<&UI_Popup::OnClick_Close>(&popup);
    const Callback ok = Callback::Of<&UI_Popup::OnClick_OpenWithOkButton>(&popup);

    engine::Node& textOnly = root.AddChild("TextOnly");
    popup._labelTextOnly = BuildVariant(textOnly);
    AddDialogButton(textOnly, "CloseButton", {0.0f, kButtonsY}, ButtonLook::Secondary,
                    text_keys::kCommonClose, 3)
        .onClick.Add(close);

    engine::Node& withOk = root.AddChild("TextWithOkButton");
    popup._labelTextWithOkButton = BuildVariant(withOk);
    AddDialogButton(withOk, "OkButton", {-kButtonsApart, kButtonsY}, ButtonLook::Primary,
                    text_keys::kCommonOK, 3)
        .onClick.Add(ok);
    AddDialogButton(withOk, "CloseButton", {kButtonsApart, kButtonsY}, ButtonLook::Secondary,
                    text_keys::kCommonClose, 3)
        .onClick.Add(close);

    // Only possible after BuildVariant, which puts the panel on each node. The slots follow
    // POPUP_TYPE, as UI_Popup indexes them by it.
    popup._popup[static_cast<std::size_t>(POPUP_TYPE::TextOnly)] = textOnly.GetComponent<engine::Panel>();
    popup._popup[static_cast<std::size_t>(POPUP_TYPE::TextWithOkButton)] =
        withOk.GetComponent<engine::Panel>();
    return popup;
}

}  // namespace bunstack
