/*
 * Works out from the node, its widget and its panel whether the veil shows and in what colour.
 * Veil and cover each look for the other in Awake, so a pair meets whichever of them wakes first.
 */
#include "engine/ui/veil.hpp"

#include "engine/node.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/veil_cover.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

namespace engine {

void Veil::Awake() {
    for (VeilCover* cover : GetWorld().FindAll<VeilCover>(true)) cover->Add(*this);
}

std::optional<Color> Veil::Drawn() const {
    const Node& node = GetNode();
    if (IsDestroyRequested() || !IsActiveAndEnabled()) return std::nullopt;
    const Widget* widget = node.GetComponent<Widget>();
    if (!widget || !widget->Enabled()) return std::nullopt;
    Color drawn = widget->color * node.WorldColor();
    // A tinted alpha of 0.8 under a panel at 0.5 draws at 0.4.
    if (const Panel* panel = Panel::Of(node)) drawn.a *= panel->EffectiveAlpha();
    if (drawn.a <= 0.0f) return std::nullopt;
    return drawn;
}

int Veil::PanelDepth() const {
    const Panel* panel = Panel::Of(GetNode());
    return panel ? panel->depth : 0;
}

}  // namespace engine
