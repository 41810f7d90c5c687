#pragma once

#include "engine/sequence.hpp"
#include "sound/effect_id.hpp"
#include "sound/sound_player.hpp"

#include <map>
#include <memory>
#include <string_view>

namespace platform {
class SoundPool;
}

namespace bunstack {

// Plays effects through the native sound pool. When it starts it makes a pool
// of 16 streams and loads the effect files one after another across frames
// (crtLoadSoundFiles); an effect is playable once its file is in the pool.
// A play of an effect that has no file id yet (still loading, or its load
// failed) plays nothing and leaves lastStreamID as it was.
class SoundPlayerForAndroid : public SoundPlayer {
public:
    static constexpr int MAX_STREAMS = 16;
    static constexpr std::string_view LOAD_SEQUENCE = "crtLoadSoundFiles";

    SoundPlayerForAndroid();
    ~SoundPlayerForAndroid() override;

    void PlaySound(EFFECT_ID soundId, float volume) override;
    // These act on the most recent play's stream, whatever the id.
    void Stop(EFFECT_ID soundId) override;
    void Pause(EFFECT_ID soundId) override;
    void Resume(EFFECT_ID soundId) override;

    // The pool's file id of each loaded effect.
    const std::map<EFFECT_ID, int>& FileIds() const { return mapSoundIdToFileId; }
    int LastStreamID() const { return lastStreamID; }
    // Null before Start.
    const platform::SoundPool* Pool() const { return mPool.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence crtLoadSoundFiles();

    std::map<EFFECT_ID, int> mapSoundIdToFileId;
    int lastStreamID = 0;
    std::unique_ptr<platform::SoundPool> mPool;
};

}  // namespace bunstack
