#include "sound/source_ring_player.hpp"

#include "engine/audio_source.hpp"

#include <utility>

namespace bunstack {

SourceRingPlayer::SourceRingPlayer(std::vector<engine::AudioSource*> audioSources, EffectClips audioClips)
    : _audioSources(std::move(audioSources)),
      _audioClips(std::move(audioClips)),
      maxCount(static_cast<int>(_audioSources.size())) {}

engine::AudioSource* SourceRingPlayer::CurrentSource() const {
    return maxCount > 0 ? _audioSources[static_cast<std::size_t>(index)] : nullptr;
}

engine::ClipId SourceRingPlayer::ClipOf(EFFECT_ID soundId) const {
    const auto slot = static_cast<std::size_t>(soundId);
    if (!_audioClips || slot >= _audioClips->size()) return {};
    return (*_audioClips)[slot];
}

void SourceRingPlayer::Advance() {
    index = index + 1 < maxCount ? index + 1 : 0;
}

void SourceRingPlayer::Stop(EFFECT_ID /*soundId*/) {
    if (engine::AudioSource* source = CurrentSource()) source->Stop();
}

void SourceRingPlayer::Pause(EFFECT_ID /*soundId*/) {
    if (engine::AudioSource* source = CurrentSource()) source->Pause();
}

void SourceRingPlayer::Resume(EFFECT_ID /*soundId*/) {
    if (engine::AudioSource* source = CurrentSource()) source->Resume();
}

}  // namespace bunstack
