#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"

#include <optional>

namespace engine {

// Marks the widget on its node as a veil: the dimming behind a modal that
// also takes the taps meant for what lies under it. An overlay drawn above
// every screen (an advert banner) carries a VeilCover, which dims it with the
// front-most veil shown, so a modal dims the whole screen alike.
class Veil final : public Component {
public:
    // The veil's colour as drawn now (node tints and panel alpha included),
    // or nullopt while it is not drawn.
    std::optional<Color> Drawn() const;
    // Of two veils drawn, the one on the deeper panel is in front.
    int PanelDepth() const;

protected:
    // Introduces itself to the covers already there.
    void Awake() override;
};

}  // namespace engine
