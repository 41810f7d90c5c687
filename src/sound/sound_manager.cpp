/*
 * Holds the game's sound settings and applies them to effects and music. Start loads the settings
 * and adds the effect player to the same node; Update keeps polling the music tracks so that late
 * clips get picked up. Tracks and their volume factors sit in two parallel lists, and a track's
 * index is its handle. The setters write to the preference store straight away.
 */
#include "sound/sound_manager.hpp"

#include "core/instance_registry.hpp"
#include "core/persistent.hpp"
#include "data/pref_keys.hpp"
#include "engine/audio_source.hpp"
#include "engine/node.hpp"
#include "engine/prefs.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "sound/music_source.hpp"
#include "sound/sound_clip_loader.hpp"
#include "sound/sound_player.hpp"
#include "sound/sound_player_for_android.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace bunstack {

namespace {

constexpr int SWITCH_ON = 1;
constexpr int SWITCH_OFF = -1;
constexpr float VOLUME_UNSET = -1.0f;

}  // namespace

SoundManager::SoundManager() = default;

SoundManager::~SoundManager() = default;

engine::Prefs& SoundManager::Prefs() const {
    return GetWorld().GetServices().GetPrefs();
}

void SoundManager::Awake() {
    // Not a registration: instance() only needs a world to search.
    if (!InstanceRegistry::BoundWorld()) InstanceRegistry::BindWorld(&GetWorld());
}

// Until this has run there is no effect player, so Play and its companions do nothing even with
// effects on.
void SoundManager::Start() {
    Initialize();
    mSoundPlayer = engine::Ref<SoundPlayer>(&GetNode().AddComponent<SoundPlayerForAndroid>());
    KeepAcrossScenes(*this);
}

void SoundManager::Update(float /*dt*/) {
    for (const auto& source : _callBgmSources) source->Poll();
}

// Restores switches and volumes. Where no usable value is stored, it goes through the setter,
// which also saves the default, so the next run finds a proper value.
void SoundManager::Initialize() {
    const int bgm = Prefs().GetInt(PrefKeys::Bgm().name, PrefKeys::Bgm().fallback);
    if (bgm == SWITCH_ON || bgm == SWITCH_OFF) {
        mBgmOn = bgm == SWITCH_ON;
    } else {
        SetBgmOn(true);  // never set, or damaged
    }

    const int effect = Prefs().GetInt(PrefKeys::Effect().name, PrefKeys::Effect().fallback);
    if (effect == SWITCH_ON || effect == SWITCH_OFF) {
        mEffectOn = effect == SWITCH_ON;
    } else {
        SetEffectOn(true);
    }

    // On only if both switches are: music 1 with effects -1 gives false.
    mSoundOn = mBgmOn && mEffectOn;

    // Exactly -1 means unset; any other value, even out of range, is the player's.
    const float bgmVolume = Prefs().GetFloat(PrefKeys::BgmVolume().name, VOLUME_UNSET);
    if (bgmVolume != VOLUME_UNSET) {
        mBgmVolume = bgmVolume;
    } else {
        SetBgmVolume(DEFAULT_VOLUME);
    }

    const float effectVolume = Prefs().GetFloat(PrefKeys::EffectVolume().name, VOLUME_UNSET);
    if (effectVolume != VOLUME_UNSET) {
        mEffectVolume = effectVolume;
    } else {
        SetEffectVolume(DEFAULT_VOLUME);
    }
}

// Effects ------------------------------------------------------------------

void SoundManager::Play(EFFECT_ID id) {
    // The switch is checked on each call, and the player is fetched through the reference each
    // time because it may be absent.
    if (!mEffectOn) return;
    if (SoundPlayer* player = mSoundPlayer.Get()) player->PlaySound(id, mEffectVolume);
}

void SoundManager::Stop(EFFECT_ID id) {
    if (!mEffectOn) return;
    if (SoundPlayer* player = mSoundPlayer.Get()) player->Stop(id);
}

void SoundManager::Pause(EFFECT_ID id) {
    if (!mEffectOn) return;
    if (SoundPlayer* player = mSoundPlayer.Get()) player->Pause(id);
}

void SoundManager::Resume(EFFECT_ID id) {
    if (!mEffectOn) return;
    if (SoundPlayer* player = mSoundPlayer.Get()) player->Resume(id);
}

// Music --------------------------------------------------------------------

int SoundManager::CreatBgm(engine::ClipId clip, float volume) {
    return AddBgm(std::make_unique<MusicSource>(GetWorld().GetServices().GetAudio(), clip), volume);
}

