#include "flow/boot_guard.hpp"

#include "core/instance_registry.hpp"
#include "data/hard_data.hpp"
#include "engine/component.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/ref.hpp"
#include "engine/scene.hpp"
#include "engine/world.hpp"

namespace bunstack {

namespace {

// The scene root of the first object that asked for the boot scene. The
// in-place load destroys that scene, which clears the handle by itself.
engine::Ref<engine::Node>& PendingBootFrom() {
    static engine::Ref<engine::Node> from;
    return from;
}

}  // namespace

void BootGuard::ForgetPendingBoot() {
    PendingBootFrom().Reset();
}

bool BootGuard::Check(engine::Component& self) {
    if (HardData::instance()) return true;

    engine::Ref<engine::Node>& pending = PendingBootFrom();
    if (pending && !pending->IsDestroyRequested()) return false;

    engine::Scene* scene = self.GetNode().GetScene();
    engine::LogInfo("'{}' started without the boot scene; starting over from it", self.GetNode().FullPath());
    self.GetWorld().LoadScene(BOOT_SCENE_INDEX, engine::LoadMode::Single);
    // A persistent object's scene never goes away, so it cannot mark the request.
    if (scene && !scene->IsPersistent()) {
        InstanceRegistry::AddReset(&BootGuard::ForgetPendingBoot);
        pending = engine::Ref<engine::Node>(&scene->Root());
    }
    return false;
}

}  // namespace bunstack
