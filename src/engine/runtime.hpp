#pragma once

#include "engine/backend/backend.hpp"
#include "engine/localization_language.hpp"
#include "engine/prefs_retry.hpp"
#include "engine/services.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

class World;
class Platform;
class Prefs;
class Random;
class Input;
class Audio;
class Localization;
class RenderSystem;
class Atlases;

// What a program hands the runtime. The backend, prefs, randomness and
// platform are chosen by the caller (the game on SDL, tests on doubles).
struct RuntimeSetup {
    Backend backend;
    std::unique_ptr<Prefs> prefs;
    std::unique_ptr<Random> random;
    std::unique_ptr<Platform> platform;
    // Holds atlases/, text/localization.csv and streaming/; whatever is
    // missing is simply not loaded. Empty: nothing is loaded.
    std::filesystem::path assetsDir;
    // Empty: the platform's system language when the table has it, else English.
    std::optional<Language> language;
};

// The one place that composes the engine: owns the backend and every service,
// wires them into Services and the World, and runs frames.
class Runtime {
public:
    struct FrameTimes {
        double updateMicros = 0.0;  // events, audio and the world's tick, without drawing
        double renderMicros = 0.0;  // the render step: draw calls and present
    };

    // Throws std::runtime_error naming the file when a present atlas index
    // or the text table is broken.
    explicit Runtime(RuntimeSetup setup);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // One frame: OS events into the input queue, audio loading, then the
    // world's tick (input dispatch, updates, sequences, render, end of frame),
    // and another try at preferences the disk refused. While the window is
    // hidden or minimised the world still ticks but its frame is not drawn.
    // Returns false once the window was closed or the game asked to quit.
    bool Frame(float dtSeconds);
    FrameTimes LastFrameTimes() const { return mLastTimes; }
    // Whether the last frame was drawn (the window could be seen).
    bool LastFrameDrawn() const { return mLastDrawn; }
    // Rests until an OS event arrives or the timeout passes.
    void WaitForEvent(std::chrono::milliseconds timeout) { mBackend.events->WaitForEvent(timeout); }

    World& GetWorld() { return *mWorld; }
    Services& GetServices() { return mServices; }
    Input& GetInput() { return *mInput; }
    Prefs& GetPrefs() { return *mPrefs; }
    Random& GetRandom() { return *mRandom; }
    Platform& GetPlatform() { return *mPlatform; }
    Audio& GetAudio() { return *mAudio; }
    Localization& GetLocalization() { return *mLocalization; }
    Atlases& GetAtlases() { return *mAtlases; }
    RenderSystem& GetRenderSystem() { return *mRenderSystem; }
    // The backend as the world sees it (drawing is timed through it).
    RenderBackend& GetRenderBackend();
    // The backend's own objects, for doubles that tests inspect.
    RenderBackend& RawRenderBackend() { return *mBackend.render; }
    AudioBackend& GetAudioBackend() { return *mBackend.audio; }
    EventSource& GetEventSource() { return *mBackend.events; }

private:
    class TimedRender;

    Backend mBackend;
    std::unique_ptr<TimedRender> mTimedRender;
    std::unique_ptr<Prefs> mPrefs;
    std::unique_ptr<Random> mRandom;
    std::unique_ptr<Platform> mPlatform;
    std::unique_ptr<Input> mInput;
    std::unique_ptr<Audio> mAudio;
    std::unique_ptr<Localization> mLocalization;
    std::unique_ptr<Atlases> mAtlases;
    std::unique_ptr<RenderSystem> mRenderSystem;
    Services mServices;
    std::unique_ptr<World> mWorld;  // last: it goes first, while its services still exist
    FrameTimes mLastTimes;
    bool mLastDrawn = true;
    PrefsRetry mPrefsRetry;
    bool mTextInput = false;
};

}  // namespace engine
