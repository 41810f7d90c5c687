#pragma once

#include "core/singleton.hpp"
#include "engine/audio_clip_request.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "sound/effect_id.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class Prefs;
}  // namespace engine

namespace bunstack {

class MusicSource;
class SoundClipLoader;
class SoundPlayer;

// The one way the game makes sound: effects by id through the platform's
// effect player, and looping music tracks on the manager's own object. Both
// channels have a switch and a volume, kept in the preference store ("BGM",
// "Effect": 1 on, -1 off; "BGM_VOLUME", "EFFECT_VOLUME": -1 unset).
//
// It lives once, in the boot scene, and survives every scene change. It never
// registers itself: instance() finds it among the loaded objects.
class SoundManager : public engine::Component, public Singleton<SoundManager> {
public:
    using EFFECT_ID = bunstack::EFFECT_ID;
    static constexpr int EFFECT_ID_COUNT = bunstack::EFFECT_ID_COUNT;
    static constexpr float DEFAULT_VOLUME = 0.5f;
    // The game's music loop in the streaming-assets folder.
    static constexpr std::string_view MUSIC_FILE = "BGM.wav";

    SoundManager();
    ~SoundManager() override;

    // Set in the scene: the sources and the clip loader a source-ring player
    // (iOS, desktop) would be built from. The Android player needs neither.
    std::vector<std::unique_ptr<engine::AudioSource>> _effectAudioSources;
    engine::Ref<SoundClipLoader> _soundClipLoader;

    // Effects: nothing happens while effects are off. Stop, Pause and Resume
    // reach the player's most recent sound.
    void Play(EFFECT_ID id);
    void Stop(EFFECT_ID id);
    void Pause(EFFECT_ID id);
    void Resume(EFFECT_ID id);

    // Music. A track plays at bgmVolume times its own factor. The request
    // form starts the track (when music is on) as soon as its clip arrives.
    // Streamed tracks (Audio::LoadMusicAsync) share the mixer's one music
    // stream: of those, the last one started is heard.
    // Both return the track's index; indexes shift down when an earlier
    // track is destroyed. A bad index throws std::out_of_range.
    int CreatBgm(engine::ClipId clip, float volume);
    int CreatBgm(engine::ClipRequest clip, float volume);
    void DestroyBgm(int sourceIndex);
    // Whatever the switches say.
    void PlayBgm(int sourceIndex);
    void StopBgm(int sourceIndex);

    // Setters write the store at once. A volume of 0 or less silences the
    // music; a volume outside 0..1 is stored as it is.
    float bgmVolume() const { return mBgmVolume; }
    void SetBgmVolume(float value);
    // Applies from the next Play.
    float effectVolume() const { return mEffectVolume; }
    void SetEffectVolume(float value);
    // On starts every track from its beginning; off stops them.
    bool bgmOn() const { return mBgmOn; }
    void SetBgmOn(bool value);
    // Sounds already playing go on.
    bool effectOn() const { return mEffectOn; }
    void SetEffectOn(bool value);
    bool soundOn() const { return mSoundOn; }
    void SetSoundOn(bool value);

    // Reads the switches and volumes; what is missing or damaged is written
    // back as on and 0.5.
    void Initialize();

    // Null until the manager has started.
    SoundPlayer* soundPlayer() const { return mSoundPlayer.Get(); }
    int BgmCount() const { return static_cast<int>(_callBgmSources.size()); }
    const MusicSource& Bgm(int sourceIndex) const;
    float BgmFactor(int sourceIndex) const;

protected:
    void Awake() override;
    // Initialize, then the Android effect player, then survive scene changes.
    void Start() override;
    void Update(float dt) override;

private:
    engine::Prefs& Prefs() const;
    std::size_t CheckedIndex(int sourceIndex, std::string_view operation) const;
    int AddBgm(std::unique_ptr<MusicSource> source, float volume);

    engine::Ref<SoundPlayer> mSoundPlayer;
    float mBgmVolume = DEFAULT_VOLUME;
    float mEffectVolume = DEFAULT_VOLUME;
    bool mSoundOn = false;
    bool mBgmOn = false;
    bool mEffectOn = false;
    // Parallel: track i plays at mBgmVolume * _callBgmVolume[i].
    std::vector<std::unique_ptr<MusicSource>> _callBgmSources;
    std::vector<float> _callBgmVolume;
};

}  // namespace bunstack
