#pragma once

#include "core/food_type.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace bunstack {

// The food book's information panel: one ingredient's picture and its
// description. While it is shown the back key closes it.
class UI_TileInfo : public engine::Component, public Wired {
public:
    // Canvas units per art pixel of the ingredient picture.
    static constexpr float ICON_SCALE = 12.0f;

    // Scene content. The description's node carries a Localize, so the text
    // follows a change of language.
    engine::Ref<engine::Sprite> _icon;
    engine::Ref<engine::Label> _description;

    void OpenInfomation(FOOD_TYPE type, int index);
    void OnClick_Close();

    void CheckWiring() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bunstack
