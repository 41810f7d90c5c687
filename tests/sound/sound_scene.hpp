#pragma once

#include "core/instance_registry.hpp"
#include "engine/backend/null/null_audio_backend.hpp"
#include "engine/scene.hpp"
#include "engine/services/temp_dir.hpp"
#include "sound/sound_manager.hpp"
#include "sound/sound_manager_object.hpp"
#include "sound/sound_player_for_android.hpp"
#include "support/harness.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bunstack::test {

// A boot scene holding only the sound manager's object, over a streaming
// folder with just the files a test names (or the game's own sounds).
class SoundScene {
public:
    static constexpr const char* BOOT = "Boot";
    static constexpr const char* OTHER = "Other";
    // After Boot the engine decodes one file a frame, so the four effects
    // (all .wav) are in the pool this many frames later.
    static constexpr int FRAMES_TO_LOAD_EFFECTS = 4;

    // The game's generated sounds.
    SoundScene() { Make(Harness::DefaultAssetsDir()); }
    using Files = std::vector<std::string>;
    // Only these files, each a few bytes (the null backend decodes nothing).
    explicit SoundScene(const Files& streamingFiles) {
        std::filesystem::create_directories(mDir.Path() / "streaming");
        for (const std::string& file : streamingFiles)
            bunstack_test::WriteBytes(mDir / ("streaming/" + file), "x");
        Make(mDir.Path());
    }
    ~SoundScene() { InstanceRegistry::ResetAll(); }
    SoundScene(const SoundScene&) = delete;
    SoundScene& operator=(const SoundScene&) = delete;

    std::filesystem::path StreamingDir() const { return mAssets / "streaming"; }

    // Runs the first frame: the manager has started and asked for its first file.
    void Boot() { mHarness->Boot(BOOT); }
    // Boots and lets the effects load.
    void BootLoaded() {
        Boot();
        StepFrames(FRAMES_TO_LOAD_EFFECTS);
    }
    void StepFrames(int frames = 1) { mHarness->StepFrames(frames); }

    Harness& H() const { return *mHarness; }
    engine::Prefs& Prefs() const { return mHarness->Prefs(); }
    engine::NullAudioBackend& Backend() const {
        return dynamic_cast<engine::NullAudioBackend&>(mHarness->Runtime().GetAudioBackend());
    }
    SoundManager& Manager() const {
        auto* manager = mHarness->Find<SoundManager>();
        if (!manager) throw std::runtime_error("no SoundManager in the loaded scenes");
        return *manager;
    }
    SoundPlayerForAndroid& AndroidPlayer() const {
        auto* player = dynamic_cast<SoundPlayerForAndroid*>(Manager().soundPlayer());
        if (!player) throw std::runtime_error("the SoundManager has no Android player");
        return *player;
    }
    // The volume a playing voice was given; -1 when it does not play.
    float VoiceVolume(engine::VoiceId voice) const {
        const auto state = Backend().Voice(voice);
        return state ? state->volume : -1.0f;
    }

private:
    void Make(const std::filesystem::path& assets) {
        mAssets = assets;
        Harness::Settings settings;
        settings.assetsDir = assets;
        mHarness = std::make_unique<Harness>(
            [](engine::SceneCatalog& catalog) {
                catalog.Register(BOOT, [](engine::Scene& scene) { SoundManagerObject::Add(scene.Root()); });
                catalog.Register(OTHER, [](engine::Scene& scene) { scene.Root().AddChild("Screen"); });
            },
            settings);
    }

    bunstack_test::TempDir mDir;
    std::filesystem::path mAssets;
    std::unique_ptr<Harness> mHarness;
};

}  // namespace bunstack::test
