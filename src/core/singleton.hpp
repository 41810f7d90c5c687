#pragma once

#include "core/instance_registry.hpp"
#include "engine/component.hpp"
#include "engine/node.hpp"
#include "engine/ref.hpp"
#include "engine/scene.hpp"
#include "engine/world.hpp"

#include <typeinfo>

namespace bunstack {

// The game's single-instance pattern, mixed into a component:
//   class HardData : public engine::Component, public Singleton<HardData>
// instance() returns the registered live object; when there is none (never
// registered, destroyed, or destroy requested) it searches the bound world's
// loaded objects, registers the first one found and returns it, or nullptr.
// A new object calls RegisterOrDestroy(*this) from Awake: it registers when
// nothing live is registered, otherwise it destroys its own node.
template <typename T>
class Singleton {
public:
    static T* instance() {
        if (T* live = Live()) return live;
        engine::World* world = InstanceRegistry::BoundWorld();
        if (!world) return nullptr;
        T* found = world->template FindFirst<T>();
        if (found && IsGone(*found)) found = nullptr;
        if (found) Register(*found);
        return found;
    }

    // True when self is now the instance; false when self was a duplicate and
    // its node has been marked for destruction.
    static bool RegisterOrDestroy(T& self) {
        T* live = Live();
        if (live && live != &self) {
            self.GetWorld().Destroy(self.GetNode());
            return false;
        }
        Register(self);
        if (!InstanceRegistry::BoundWorld()) InstanceRegistry::BindWorld(&self.GetWorld());
        return true;
    }

    // instance() for code that has no work to do without one (the boot and
    // main scenes make every such object): throws std::logic_error naming the
    // type when there is none.
    static T& Required() {
        if (T* found = instance()) return *found;
        InstanceRegistry::ThrowMissing(typeid(T));
    }

    static bool HasInstance() { return Live() != nullptr; }

    static void ResetInstance() { sInstance.Reset(); }

protected:
    Singleton() = default;

private:
    static T* Live() {
        T* target = sInstance.Get();
        return (target && !IsGone(*target)) ? target : nullptr;
    }

    // A destroyed object, or one whose scene is on its way out, counts as
    // none: a screen reopened over itself must find its new controller.
    static bool IsGone(const T& target) {
        if (target.IsDestroyRequested()) return true;
        const engine::Scene* scene = target.GetNode().GetScene();
        return scene && scene->IsUnloading();
    }

    static void Register(T& self) {
        InstanceRegistry::AddReset(&Singleton::ResetInstance);
        sInstance = engine::Ref<T>(&self);
    }

    inline static engine::Ref<T> sInstance;
};

}  // namespace bunstack
