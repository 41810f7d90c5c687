/*
 * Collects the world's widgets into a draw list and draws them in its order between one BeginFrame
 * and one EndFrame, telling the backend about a clip only when it changes.
 */
#include "engine/render/render_system.hpp"

#include "engine/backend/render_backend.hpp"
#include "engine/log.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

#include <exception>
#include <optional>

namespace engine {

void RenderSystem::Render(World& world) {
    mList.Collect(world);
    const Atlases* atlases = world.GetServices().atlases;

    mBackend.BeginFrame(mClear);
    // A clip of -1 means unclipped, so leading items without a clip send no SetClip and rely on
    // BeginFrame having cleared it.
    int clip = -1;
    for (const DrawItem& item : mList.Items()) {
        if (item.clip != clip) {
            clip = item.clip;
            mBackend.SetClip(clip < 0 ? std::nullopt
                                      : std::optional<Rect>(mList.Clips()[static_cast<std::size_t>(clip)]));
        }
        DrawContext context{mBackend, atlases, item.world, item.tint};
        try {
            item.widget->Draw(context);
        } catch (const std::exception& e) {
            // One broken widget must not blank the whole screen.
            LogError("drawing {} failed: {}", item.widget->GetNode().Path(), e.what());
        }
    }
    // Items after the last clipped one may already have lifted the clip; then there is nothing to
    // undo.
    if (clip >= 0) mBackend.SetClip(std::nullopt);
    mBackend.EndFrame();
}

}  // namespace engine
