/*
 * Plays effects through a bridge object that Awake makes with the factory given to the
 * constructor. Until Awake has succeeded, and again after OnDestroy, there is no bridge and the
 * calls return without effect.
 */
#include "sound/bypass_audio_manager.hpp"

#include "engine/log.hpp"

#include <stdexcept>
#include <utility>

namespace bunstack {

BypassAudioManager::BypassAudioManager(CreateInstance create) : createInstance(std::move(create)) {}

BypassAudioManager::~BypassAudioManager() = default;

void BypassAudioManager::Awake() {
    // An empty std::function counts as false, so a component built with the default argument ends
    // here with the error.
    if (!createInstance) {
        engine::LogError("BypassAudioManager only works on Android");
        throw std::runtime_error("This is not Android");
    }
    audioBypassInstance = createInstance();
}

void BypassAudioManager::OnDestroy() {
    if (!audioBypassInstance) return;
    engine::LogDebug("Shutting down SoundPool");
    // The bridge gets its own shutdown call before the object is released; the reset makes a
    // second OnDestroy harmless.
    audioBypassInstance->Destroy();
    audioBypassInstance.reset();
}

int BypassAudioManager::RegisterSoundFile(std::string_view soundFile) {
    if (!audioBypassInstance) return -1;
    const int id = audioBypassInstance->Register(soundFile);
    engine::LogDebug("Registered {} as ID {}", soundFile, id);
    return id;
}

// Does nothing, as the AudioBypass interface has no call to release a single sound.
void BypassAudioManager::UnregisterSound(int /*soundId*/) {}

void BypassAudioManager::PlaySound(int soundId, float leftVolume, float rightVolume, int priority, int loop,
                                   float rate) {
    if (!audioBypassInstance) return;
    if (audioBypassInstance->Play(soundId, leftVolume, rightVolume, priority, loop, rate) == -1)
        engine::LogError("PlaySound id={} failed", soundId);
}

}  // namespace bunstack
