// Cost of drawing a frame on the null backend: collecting, sorting and
// emitting the widgets of the loaded scenes.
#include "engine/backend/null/null_render_backend.hpp"
#include "engine/render/atlases.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>

namespace {

using namespace engine;

// Sets up a world of panels, sprites and labels, then times RenderSystem drawing it to the null
// backend. Stage fills an atlas, points the services at it and the renderer, and loads and ticks
// the scene before a benchmark starts timing. BM_RenderFrame turns recording off and varies the
// sprite count, while BM_RenderFrameRecorded leaves it alone at a fixed size.
struct Stage {
    explicit Stage(int sprites, int labels) {
        Atlas ui("ui", {256, 256}, TextureId{2});
        // Sixteen 16-pixel tiles fill the 256-pixel width exactly; their borders of 4 leave an
        // 8-pixel middle.
        for (int i = 0; i < 16; ++i) {
            ui.Add({fmt::format("tile_{}", i),
                    {},
                    {static_cast<float>(i * 16), 0, 16, 16},
                    {0.5f, 0.5f},
                    {4, 4, 4, 4}});
        }
        atlases.Add(std::move(ui));
        // Both pointers are set before the world is built from the services.
        services.renderer = &renderer;
        services.atlases = &atlases;
        world = std::make_unique<World>(services);
        world->Catalog().Register("Bench", [sprites, labels](Scene& scene) {
            // Four panels of rows, like a board, a stack view and two overlays.
            for (int p = 0; p < 4; ++p) {
                Node& panelNode = scene.Root().AddChild(fmt::format("Panel{}", p));
                auto& panel = panelNode.AddComponent<Panel>();
                // Depths run against creation order, 3 for the first panel down to 0 for the last,
                // so the order of creation is not already the order by depth.
                panel.depth = 3 - p;
                if (p == 1) panel.clip = Rect{-300, -500, 600, 1000};
                // Each panel takes every fourth index from its own number: panel 1 gets 1, 5, 9
                // and so on, so no sprite is made twice.
                for (int i = p; i < sprites; i += 4) {
                    Node& node = panelNode.AddChild(fmt::format("S{}", i));
                    node.position = {static_cast<float>(i % 40) * 16 - 320,
                                     static_cast<float>(i / 40) * 20 - 600, 0};
                    auto& sprite = node.AddComponent<Sprite>();
                    sprite.SetSprite("ui", fmt::format("tile_{}", i % 16));
                    sprite.width = sprite.height = 14;
                    sprite.depth = i % 7;
                    if (i % 5 == 0) sprite.type = Sprite::Type::Filled;
                    // Comes second, so it wins where both tests hold: sprite 55 ends up Sliced,
                    // not Filled.
                    if (i % 11 == 0) sprite.type = Sprite::Type::Sliced;
                }
            }
            for (int i = 0; i < labels; ++i) {
                auto& label = scene.Root().AddChild(fmt::format("L{}", i)).AddComponent<Label>();
                label.SetText(fmt::format("coin [FFE13F]{}[-]", i * 37));
            }
        });
        world->LoadScene("Bench");
        world->Tick(0.0f);
    }

    // The members below point to the ones above, so this order builds the world last and destroys
    // it first.
    NullRenderBackend backend;
    RenderSystem renderer{backend};
    Atlases atlases{&backend};
    Services services;
    std::unique_ptr<World> world;
};

void BM_RenderFrame(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), 20);
    stage.backend.SetRecording(false);  // count only, as a real backend would not keep copies
    for (auto _ : state) {
        stage.renderer.Render(*stage.world);
        benchmark::DoNotOptimize(stage.backend.DrawCalls());
    }
    state.counters["widgets"] = static_cast<double>(stage.renderer.LastWidgetCount());
    state.counters["draw_calls"] = static_cast<double>(stage.backend.DrawCalls());
}
BENCHMARK(BM_RenderFrame)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// Uses the same 2,000 sprites and 20 labels as BM_RenderFrame's middle size, so the two can be set
// side by side.
void BM_RenderFrameRecorded(benchmark::State& state) {
    Stage stage(2000, 20);
    for (auto _ : state) {
        stage.renderer.Render(*stage.world);
        benchmark::DoNotOptimize(stage.backend.Quads().data());
    }
}
BENCHMARK(BM_RenderFrameRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace
