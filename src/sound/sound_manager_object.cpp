#include "sound/sound_manager_object.hpp"

#include "engine/audio_source.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "sound/sound_clip_loader.hpp"
#include "sound/sound_manager.hpp"

#include <stdexcept>
#include <string>

namespace bunstack {

SoundManager& SoundManagerObject::Add(engine::Node& parent) {
    engine::World* world = parent.GetWorld();
    if (!world) throw std::logic_error("SoundManagerObject: '" + parent.FullPath() + "' is not in a world");
    engine::Audio& audio = world->GetServices().GetAudio();

    engine::Node& node = parent.AddChild(std::string(NODE_NAME));
    SoundManager& manager = node.AddComponent<SoundManager>();
    for (int i = 0; i < EFFECT_SOURCE_COUNT; ++i)
        manager._effectAudioSources.push_back(std::make_unique<engine::AudioSource>(audio));
    manager._soundClipLoader = engine::Ref<SoundClipLoader>(&node.AddComponent<SoundClipLoader>());
    return manager;
}

}  // namespace bunstack
