#pragma once

namespace engine {
class Component;
}

namespace bunstack {

// Run by every screen controller (and GM, SceneManager, DestroySelf) when it
// is created. Without the design tables the game was started in some other
// scene than the boot scene: the boot scene is loaded in place of everything
// (at the next frame) and the game starts over from there. The caller goes on
// with its own registration either way.
class BootGuard {
public:
    static constexpr int BOOT_SCENE_INDEX = 0;

    // True when the design tables are there; false when the boot scene has
    // been asked for. Objects created in the same frame ask for it only once.
    static bool Check(engine::Component& self);

private:
    static void ForgetPendingBoot();
};

}  // namespace bunstack
