#pragma once

#include "engine/input.hpp"
#include "engine/localization_language.hpp"
#include "engine/math.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class MemoryPrefsSink;
class NullRenderBackend;
class Platform;
class Prefs;
class ScriptedRandom;
}  // namespace engine

namespace bunstack::test {

// Boots scenes on the null backend the way the game runs them, with a
// memory preference store, scripted randomness, a platform that only records
// links, and fixed 1/60 s frames:
//
//   Harness h(bunstack::RegisterScenes);
//   h.Boot();                      // scene 0, first frame run
//   h.Tap("Main/Menu/PlayButton"); // press and release at the widget's centre
//   h.StepSeconds(1.5f);
//   EXPECT_TRUE(h.Find<Scene_Play>());
class Harness {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    using SceneRegistration = std::function<void(engine::SceneCatalog&)>;

    struct Settings {
        // Atlases and text table come from here; empty loads nothing.
        std::filesystem::path assetsDir = DefaultAssetsDir();
        engine::Language language = engine::Language::English;
    };

    // BUNSTACK_ASSETS when set (ctest sets it), else the build's assets folder.
    static std::filesystem::path DefaultAssetsDir();

    explicit Harness(const SceneRegistration& registerScenes);
    Harness(const SceneRegistration& registerScenes, Settings settings);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Loads the scene and runs one frame, so it is built and started.
    void Boot(int buildIndex = 0);
    void Boot(std::string_view sceneName);

    void StepFrames(int frames = 1);
    // Whole frames covering the seconds (rounded up).
    void StepSeconds(float seconds);

    // Pointer gestures at the centre of the node's widget (its position when
    // it has none). Each event is dispatched in a frame of its own. Throws
    // std::runtime_error naming the path when no such node exists.
    void Tap(std::string_view path);
    void Press(std::string_view path);
    void Release(std::string_view path);
    // Press, move by delta over `frames` frames, release.
    void Drag(std::string_view path, engine::Vec2 delta, int frames = 10);
    void TapAt(engine::Vec2 canvasPoint);
    void BackKey();

    // Throws std::runtime_error naming the path when missing.
    engine::Node& Node(std::string_view path) const;
    bool Exists(std::string_view path) const { return World().FindNode(path) != nullptr; }
    engine::Vec2 CentreOf(std::string_view path) const;

    template <typename T>
    T* Find(bool includeInactive = false) const {
        return World().FindFirst<T>(includeInactive);
    }

    engine::World& World() const { return mRuntime->GetWorld(); }
    engine::Runtime& Runtime() const { return *mRuntime; }
    engine::Prefs& Prefs() const { return mRuntime->GetPrefs(); }
    // What the preferences have on "disk"; it can be told to refuse writes.
    engine::MemoryPrefsSink& Disk() const { return *mDisk; }
    engine::ScriptedRandom& Random() const { return *mRandom; }
    engine::Platform& Platform() const { return mRuntime->GetPlatform(); }
    engine::Input& Input() const { return mRuntime->GetInput(); }
    // What the last frame drew.
    engine::NullRenderBackend& Drawn() const;

private:
    void Pointer(engine::PointerPhase phase, engine::Vec2 at);

    std::unique_ptr<engine::Runtime> mRuntime;
    engine::ScriptedRandom* mRandom = nullptr;  // owned by the runtime
    engine::MemoryPrefsSink* mDisk = nullptr;   // owned by the runtime's prefs
};

}  // namespace bunstack::test
