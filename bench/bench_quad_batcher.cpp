// Cost of turning a recorded frame into a GPU's batches: vertices in the
// window's pixels, texture coordinates, colours and clips, text as glyph quads.
#include "engine/render/frame_recording.hpp"
#include "engine/render/glyph_atlas.hpp"
#include "engine/render/quad_batcher.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace engine;

// Replays one recorded frame into a QuadBatcher over and over, with no GPU behind it. BusyFrame
// records the quads, clips and captions once, and Textures gives the batcher the texture sizes and
// glyph page ids it asks for. The atlas ids in the recording must stay below 100, where the glyph
// pages start.
class Textures final : public QuadTextures {
public:
    PixelSize Size(TextureId texture) const override {
        return texture.value >= 100 ? PixelSize{GlyphAtlas::kPageSize, GlyphAtlas::kPageSize}
                                    : PixelSize{256, 160};
    }
    TextureId GlyphPage(int page) override { return TextureId{static_cast<std::uint32_t>(100 + page)}; }
};

// A busy frame: quads on four atlases in runs, a clipped panel, some
// turned pictures and a few dozen captions.
FrameRecording BusyFrame(int quads) {
    FrameRecording frame;
    frame.Begin(Color::Hex(0xFFF1D6));
    for (int i = 0; i < quads; ++i) {
        // The clip stays on from the middle quad until it is cleared after the loop; with 2,000
        // quads it starts at quad 1,000.
        if (i == quads / 2) frame.Clip(Rect{-300, -500, 600, 1000});
        QuadCommand q;
        // The texture changes every 50 quads: 0 to 49 use id 2, 50 to 99 id 3, and quad 200 is
        // back at id 2.
        q.texture = TextureId{static_cast<std::uint32_t>(2 + (i / 50) % 4)};
        q.source = {static_cast<float>(i % 16) * 16, 0, 16, 16};
        const int column = i % 40;
        const int row = i / 40;
        const float x = static_cast<float>(column) * 16 - 320;
        const float y = static_cast<float>(row) * 20 - 600;
        // A turn of 4 makes the sides (14, 4) and (-4, 14), which are perpendicular and equally
        // long, so the shape stays a square.
        const float turn = i % 9 == 0 ? 4.0f : 0.0f;
        q.corners[0] = {x, y};
        q.corners[1] = {x + 14, y + turn};
        q.corners[2] = {x + 14 - turn, y + 14 + turn};
        q.corners[3] = {x - turn, y + 14};
        frame.Quad(q);
    }
    frame.Clip(std::nullopt);
    for (int i = 0; i < 40; ++i) {
        const std::string text = fmt::format("Burger {} coins {}", i, i * 37);
        frame.Text(
            TextCommand{text, 32, {-300, 600 - static_cast<float>(i) * 30}, {1, 1}, Color::Hex(0x2B1A12)});
    }
    return frame;
}

void BM_BatchFrame(benchmark::State& state) {
    const std::filesystem::path fonts = std::filesystem::path(BUNSTACK_BENCH_ASSETS_DIR) / "fonts";
    GlyphAtlas glyphs(fonts / "glyph_atlas.hex", std::make_unique<UnifontBank>(fonts / "unifont.hex"));
    Textures textures;
    QuadBatcher batcher(glyphs, textures);
    batcher.SetView(CanvasView(450, 800));
    // Recorded before the loop, so only the replay is timed.
    const FrameRecording frame = BusyFrame(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        frame.Replay(batcher);
        benchmark::DoNotOptimize(batcher.Vertices().data());
    }
    state.counters["quads"] = static_cast<double>(batcher.QuadCount());
    state.counters["batches"] = static_cast<double>(batcher.Batches().size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(batcher.QuadCount()));
}
BENCHMARK(BM_BatchFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
