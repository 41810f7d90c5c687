/*
 * Runs the panel that names a finished burger: it prepares the input field, keeps its text at a
 * size that fits, and saves the burger under the resulting title. Awake attaches the field's
 * events once, while OnEnable and OnDisable register and remove the back key handler. A submit
 * copies the burger out of Scene_MakeComplete, hands it to UserData with Title(), then swaps this
 * panel for the confirmation node.
 */
#include "results/ui_register.hpp"

#include "core/text_keys.hpp"
#include "data/user_data.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/label.hpp"
#include "engine/world.hpp"
#include "flow/backkey_manager.hpp"
#include "results/scene_make_complete.hpp"
#include "sound/play_effect.hpp"

#include <vector>

namespace bunstack {

namespace {

engine::Label* LabelOf(const engine::InputField& input) {
    if (auto* label = input.GetNode().GetComponent<engine::Label>()) return label;
    return input.GetNode().GetComponentInChildren<engine::Label>(true);
}

}  // namespace

void UI_Register::Awake() {
    RequireWiring(*this);
    engine::InputField& input = *_input;
    input.maxCharacters = TITLE_MAX;
    input.onSubmit.Add([this](const std::string&) { OnSubmit_Input(); });
    input.onChange.Add([this](const std::string&) { FitTitle(); });
}

void UI_Register::CheckWiring() const {
    // The label entry tests _input first, since LabelOf dereferences it. FitTitle uses the label
    // without a null test and relies on this requirement.
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_input))
        .Need("_input's label", _input && LabelOf(*_input))
        .Need(BUNSTACK_WIRED(_registerOk))
        .Done();
}

void UI_Register::OnEnable() {
    engine::InputField& input = *_input;
    // The placeholder follows the language of the moment.
    input.placeholder = GetWorld().GetServices().GetLocalization().Get(text_keys::kRegisterPlaceholder);
    input.SetText(std::string(input.Text()));
    input.Select();
    FitTitle();
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RegisterBackkeyCallback(Callback::Of<&UI_Register::OnClick_Close>(this));
}

void UI_Register::OnDisable() {
    if (BackkeyManager* back = BackkeyManager::instance())
        back->RemoveBackkeyCallback(Callback::Of<&UI_Register::OnClick_Close>(this));
}

std::string UI_Register::Title() {
    // Only a zero-length text gets the default; a title of spaces is kept.
    if (!_input->Text().empty()) return _input->Text();
    return GetWorld().GetServices().GetLocalization().Get(text_keys::kRegisterDefaultTitle);
}

void UI_Register::OnSubmit_Input() {
    const Scene_MakeComplete& showcase = Scene_MakeComplete::Required();
    // A copy: what the showcase holds may change after the save.
    const Burger& shown = showcase.burger();
    // burgerLength() must not exceed the size of the showcase's burger, because the copy runs from
    // begin() to that offset.
    std::vector<BurgerInfo> copy(shown.begin(), shown.begin() + showcase.burgerLength());
    UserData::Required().Register_MyBurger(std::move(copy), Title());
    _registerOk->SetActive(true);
    GetNode().SetActive(false);
}

void UI_Register::OnClick_Close() {
    PlayEffect(EFFECT_ID::BUTTON_CLICK);
    GetNode().SetActive(false);
}

void UI_Register::FitTitle() {
    engine::Label& label = *LabelOf(*_input);
    // Back to the full size first, so NaturalSize measures at 32 even after an earlier shrink. The
    // limit leaves 16 on each side: in a field 300 wide, a title measuring 280 exceeds 268 and
    // drops to 16.
    label.SetFontSize(FONT_SIZE);
    if (label.NaturalSize().x > _input->width - 2.0f * static_cast<float>(SMALL_FONT_SIZE))
        label.SetFontSize(SMALL_FONT_SIZE);
}

}  // namespace bunstack
