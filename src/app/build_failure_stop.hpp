#pragma once

#include "app/frame_hook.hpp"
#include "engine/world.hpp"

#include <optional>
#include <string>

namespace bunstack {

// Ends the run when a scene cannot be built. What the game asked for would
// never show: a boot without its first scene is a blank screen for good, a
// screen that never opens leaves the player nothing to press. Every change of
// the profile is already on disk, so stopping loses nothing; the reason
// becomes the one line the program prints before it exits with status 1.
class BuildFailureStop final : public FrameHook {
public:
    explicit BuildFailureStop(engine::World& world);
    ~BuildFailureStop() override;
    BuildFailureStop(const BuildFailureStop&) = delete;
    BuildFailureStop& operator=(const BuildFailureStop&) = delete;

    bool WantsToStop() const override { return mFailure.has_value(); }

    // "cannot build the scene 'Boot': <reason>" on one line, once a build failed.
    std::optional<std::string> Message() const;

private:
    engine::World& mWorld;
    std::optional<engine::World::BuildFailure> mFailure;  // the first one
};

}  // namespace bunstack
