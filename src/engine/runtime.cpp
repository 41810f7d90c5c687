/*
 * Builds the engine's services from a backend and platform, then runs them one frame at a time.
 * The constructor checks the setup, loads texts and atlases, and hands pointers to all services to
 * the world. Frame polls events, updates audio, ticks the world, and then passes on what the tick
 * changed. Drawing goes through a timing wrapper, which lets Frame split its duration into render
 * and update time and switch drawing off while the window is not visible.
 */
#include "engine/runtime.hpp"

#include "engine/audio.hpp"
#include "engine/input.hpp"
#include "engine/localization.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/render/atlases.hpp"
#include "engine/render/render_system.hpp"
#include "engine/world.hpp"

#include <chrono>
#include <stdexcept>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// The clock is steady, so a change of the system time cannot make a duration jump or turn
// negative.
double MicrosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

}  // namespace

// Passes every call to the real backend and times the frame's drawing, from
// BeginFrame to the end of EndFrame, so the render step can be told apart
// from the rest of the tick. With drawing off (nobody can see the window) the
// frame's drawing calls stop here, so nothing is painted or presented.
class Runtime::TimedRender final : public RenderBackend {
public:
    explicit TimedRender(RenderBackend& inner) : mInner(inner) {}

    void ResetTiming() { mMicros = 0.0; }
    double Micros() const { return mMicros; }
    // Set this between frames only. Switching it between BeginFrame and EndFrame would leave the
    // inner backend with one call but not the other.
    void SetDrawing(bool on) { mDrawing = on; }

    // Loading, measuring and screenshots are passed on even with drawing off, because layout and
    // asset loading need their answers whether or not anything is painted.
    TextureId LoadTexture(const std::filesystem::path& png) override { return mInner.LoadTexture(png); }
    TextureId WhiteTexture() override { return mInner.WhiteTexture(); }
    PixelSize TextureSize(TextureId texture) const override { return mInner.TextureSize(texture); }
    void BeginFrame(Color clear) override {
        if (!mDrawing) return;
        mStart = Clock::now();
        mInner.BeginFrame(clear);
    }
    void SetClip(std::optional<Rect> canvasRect) override {
        if (mDrawing) mInner.SetClip(canvasRect);
    }
    void DrawQuad(const QuadCommand& quad) override {
        if (mDrawing) mInner.DrawQuad(quad);
    }
    Vec2 MeasureText(std::string_view utf8, int fontSize) override {
        return mInner.MeasureText(utf8, fontSize);
    }
    void DrawText(const TextCommand& text) override {
        if (mDrawing) mInner.DrawText(text);
    }
    void EndFrame() override {
        if (!mDrawing) return;
        mInner.EndFrame();
        // Adds up rather than overwrites, so several frames drawn since ResetTiming are all
        // counted. With drawing off it stays at 0.
        mMicros += MicrosSince(mStart);
    }
    bool SaveScreenshot(const std::filesystem::path& png) override { return mInner.SaveScreenshot(png); }

private:
    RenderBackend& mInner;
    Clock::time_point mStart;
    double mMicros = 0.0;
    bool mDrawing = true;
};

namespace {

// A damaged asset file costs what it holds, not the game: say what could not
// be read and what that means, then go on.
template <typename Load>
void LoadOrWarn(std::string_view consequence, Load&& load) {
    // Only std::exception is caught; whatever the loader had stored before it threw is left as it
    // is.
    try {
        load();
    } catch (const std::exception& e) {
        LogWarning("{}; {}", e.what(), consequence);
    }
}

}  // namespace

