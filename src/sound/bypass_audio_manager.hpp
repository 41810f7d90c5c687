#pragma once

#include "engine/component.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace bunstack {

// An alternative effect path on Android, through the Java class
// com.Vantorell.PorchHollow.AudioBypass. No game flow uses it; it acts only
// when a scene places it on an object. This build has no Android runtime, so
// unless it is handed a way to make the bridge object it takes the other
// systems' path: when created it logs "BypassAudioManager only works on
// Android" and stops with the error "This is not Android".
class BypassAudioManager : public engine::Component {
public:
    static constexpr std::string_view ANDROID_CLASS = "com.Vantorell.PorchHollow.AudioBypass";

    // The Java bridge object ("register", "play", "destroy").
    class AudioBypass {
    public:
        virtual ~AudioBypass() = default;
        virtual int Register(std::string_view soundFile) = 0;
        // -1 when the sound could not be played.
        virtual int Play(int soundId, float leftVolume, float rightVolume, int priority, int loop,
                         float rate) = 0;
        virtual void Destroy() = 0;
    };

    // Stands for the static "createInstance" of ANDROID_CLASS, called with
    // the current activity.
    using CreateInstance = std::function<std::unique_ptr<AudioBypass>()>;

    explicit BypassAudioManager(CreateInstance createInstance = {});
    ~BypassAudioManager() override;

    // -1 without a bridge object.
    int RegisterSoundFile(std::string_view soundFile);
    void UnregisterSound(int soundId);
    // Does nothing without a bridge object.
    void PlaySound(int soundId, float leftVolume, float rightVolume, int priority, int loop, float rate);

    bool HasBridge() const { return audioBypassInstance != nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    CreateInstance createInstance;
    std::unique_ptr<AudioBypass> audioBypassInstance;
};

}  // namespace bunstack
