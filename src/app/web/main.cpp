// The page's entry: reads the address, starts the game and hands it to the
// browser's frames, which own it from then on.
#include "app/page_options.hpp"
#include "app/web/web_game.hpp"
#include "engine/backend/web/web_page.hpp"

#include <chrono>
#include <emscripten/emscripten.h>
#include <exception>
#include <memory>

namespace {

void OnBrowserFrame(void* game) {
    if (static_cast<bunstack::WebGame*>(game)->BrowserFrame()) return;
    emscripten_cancel_main_loop();
    const std::unique_ptr<bunstack::WebGame> ended(static_cast<bunstack::WebGame*>(game));
}

}  // namespace

int main() {
    // The page's clock starts at navigation, the game's at the same moment.
    const auto pageStart = bunstack::WebGame::Clock::now() -
                           std::chrono::duration_cast<bunstack::WebGame::Clock::duration>(
                               std::chrono::duration<double, std::milli>(emscripten_get_now()));
    bunstack::PageParseResult parsed = bunstack::ParsePageQuery(engine::PageQuery());
    if (auto* error = std::get_if<bunstack::CommandLineError>(&parsed)) {
        engine::TellPageStopped(2, error->message);
        return 2;
    }
    std::unique_ptr<bunstack::WebGame> game;
    try {
        game = std::make_unique<bunstack::WebGame>(std::get<bunstack::PageOptions>(std::move(parsed)),
                                                   pageStart);
    } catch (const std::exception& e) {
        engine::TellPageStopped(1, std::string("bunstack: ") + e.what());
        return 1;
    }
    // The first frame at once; the rest when the browser draws
    // (requestAnimationFrame), which it does not while the tab is hidden.
    if (!game->BrowserFrame()) return 0;
    emscripten_set_main_loop_arg(OnBrowserFrame, game.release(), 0, false);
    return 0;
}
