// One frame of a busy screen: 2,000 active nodes, each a sprite with a
// position tween, a third of them also rotating and fading, updated and
// drawn on the null backend through the same Runtime the game uses.

#include "engine/backend/null/null_render_backend.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/render/atlases.hpp"
#include "engine/runtime.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/tween/tween_rotation.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds a runtime holding one scene of tweened sprites and times whole frames of it. MakeRuntime
// wires null, in-memory and seeded parts together, registers the scene builder, loads the scene
// and runs one frame, so set-up falls outside the timing. BM_Frame then advances that runtime by a
// fixed 1/60 s per iteration and averages the update and render times it reports.
std::unique_ptr<engine::Runtime> MakeRuntime(int nodes) {
    engine::PlatformSettings platform;
    platform.assetsDir = BUNSTACK_BENCH_ASSETS_DIR;
    platform.recordLinksOnly = true;
    platform.systemLanguage = "English";
    engine::RuntimeSetup setup;
    setup.backend = engine::MakeNullBackend();
    setup.prefs = engine::MakeMemoryPrefs();
    setup.random = engine::MakeSeededRandom(1);
    setup.platform = std::make_unique<engine::Platform>(platform);
    setup.assetsDir = BUNSTACK_BENCH_ASSETS_DIR;
    auto runtime = std::make_unique<engine::Runtime>(std::move(setup));
    // The backend was moved into the runtime with the setup, so it is reached through it here; the
    // reference cast throws std::bad_cast if it is another type.
    dynamic_cast<engine::NullRenderBackend&>(runtime->RawRenderBackend()).SetRecording(false);

    const bool haveTiles = runtime->GetAtlases().Has("tile");
    // Both values are captured by copy, so the builder does not depend on this function's locals.
    runtime->GetWorld().Catalog().Register("Busy", [nodes, haveTiles](engine::Scene& scene) {
        engine::Node& root = scene.Root().AddChild("Field");
        for (int i = 0; i < nodes; ++i) {
            engine::Node& node = root.AddChild("Item" + std::to_string(i));
            const float x = static_cast<float>(i % 40) * 18.0f - 350.0f;
            // The integer division picks the row before the cast: item 85 is column 5, row 2, at x
            // = -260, y = -570.
            const float y = static_cast<float>(i / 40) * 25.0f - 620.0f;
            node.position = {x, y, 0.0f};
            auto& sprite = node.AddComponent<engine::Sprite>();
            if (haveTiles) sprite.SetSprite("tile", "Hamburger_Meat_" + std::to_string(i % 16) + "_Tile");
            sprite.SetSize({32.0f, 32.0f});
            sprite.depth = i % 7;
            auto& move = node.AddComponent<engine::TweenPosition>();
            // Reads the position set above, so the placement must come first.
            move.from = node.position;
            move.to = node.position + engine::Vec3{0.0f, 40.0f, 0.0f};
            // Ten durations from 0.5 to 1.4 s keep the tweens from all turning round together.
            move.duration = 0.5f + static_cast<float>(i % 10) * 0.1f;
            move.style = engine::Tweener::Style::PingPong;
            if (i % 3 == 0) {
                auto& spin = node.AddComponent<engine::TweenRotation>();
                spin.from = 0.0f;
                spin.to = 360.0f;
                spin.style = engine::Tweener::Style::Loop;
                auto& fade = node.AddComponent<engine::TweenAlpha>();
                fade.from = 1.0f;
                fade.to = 0.3f;
                fade.style = engine::Tweener::Style::PingPong;
            }
        }
    });
    runtime->GetWorld().LoadScene(0);
    runtime->Frame(1.0f / 60.0f);
    return runtime;
}

void BM_Frame(benchmark::State& state) {
    auto runtime = MakeRuntime(static_cast<int>(state.range(0)));
    double update = 0.0;
    double render = 0.0;
    for (auto _ : state) {
        runtime->Frame(1.0f / 60.0f);
        // These times describe the latest frame only, so they are summed after each one.
        update += runtime->LastFrameTimes().updateMicros;
        render += runtime->LastFrameTimes().renderMicros;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["update_us"] = update / frames;
    state.counters["render_us"] = render / frames;
    state.counters["quads"] = static_cast<double>(
        dynamic_cast<engine::NullRenderBackend&>(runtime->RawRenderBackend()).QuadCount());
}
BENCHMARK(BM_Frame)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
