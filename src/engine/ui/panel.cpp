/*
 * Both walks climb the parent chain and pass over disabled panels, so a disabled ancestor neither
 * fades what is below it nor is returned as its panel.
 */
#include "engine/ui/panel.hpp"

#include "engine/node.hpp"

namespace engine {

float Panel::EffectiveAlpha() const {
    float a = alpha;
    for (const Node* n = GetNode().Parent(); n; n = n->Parent()) {
        if (const Panel* panel = n->GetComponent<Panel>(); panel && panel->Enabled()) a *= panel->alpha;
    }
    return a;
}

Panel* Panel::Of(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        if (Panel* panel = n->GetComponent<Panel>(); panel && panel->Enabled()) return panel;
    }
    return nullptr;
}

}  // namespace engine
