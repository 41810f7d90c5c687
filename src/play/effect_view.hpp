#pragma once

namespace engine {
class Node;
}

namespace bunstack {

// The one-shot effects of the play scene (flashes, banners, signs) are a
// node with a few tweens; playing one means showing it and running every
// tween on it again from the start.
class EffectView {
public:
    static void Replay(engine::Node& effect);
    // Every tween on the node takes this duration.
    static void SetDuration(engine::Node& effect, float seconds);
    // Every tween on the node runs back towards its start.
    static void Reverse(engine::Node& effect);
    static void ResetToBeginning(engine::Node& effect);
};

}  // namespace bunstack
