#pragma once

namespace engine {
class Component;
}

namespace bunstack {

// Marks the top-level node that carries this component to survive every scene
// load (nothing happens when it already lives in the persistent root).
void KeepAcrossScenes(engine::Component& component);

}  // namespace bunstack
