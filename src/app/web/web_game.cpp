#include "app/web/web_game.hpp"

#include "app/app_paths.hpp"
#include "app/game_session.hpp"
#include "app/play_drivers.hpp"
#include "app/scene_registry.hpp"
#include "engine/backend/web/web_backend.hpp"
#include "engine/backend/web/web_event_source.hpp"
#include "engine/backend/web/web_link_opener.hpp"
#include "engine/backend/web/web_local_storage.hpp"
#include "engine/backend/web/web_page.hpp"
#include "engine/backend/web/web_render_backend.hpp"
#include "engine/log.hpp"
#include "engine/prefs_web_storage.hpp"
#include "engine/runtime.hpp"
#include "platform/gameservices/store_game_services_records.hpp"

#include <stdexcept>

namespace bunstack {

namespace {

namespace fs = std::filesystem;

// Where the page's packed files sit in its memory file system.
const fs::path kAssets = "/assets";
constexpr const char* kProfileStore = "bunstack.prefs";
constexpr const char* kRecordsStore = "bunstack.gameservices";
// A headless page runs fixed frames for this long in each of the browser's.
constexpr auto kHeadlessSlice = std::chrono::milliseconds(12);
// A picture the browser has not decoded by then is drawn when it is.
constexpr auto kPicturesPatience = std::chrono::seconds(2);

}  // namespace

WebGame::WebGame(PageOptions page, Clock::time_point pageStart)
    : mPage(std::move(page)), mPageStart(pageStart) {
    const Options& options = mPage.options;
    for (const std::string& name : mPage.ignored)
        engine::LogWarning("the page's address names '{}', which the game does not know; it is ignored",
                           name);
    if (auto checked = CheckAssets(kAssets); std::holds_alternative<std::string>(checked))
        throw std::runtime_error(std::get<std::string>(checked));

    auto storage = std::make_shared<engine::WebLocalStorage>();
    GameDevice device;
    device.openPrefs = [storage] {
        return std::make_unique<engine::WebStoragePrefs>(storage, kProfileStore);
    };
    device.makeBackend = [&options] {
        engine::WebOptions web;
        web.fontPath = FontPath(kAssets);
        web.silent = options.headless;
        return engine::MakeWebBackend(web);
    };
    device.platform.assetsDir = kAssets;
    device.platform.linkOpener = std::make_shared<engine::WebLinkOpener>();
    // The browser's language picks the first run's language, as a phone's does.
    device.platform.systemLanguage = engine::Platform::LanguageFromLocale(engine::PageLanguage());

    const RecordsOpener openRecords = [storage] {
        return std::make_unique<platform::StoreGameServicesRecords>(
            std::make_unique<engine::WebStoragePrefs>(storage, kRecordsStore));
    };
    mSession = std::make_unique<GameSession>(
        std::move(device), options,
        [openRecords](engine::SceneCatalog& catalog, const Options& runOptions) {
            RegisterScenesWithRecords(catalog, runOptions, openRecords);
        },
        pageStart);
    mEvents = &dynamic_cast<engine::WebEventSource&>(mSession->Runtime().GetEventSource());
    mRender = &dynamic_cast<engine::WebRenderBackend&>(mSession->Runtime().RawRenderBackend());
}

WebGame::~WebGame() = default;

bool WebGame::GameFrame(float dt, bool shown) {
    mEvents->SetFrameShown(shown);
    const bool running = mSession->Loop().Frame(dt);
    if (shown && !mFirstFrameTold) {
        engine::TellPageFirstFrame(
            std::chrono::duration<double, std::milli>(Clock::now() - mPageStart).count());
        mFirstFrameTold = true;
    }
    if (!mLobbyTold) {
        if (const auto ms = mSession->Drivers().Tally().FirstLobbyMillis()) {
            engine::TellPageLobbyShown(*ms);
            mLobbyTold = true;
        }
    }
    return running;
}

bool WebGame::BrowserFrame() {
    const auto now = Clock::now();
    // The browser decodes the pictures as the page starts; the first frame
    // waits for them (a few milliseconds), so none is drawn without them.
    if (!mPicturesReady) {
        if (!mPicturesSince) mPicturesSince = now;
        mPicturesReady = mRender->PicturesReady() || now - *mPicturesSince > kPicturesPatience;
        if (!mPicturesReady) return true;
    }
    bool running = true;
    if (mPage.options.headless) {
        // Frames nobody sees until the slice is spent, then one that is
        // drawn; so is the last frame a frame limit asks for.
        const auto until = now + kHeadlessSlice;
        while (running) {
            const bool last = Clock::now() >= until;
            const bool limit =
                mPage.options.frames && mSession->Loop().Stats().Frames() + 1 >= *mPage.options.frames;
            running = GameFrame(AppLoop::kHeadlessFrameSeconds, last || limit);
            if (last) break;
        }
    } else {
        // Real time; the world clamps a stall (a tab that was hidden) to its longest frame.
        const float dt =
            mLast ? std::chrono::duration<float>(now - *mLast).count() : AppLoop::kHeadlessFrameSeconds;
        mLast = now;
        running = GameFrame(dt, true);
    }
    if (!running) End();
    return running;
}

void WebGame::End() {
    const int status = mSession->Loop().Finish();
    if (mPage.report) engine::SendReportToPage(mSession->Loop().Report().Json().dump());
    if (auto failure = mSession->BuildFailure()) {
        engine::TellPageStopped(1, "bunstack: " + *failure);
        return;
    }
    engine::TellPageStopped(status,
                            status == 0 ? "Bunstack has closed." : "bunstack: the run did not end well");
}

}  // namespace bunstack
