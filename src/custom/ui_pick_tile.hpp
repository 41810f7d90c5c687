#pragma once

#include "core/food_type.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

#include <cstdint>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace bunstack {

// The editor's picker: one ingredient with its picture and description,
// and the choice to put it on the burger or to close.
class UI_PickTile : public engine::Component, public Wired {
public:
    // Scene content.
    engine::Ref<engine::Sprite> _icon;
    engine::Ref<engine::Label> _description;
    float _iconScale = 10.0f;

    void OpenInfomation(FOOD_TYPE type, int index);
    void OnClick_Select();
    void OnClick_Close();

    FOOD_TYPE type() const { return mType; }
    int index() const { return mIndex; }

    void CheckWiring() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    FOOD_TYPE mType = FOOD_TYPE::Bottom;
    std::int32_t mIndex = 0;
};

}  // namespace bunstack