Runtime::Runtime(RuntimeSetup setup)
    : mBackend(std::move(setup.backend)),
      mPrefs(std::move(setup.prefs)),
      mRandom(std::move(setup.random)),
      mPlatform(std::move(setup.platform)) {
    // These checks come before the first dereference below, so a missing part ends in a clear
    // exception instead of a null access.
    if (!mBackend.render || !mBackend.audio || !mBackend.events)
        throw std::invalid_argument("Runtime: incomplete backend");
    if (!mPrefs || !mRandom || !mPlatform)
        throw std::invalid_argument("Runtime: prefs, random and platform are required");

    namespace fs = std::filesystem;
    const fs::path& assets = setup.assetsDir;
    // The atlases and the render system are both given this wrapper, not the real backend; drawing
    // sent around it would be neither timed nor switched off.
    mTimedRender = std::make_unique<TimedRender>(*mBackend.render);
    mInput = std::make_unique<Input>();
    // The platform's own directory wins; the one under the assets is used when the platform names
    // none.
    const fs::path streaming =
        mPlatform->StreamingAssetsDir().empty() ? assets / "streaming" : mPlatform->StreamingAssetsDir();
    mAudio = std::make_unique<Audio>(*mBackend.audio, streaming);

    mLocalization = std::make_unique<Localization>();
    // An empty assets path would turn this into a path relative to the working directory, so it is
    // ruled out first. A missing table is skipped without a warning; one that fails to load gives
    // one.
    if (const fs::path table = assets / "text" / "localization.csv"; !assets.empty() && fs::exists(table))
        LoadOrWarn("texts show their keys", [&] { mLocalization->LoadFile(table); });
    // The setup's choice comes first, then the platform's language if its name is known, and
    // English otherwise.
    Language language = Language::English;
    if (setup.language) {
        language = *setup.language;
    } else if (auto system = LanguageFromName(mPlatform->SystemLanguage())) {
        language = *system;
    }
    mLocalization->SetLanguage(language);

    mAtlases = std::make_unique<Atlases>(mTimedRender.get());
    if (const fs::path dir = assets / "atlases"; !assets.empty() && fs::is_directory(dir)) {
        for (const fs::path& index : Atlases::ListIndexes(dir))
            LoadOrWarn("its pictures are not drawn", [&] { mAtlases->LoadIndex(index); });
    }
    mRenderSystem = std::make_unique<RenderSystem>(*mTimedRender);

    // The world is built from this struct, so every pointer has to be set before the line that
    // creates it.
    mServices.prefs = mPrefs.get();
    mServices.audio = mAudio.get();
    mServices.localization = mLocalization.get();
    mServices.platform = mPlatform.get();
    mServices.random = mRandom.get();
    mServices.input = mInput.get();
    mServices.renderer = mRenderSystem.get();
    mServices.atlases = mAtlases.get();
    mWorld = std::make_unique<World>(mServices);
}

Runtime::~Runtime() {
    // Scenes may still talk to services while they are torn down.
    mWorld.reset();
}

RenderBackend& Runtime::GetRenderBackend() {
    return *mTimedRender;
}

bool Runtime::Frame(float dtSeconds) {
    const auto start = Clock::now();
    // Clears the last frame's drawing time, which would otherwise be counted again in this one.
    mTimedRender->ResetTiming();

    // Polling comes before the tick, so the world sees this frame's input and not the previous
    // one's.
    const bool open = mBackend.events->Poll(*mInput);
    mLastDrawn = mBackend.events->WindowVisible();
    // Decided before the tick, so the whole tick sees one setting. A hidden window still gets its
    // updates, only without painting.
    mTimedRender->SetDrawing(mLastDrawn);
    mAudio->Update();
    mWorld->Tick(dtSeconds);
    mPrefsRetry.Frame(*mPrefs, dtSeconds);
    // Compared after the tick, so a text field that gains focus during it takes effect in the same
    // frame. The backend is told only when the wish changes.
    if (mInput->WantsTextInput() != mTextInput) {
        mTextInput = mInput->WantsTextInput();
        mBackend.events->SetTextInputActive(mTextInput);
    }

    const double total = MicrosSince(start);
    mLastTimes.renderMicros = mTimedRender->Micros();
    // Everything outside drawing counts as update, including polling and audio: 5000 in total with
    // 3000 of drawing leaves 2000.
    mLastTimes.updateMicros = total - mLastTimes.renderMicros;
    // Quitting is read last, so a request made during the tick ends the loop at once. False comes
    // after a complete frame, not instead of one.
    return open && !mPlatform->QuitRequested();
}

}  // namespace engine
