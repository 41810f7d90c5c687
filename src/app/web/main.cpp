// The page's entry: reads the address, starts the game and hands it to the
// browser's frames.
#include "app/page_options.hpp"
#include "app/web/web_game.hpp"
#include "engine/backend/web/web_main_loop.hpp"
#include "engine/backend/web/web_page.hpp"

#include <chrono>
#include <exception>
#include <memory>
#include <string>

int main() {
    using Clock = bunstack::WebGame::Clock;
    // The page's clock starts at navigation; so does the game's count.
    const auto pageStart =
        Clock::now() - std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double, std::milli>(engine::PageMilliseconds()));
    bunstack::PageParseResult parsed = bunstack::ParsePageQuery(engine::PageQuery());
    if (auto* error = std::get_if<bunstack::CommandLineError>(&parsed)) {
        engine::TellPageStopped(2, error->message);
        return 2;
    }
    std::shared_ptr<bunstack::WebGame> game;
    try {
        game = std::make_shared<bunstack::WebGame>(std::get<bunstack::PageOptions>(std::move(parsed)),
                                                   pageStart);
    } catch (const std::exception& e) {
        engine::TellPageStopped(1, std::string("bunstack: ") + e.what());
        return 1;
    }
    engine::RunBrowserFrames([game] { return game->BrowserFrame(); });
    return 0;
}
