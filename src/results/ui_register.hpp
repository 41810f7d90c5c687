#pragma once

#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

#include <string>

namespace engine {
class InputField;
class Node;
}  // namespace engine

namespace bunstack {

// The naming panel of a finished custom burger: the player types a title
// and submits it (Enter, or the Save button), and the burger the showcase
// just played is saved under it. Titles are kept exactly as typed (no
// markup, no patterns); an empty one saves the default title in the current
// language.
class UI_Register : public engine::Component, public Wired {
public:
    static constexpr std::size_t TITLE_MAX = 20;
    // The title is drawn at the skin's font size while it fits the field,
    // else at half of it.
    static constexpr int FONT_SIZE = 32;
    static constexpr int SMALL_FONT_SIZE = 16;

    // Scene content.
    engine::Ref<engine::InputField> _input;
    engine::Ref<engine::Node> _registerOk;

    void OnSubmit_Input();
    void OnClick_Close();

    // What a submit saves now.
    std::string Title();

    void CheckWiring() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitTitle();
};

}  // namespace bunstack