int SoundManager::CreatBgm(engine::ClipRequest clip, float volume) {
    return AddBgm(std::make_unique<MusicSource>(GetWorld().GetServices().GetAudio(), clip), volume);
}

// Both CreatBgm forms end here. The track's own factor is kept beside it, so that a later change
// of the music volume can be worked out afresh.
int SoundManager::AddBgm(std::unique_ptr<MusicSource> source, float volume) {
    // A music volume of 0.5 and a factor of 0.8 give the source 0.4.
    source->SetVolume(mBgmVolume * volume);
    MusicSource& added = *source;
    _callBgmSources.push_back(std::move(source));
    _callBgmVolume.push_back(volume);
    // If the clip is still loading, this only records the wish, and Poll starts the track later.
    if (mBgmOn) added.Play();
    return BgmCount() - 1;
}

// Removing a track moves the later ones down by one: after index 0 of three is destroyed, the
// former 1 and 2 become 0 and 1. Callers must adjust the indexes they hold.
void SoundManager::DestroyBgm(int sourceIndex) {
    const std::size_t i = CheckedIndex(sourceIndex, "DestroyBgm");
    if (mBgmOn) _callBgmSources[i]->Stop();
    const auto offset = static_cast<std::ptrdiff_t>(i);
    // Taken out first, so that both lists are consistent again before the source itself is
    // destroyed.
    std::unique_ptr<MusicSource> removed = std::move(_callBgmSources[i]);
    _callBgmSources.erase(_callBgmSources.begin() + offset);
    _callBgmVolume.erase(_callBgmVolume.begin() + offset);
    removed.reset();  // the source's voice goes with it
}

void SoundManager::PlayBgm(int sourceIndex) {
    // Unlike AddBgm, this does not look at the music switch.
    _callBgmSources[CheckedIndex(sourceIndex, "PlayBgm")]->Play();
}

void SoundManager::StopBgm(int sourceIndex) {
    _callBgmSources[CheckedIndex(sourceIndex, "StopBgm")]->Stop();
}

const MusicSource& SoundManager::Bgm(int sourceIndex) const {
    return *_callBgmSources[CheckedIndex(sourceIndex, "Bgm")];
}

float SoundManager::BgmFactor(int sourceIndex) const {
    return _callBgmVolume[CheckedIndex(sourceIndex, "BgmFactor")];
}

// Guards each access by index. Negative values are turned away before the cast, which would
// otherwise make them huge; the operation's name goes into the error.
std::size_t SoundManager::CheckedIndex(int sourceIndex, std::string_view operation) const {
    if (sourceIndex < 0 || sourceIndex >= BgmCount()) {
        throw std::out_of_range(fmt::format("SoundManager::{}: no music track {} (there are {})", operation,
                                            sourceIndex, BgmCount()));
    }
    return static_cast<std::size_t>(sourceIndex);
}

// Settings -----------------------------------------------------------------

void SoundManager::SetBgmVolume(float value) {
    // Recomputes from the stored factor rather than the source's current volume, so repeated
    // changes do not add up. Zero or less mutes the track whatever its factor.
    for (std::size_t i = 0; i < _callBgmSources.size(); ++i)
        _callBgmSources[i]->SetVolume(value <= 0.0f ? 0.0f : value * _callBgmVolume[i]);
    mBgmVolume = value;
    Prefs().SetFloat(PrefKeys::BgmVolume().name, value);
}

void SoundManager::SetEffectVolume(float value) {
    mEffectVolume = value;
    Prefs().SetFloat(PrefKeys::EffectVolume().name, value);
}

void SoundManager::SetBgmOn(bool value) {
    Prefs().SetInt(PrefKeys::Bgm().name, value ? SWITCH_ON : SWITCH_OFF);
    for (const auto& source : _callBgmSources) {
        if (value) {
            // Play begins from the start, so switching music on when it is already on restarts the
            // tracks, including any stopped through StopBgm.
            source->Play();
        } else {
            source->Stop();
        }
    }
    mBgmOn = value;
}

void SoundManager::SetEffectOn(bool value) {
    Prefs().SetInt(PrefKeys::Effect().name, value ? SWITCH_ON : SWITCH_OFF);
    mEffectOn = value;
}

// Sets both switches together; each setter saves its own preference, while the combined flag is
// derived again in Initialize.
void SoundManager::SetSoundOn(bool value) {
    SetBgmOn(value);
    SetEffectOn(value);
    mSoundOn = value;
}

}  // namespace bunstack
