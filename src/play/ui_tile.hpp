#pragma once

#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"

#include <cstdint>
#include <optional>

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace bunstack {

class Tile;

// The view of one board tile (or of the large tile showing the next layer):
// the ingredient picture, the frame that takes the press, and the button.
// It shows a Tile of the play model; the model decides, the view follows.
class UI_Tile : public engine::Component, public Wired {
public:
    static constexpr engine::Color READY_COLOR{};

    // Scene content. The large tile showing the next layer takes no press
    // and has no button.
    engine::Ref<engine::Sprite> _sprite;
    engine::Ref<engine::Sprite> _frame;
    engine::Ref<engine::Button> _button;
    int index = 0;
    float pictureScale = 5.0f;  // canvas units per art pixel of the picture

    // Shows the tile's ingredient, and its state as a colour of the picture
    // and the button's enabled flag: ready white, used and failed tinted.
    // Does nothing when the tile has not changed since the last call.
    void Apply(const Tile& tile, engine::Color matchColor, engine::Color failColor);
    // Shows it even when the tile looks unchanged (a new board).
    void ApplyAgain(const Tile& tile, engine::Color matchColor, engine::Color failColor);

    engine::Color PictureColor() const;
    bool IsPressable() const;

    // The finger went down on the tile: an enabled tile asks the play
    // controller to judge it.
    void OnPress(bool isPressed);

    void CheckWiring() const override;

protected:
    void Awake() override;

private:
    std::optional<std::uint64_t> mShownRevision;
};

}  // namespace bunstack
