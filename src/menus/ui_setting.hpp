#pragma once

#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class Label;
class Node;
class Slider;
class Sprite;
}  // namespace engine

namespace bunstack {

// The settings panel: music and effect volume, the showcase skip switch, the
// interface language and the link to the game's social page. While it is
// shown the back key closes it.
class UI_Setting : public engine::Component, public Wired {
public:
    // Fixed texts, the same in every language.
    static constexpr std::string_view SKIP_ON = "SKIP ON";
    static constexpr std::string_view SKIP_OFF = "SKIP OFF";

    // Scene content. Each language button's node is named after its language
    // as the text table names it ("English", "Korean", "Japanese").
    engine::Ref<engine::Label> _labelSkip;
    engine::Ref<engine::Node> _newSkip;
    std::vector<engine::Ref<engine::Button>> _language;
    engine::Color _selectedColor;
    engine::Ref<engine::Slider> _sliderBgm;
    engine::Ref<engine::Slider> _sliderEffect;
    // The switch picture beside the skip label, and the version line.
    engine::Ref<engine::Sprite> _toggleSkip;
    engine::Ref<engine::Label> _labelVersion;

    void RefreshView();
    void CheckWiring() const override;

    void OnChange_BgmSilder();
    void OnChange_EffectSilder();
    void OnClick_Skip();
    // Throws std::invalid_argument when the button is not named after a language.
    void OnClick_Langauge(engine::Node& obj);
    void OnClick_Facebook();
    void OnClick_Close();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bunstack
