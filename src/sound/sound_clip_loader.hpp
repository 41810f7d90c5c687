#pragma once

#include "engine/component.hpp"
#include "engine/sequence.hpp"
#include "sound/effect_id.hpp"

#include <string_view>

namespace bunstack {

// Loads one engine clip per effect from the streaming-assets folder for the
// source-ring players. When its object is created it starts one load per
// effect, all at once (the engine still decodes one file per frame); each
// fills its slot of the clip array when it succeeds. A failed effect's slot
// stays empty and the others go on.
class SoundClipLoader : public engine::Component {
public:
    static constexpr std::string_view LOAD_SEQUENCE = "crtLoadAudioClip";

    // A scene may hand its own array; an absent or empty one is replaced by a
    // new array with a slot per effect.
    explicit SoundClipLoader(EffectClips audioClips = {});

    const EffectClips& AudioClips() const { return m_audioClips; }

protected:
    void Awake() override;

private:
    engine::Sequence crtLoadAudioClip(EFFECT_ID soundId);

    EffectClips m_audioClips;
};

}  // namespace bunstack
