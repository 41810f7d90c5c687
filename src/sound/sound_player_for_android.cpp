#include "sound/sound_player_for_android.hpp"

#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "platform/soundpool/sound_pool.hpp"
#include "sound/effect_file_request.hpp"

#include <stdexcept>

namespace bunstack {

SoundPlayerForAndroid::SoundPlayerForAndroid() = default;

SoundPlayerForAndroid::~SoundPlayerForAndroid() = default;

void SoundPlayerForAndroid::Start() {
    mapSoundIdToFileId.clear();
    engine::Audio& audio = GetWorld().GetServices().GetAudio();
    mPool = std::make_unique<platform::SoundPool>(audio, MAX_STREAMS);
    StartSequence(std::string(LOAD_SEQUENCE), crtLoadSoundFiles());
}

engine::Sequence SoundPlayerForAndroid::crtLoadSoundFiles() {
    engine::LogDebug("[RX] start crtLoadSoundFiles");
    engine::Audio& audio = GetWorld().GetServices().GetAudio();
    for (const EFFECT_ID id : ALL_EFFECT_IDS) {
        EffectFileRequest file(audio, id);
        co_await engine::Until{[&file] { return file.IsDone(); }};
        // Ends the whole sequence: the effects after this one stay unloaded.
        if (file.Failed()) throw std::runtime_error(file.FailureMessage(GetNode().Name()));
        // The request told which file exists; the pool plays the clip it decoded.
        if (const int fileId = mPool->Load(file.FileName())) mapSoundIdToFileId[id] = fileId;
    }
}

void SoundPlayerForAndroid::PlaySound(EFFECT_ID soundId, float volume) {
    const auto file = mapSoundIdToFileId.find(soundId);
    if (!mPool || file == mapSoundIdToFileId.end()) return;
    lastStreamID = mPool->Play(file->second, volume, volume, 1, 0, 1.0f);
}

void SoundPlayerForAndroid::Stop(EFFECT_ID /*soundId*/) {
    if (mPool) mPool->Stop(lastStreamID);
}

void SoundPlayerForAndroid::Pause(EFFECT_ID /*soundId*/) {
    if (mPool) mPool->Pause(lastStreamID);
}

void SoundPlayerForAndroid::Resume(EFFECT_ID /*soundId*/) {
    if (mPool) mPool->Resume(lastStreamID);
}

void SoundPlayerForAndroid::OnDestroy() {
    if (!mPool) return;
    // std::map walks the ids in ascending order.
    for (const auto& [id, fileId] : mapSoundIdToFileId) mPool->Unload(fileId);
    mapSoundIdToFileId.clear();
    mPool->Release();
}

}  // namespace bunstack
