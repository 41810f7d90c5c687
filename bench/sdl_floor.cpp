// The floor of the window figures: a bare SDL2 program that opens a window
// like the game's, and only clears and presents it at 60 Hz. What it costs
// (CPU, memory, the X server's share) is what any SDL2 game pays for a window
// on this machine; scripts/bench measures the game beside it.
//
//   sdl_floor [SECONDS] [WIDTHxHEIGHT]      (default: 30 450x800)
//
// It honours the same SDL hints the game does from the environment
// (SDL_RENDER_DRIVER, SDL_FRAMEBUFFER_ACCELERATION) and prints one line of
// JSON: {"frames": N, "seconds": S, "frames_per_second": F}.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

int Fail(const char* what) {
    std::fprintf(stderr, "sdl_floor: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    int width = 450;
    int height = 800;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "sdl_floor: expected WIDTHxHEIGHT, got %s\n", argv[2]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL_Init");
    SDL_Window* window = SDL_CreateWindow("sdl_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE);
    if (!window) return Fail("SDL_CreateWindow");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return Fail("SDL_CreateRenderer");

    // Vsync may not hold (no display, software drawing): a deadline every
    // 1/60 s keeps the floor at 60 Hz either way.
    constexpr auto kPeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
    const auto start = Clock::now();
    const auto end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto deadline = start;
    long frames = 0;
    bool open = true;
    while (open && Clock::now() < end) {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            if (e.type == SDL_QUIT) open = false;
        }
        SDL_SetRenderDrawColor(renderer, 0xFF, 0xF1, 0xD6, 0xFF);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        ++frames;
        deadline += kPeriod;
        const auto now = Clock::now();
        if (deadline > now) {
            std::this_thread::sleep_until(deadline);
        } else {
            deadline = now;
        }
    }
    const double ran = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("{\"frames\": %ld, \"seconds\": %.3f, \"frames_per_second\": %.1f}\n", frames, ran,
                ran > 0.0 ? static_cast<double>(frames) / ran : 0.0);

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
