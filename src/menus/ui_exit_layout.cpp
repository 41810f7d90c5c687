/*
 * Builds the quit dialog's nodes and binds its two buttons to UI_Exit. The controller is created
 * before the buttons because their callbacks hold its address, and it lives on the dialog's root,
 * so both go together.
 */
#include "menus/ui_exit_layout.hpp"

#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/panel.hpp"
#include "menus/ui_exit.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>

namespace bunstack {

namespace {

using namespace screen_kit;

constexpr engine::Vec2 kFrameSize{600.0f, 420.0f};
constexpr engine::Vec2 kQuestionAt{0.0f, 70.0f};
constexpr engine::Vec2 kQuestionSize{500.0f, 200.0f};
constexpr float kButtonsY = -110.0f;
// Offset of each button from the middle, so their positions are 2 x 130 = 260 apart.
constexpr float kButtonsApart = 130.0f;

}  // namespace

UI_Exit& UI_ExitLayout::Build(engine::Node& parent) {
    engine::Node& root = parent.AddChild("Exit");
    AddPanel(root, EXIT_DEPTH);
    auto& exit = root.AddComponent<UI_Exit>();

    AddVeil(root, 0);
    AddFrame(root, {}, kFrameSize, 1);
    AddLocalizedBoxText(root, "Question", text_keys::kExitQuestion, kQuestionAt, kQuestionSize, 2);

    AddDialogButton(root, "YesButton", {-kButtonsApart, kButtonsY}, ButtonLook::Primary, text_keys::kExitYes,
                    3)
        .onClick.Add(Callback::Of<&UI_Exit::OnClick_Exit>(&exit));
    AddDialogButton(root, "NoButton", {kButtonsApart, kButtonsY}, ButtonLook::Secondary, text_keys::kExitNo,
                    3)
        .onClick.Add(Callback::Of<&UI_Exit::OnClick_Cancel>(&exit));
    // The root is left switched on: UI_Exit::Start has to run to register the back key, and it
    // then hides the dialog itself.
    return exit;
}

}  // namespace bunstack
