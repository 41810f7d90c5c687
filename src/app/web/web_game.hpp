#pragma once

#include "app/app_loop.hpp"
#include "app/page_options.hpp"

#include <memory>
#include <optional>

namespace engine {
class WebEventSource;
class WebRenderBackend;
}  // namespace engine

namespace bunstack {

class GameSession;

// The game in a page: the session on the browser's backend, its profile and
// its game-services records in the page's local storage, driven by the
// browser's frames. A frame of the browser is one frame of the game in real
// time; with headless=1 it is as many fixed 1/60 s frames as fit in a few
// milliseconds, of which only the last is drawn, so the run repeats under
// its seed like a headless desktop run, as fast as the page allows.
class WebGame {
public:
    using Clock = AppLoop::Clock;

    // pageStart: when the page began to load. Throws std::runtime_error
    // naming what the page lacks (assets, WebGL) or could not read.
    WebGame(PageOptions page, Clock::time_point pageStart);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One frame of the browser's; false once the run is over, when the page
    // has been told how it ended (and given the report, with report=1).
    bool BrowserFrame();

private:
    bool GameFrame(float dt, bool shown);
    void End();

    PageOptions mPage;
    Clock::time_point mPageStart;
    std::unique_ptr<GameSession> mSession;
    engine::WebEventSource* mEvents = nullptr;  // the runtime's
    engine::WebRenderBackend* mRender = nullptr;
    std::optional<Clock::time_point> mPicturesSince;
    bool mPicturesReady = false;
    std::optional<Clock::time_point> mLast;
    bool mFirstFrameTold = false;
    bool mLobbyTold = false;
};

}  // namespace bunstack
