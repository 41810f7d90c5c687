/*
 * Keeps references to the veils it has been told of and, at each draw, asks them again which one
 * is in front, so no colour is stored that could go stale.
 */
#include "engine/ui/veil_cover.hpp"

#include "engine/render/draw_context.hpp"
#include "engine/ui/veil.hpp"
#include "engine/world.hpp"

#include <algorithm>

namespace engine {

void VeilCover::Awake() {
    for (Veil* veil : GetWorld().FindAll<Veil>(true)) Add(*veil);
}

void VeilCover::Add(Veil& veil) {
    // Both sides call Add from their Awake, so the same veil may come twice.
    const bool known =
        std::any_of(mVeils.begin(), mVeils.end(), [&veil](const Ref<Veil>& v) { return v.Get() == &veil; });
    if (!known) mVeils.emplace_back(&veil);
}

std::optional<Color> VeilCover::Dim() const {
    // Emptied references go first, so the loop can dereference the rest.
    std::erase_if(mVeils, [](const Ref<Veil>& v) { return !v; });
    std::optional<Color> front;
    int frontDepth = 0;
    for (const Ref<Veil>& veil : mVeils) {
        const std::optional<Color> drawn = veil->Drawn();
        if (!drawn) continue;
        // With >= the later-added veil wins a tie; testing front as well lets a veil at a negative
        // depth be picked.
        if (!front || veil->PanelDepth() >= frontDepth) {
            front = drawn;
            frontDepth = veil->PanelDepth();
        }
    }
    return front;
}

void VeilCover::Draw(DrawContext& context) {
    const std::optional<Color> dim = Dim();
    if (!dim) return;
    QuadCommand quad;
    quad.texture = context.backend.WhiteTexture();
    quad.source = {0.0f, 0.0f, 1.0f, 1.0f};
    quad.color = *dim * context.tint;
    SetCorners(quad, context.world, LocalRect());
    context.backend.DrawQuad(quad);
}

}  // namespace engine
