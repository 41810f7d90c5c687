/*
 * Fills the shared clip array by running one load sequence per effect, all started in Awake.
 * Players holding the same array see each clip as soon as its slot is written.
 */
#include "sound/sound_clip_loader.hpp"

#include "engine/audio.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "sound/effect_file_request.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace bunstack {

SoundClipLoader::SoundClipLoader(EffectClips audioClips) : m_audioClips(std::move(audioClips)) {}

void SoundClipLoader::Awake() {
    // A non-empty array is kept even if it is too short; the check in crtLoadAudioClip catches
    // that.
    if (!m_audioClips || m_audioClips->empty())
        m_audioClips =
            std::make_shared<std::vector<engine::ClipId>>(static_cast<std::size_t>(EFFECT_ID_COUNT));
    for (const EFFECT_ID id : ALL_EFFECT_IDS) StartSequence(std::string(LOAD_SEQUENCE), crtLoadAudioClip(id));
}

engine::Sequence SoundClipLoader::crtLoadAudioClip(EFFECT_ID soundId) {
    // The request lives in the coroutine's frame, so the reference captured below stays valid
    // while the sequence is suspended.
    EffectFileRequest file(GetWorld().GetServices().GetAudio(), soundId);
    co_await engine::Until{[&file] { return file.IsDone(); }};
    if (file.Failed()) throw std::runtime_error(file.FailureMessage(GetNode().Name()));
    const auto slot = static_cast<std::size_t>(soundId);
    // With a scene array of 3 slots, OK (3) has no place and throws, while the effects 0 to 2
    // still fit.
    if (slot >= m_audioClips->size()) {
        throw std::out_of_range(fmt::format("[{}] no clip slot for {}: the clip array has {} slots",
                                            GetNode().Name(), EffectName(soundId), m_audioClips->size()));
    }
    (*m_audioClips)[slot] = file.Clip();
}

}  // namespace bunstack
