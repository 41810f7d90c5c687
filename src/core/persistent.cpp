#include "core/persistent.hpp"

#include "engine/component.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/world.hpp"

namespace bunstack {

void KeepAcrossScenes(engine::Component& component) {
    engine::Node* node = &component.GetNode();
    engine::Scene* scene = node->GetScene();
    if (scene && scene->IsPersistent()) return;
    // Only a node directly under a scene root can move to the persistent root.
    while (node->Parent() && node->Parent()->Parent()) node = node->Parent();
    component.GetWorld().DontDestroyOnLoad(*node);
}

}  // namespace bunstack
