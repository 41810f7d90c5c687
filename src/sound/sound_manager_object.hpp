#pragma once

#include <string_view>

namespace engine {
class Node;
}

namespace bunstack {

class SoundManager;

// The sound manager's object as the boot scene holds it: a node
// "SoundManager" under parent carrying the manager, its clip loader and a
// ring of effect sources. Call it from a scene builder (the boot scene's, or a
// test scene's); parent must belong to a scene of a world with audio.
class SoundManagerObject {
public:
    static constexpr std::string_view NODE_NAME = "SoundManager";
    static constexpr int EFFECT_SOURCE_COUNT = 4;

    static SoundManager& Add(engine::Node& parent);
};

}  // namespace bunstack
