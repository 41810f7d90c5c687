#include "menus/ui_exit_layout.hpp"

#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/panel.hpp"
#include "menus/ui_exit.hpp"
#include "ui_kit/dialog_skin.hpp"

#include <string>

namespace bunstack {

namespace {

constexpr engine::Vec2 kFrameSize{600.0f, 420.0f};
constexpr engine::Vec2 kQuestionAt{0.0f, 70.0f};
constexpr engine::Vec2 kQuestionSize{500.0f, 200.0f};
constexpr float kButtonsY = -110.0f;
constexpr float kButtonsApart = 130.0f;

}  // namespace

UI_Exit& UI_ExitLayout::Build(engine::Node& parent) {
    engine::Node& root = parent.AddChild("Exit");
    root.AddComponent<engine::Panel>().depth = EXIT_DEPTH;
    auto& exit = root.AddComponent<UI_Exit>();

    DialogSkin::AddVeil(root, 0);
    DialogSkin::AddFrame(root, {}, kFrameSize, 1);
    engine::Label& question = DialogSkin::AddText(root, "Question", kQuestionAt, kQuestionSize, 2);
    question.GetNode().AddComponent<engine::Localize>().SetKey(std::string(text_keys::kExitQuestion));

    DialogSkin::AddButton(root, "YesButton", {-kButtonsApart, kButtonsY}, DialogSkin::ButtonLook::Primary,
                          text_keys::kExitYes, 3)
        .onClick.Add(Callback::Of<&UI_Exit::OnClick_Exit>(&exit));
    DialogSkin::AddButton(root, "NoButton", {kButtonsApart, kButtonsY}, DialogSkin::ButtonLook::Secondary,
                          text_keys::kExitNo, 3)
        .onClick.Add(Callback::Of<&UI_Exit::OnClick_Cancel>(&exit));
    return exit;
}

}  // namespace bunstack
