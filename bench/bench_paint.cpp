// Cost of painting the canvas in memory: the quad kinds a frame is made of.
#include "engine/backend/sdl/pixel_painter.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using namespace engine;

constexpr int kW = 720;
constexpr int kH = 1280;

struct Canvas {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(kW) * kH);
    PixelPainter painter{PixelBlock{pixels.data(), kW, kH, kW}};
};

// A 16x16 tile: an opaque body, a clear border and a soft edge.
struct Tile {
    std::vector<std::uint32_t> texels = std::vector<std::uint32_t>(256);
    TexelBlock block{texels.data(), 16, 16, 16};
    Tile() {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool edge = x == 0 || y == 0 || x == 15 || y == 15;
                const bool soft = x == 1 || y == 1 || x == 14 || y == 14;
                texels[static_cast<std::size_t>(y * 16 + x)] = edge ? 0u : soft ? 0x80E7A04Au : 0xFFB8642Au;
            }
    }
};

void BM_FillCanvas(benchmark::State& state) {
    Canvas canvas;
    const Tint tint{255, 241, 214, static_cast<std::uint32_t>(state.range(0))};
    for (auto _ : state) {
        canvas.painter.Fill(Rect{0, 0, kW, kH}, tint);
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(BM_FillCanvas)->Arg(255)->Arg(128);

// The board: 16x16 tiles shown at 88 units, plain or tinted.
void BM_BlitTiles(benchmark::State& state) {
    Canvas canvas;
    Tile tile;
    const bool tinted = state.range(0) != 0;
    const Tint tint = tinted ? Tint{200, 200, 255, 200} : Tint{};
    const int src[4] = {0, 0, 16, 16};
    for (auto _ : state) {
        for (int i = 0; i < 64; ++i) {
            const Rect dst{static_cast<float>(i % 8) * 90, static_cast<float>(i / 8) * 90 + 400, 88, 88};
            canvas.painter.Blit(tile.block, src, dst, i % 2 == 0, false, tint);
        }
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * 64 * 88 * 88);
}
BENCHMARK(BM_BlitTiles)->Arg(0)->Arg(1);

// A turned sprite (a falling burger): the general parallelogram path, plain
// or tinted. Items are the pixels it covers, to set beside a blit's.
void BM_MapTurned(benchmark::State& state) {
    Canvas canvas;
    Tile tile;
    const bool tinted = state.range(0) != 0;
    const Tint tint = tinted ? Tint{200, 200, 255, 200} : Tint{};
    const Vec2 corners[4] = {{300, 700}, {420, 640}, {480, 760}, {360, 820}};
    constexpr int kCovered = 120 * 120 + 60 * 60;  // the parallelogram's area
    for (auto _ : state) {
        canvas.painter.Map(tile.block, Rect{0.5f, 0.5f, 15, 15}, corners, false, false, tint);
        benchmark::DoNotOptimize(canvas.pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * kCovered);
}
BENCHMARK(BM_MapTurned)->Arg(0)->Arg(1);

}  // namespace
