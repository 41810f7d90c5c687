/*
 * Gives the UI tests a complete world without a window: a null backend that records draws, a
 * renderer, atlases and input, joined through Services. A test calls Build to load one or more
 * scenes, then moves time on with Step or Frames, or sends pointer events that each run a frame,
 * and finally looks at nodes or at what the backend recorded.
 */
#pragma once

#include "engine/backend/null/null_render_backend.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/render/atlases.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace engine::test {

// A world on the null backend with a renderer, atlases and input, for
// widget, tween and input tests. Build() loads a scene made by the given
// function and runs its first (zero-length) frame.
class UiWorld : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    UiWorld() {
        services.renderer = &renderer;
        services.atlases = &atlases;
        services.input = &input;
        world = std::make_unique<World>(services);
    }

    // Tests fill their local pointers by reference from inside the callback, so it has to run
    // before this returns. The tick below completes the load, and a scene that did not load throws
    // here.
    Node& Build(std::function<void(Node&)> build) {
        // Counting gives each scene its own name, so a second Build adds to the world beside the
        // first.
        const std::string name = "Ui" + std::to_string(++mScenes);
        world->Catalog().Register(name, [build = std::move(build)](Scene& scene) { build(scene.Root()); });
        world->LoadScene(name, LoadMode::Additive);
        world->Tick(0.0f);
        Scene* scene = world->FindScene(name);
        if (!scene) throw std::logic_error("scene " + name + " did not load");
        return scene->Root();
    }

    void Step(float seconds) {
        // Cuts the time into frames of at most 1/60 second; 0.02 becomes one full frame and a
        // short one. The small limit keeps a rounding remainder from adding another tick.
        while (seconds > 1e-6f) {
            const float dt = seconds < kFrame ? seconds : kFrame;
            world->Tick(dt);
            seconds -= dt;
        }
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world->Tick(dt);
    }

    // Each is one frame.
    void Press(Vec2 p) { Pointer(PointerPhase::Down, p); }
    void Move(Vec2 p) { Pointer(PointerPhase::Move, p); }
    void Release(Vec2 p) { Pointer(PointerPhase::Up, p); }
    // Both events reach the same frame, unlike Press followed by Release, which takes two.
    void Tap(Vec2 p) {
        input.PushPointer({PointerPhase::Down, p});
        input.PushPointer({PointerPhase::Up, p});
        world->Tick(kFrame);
    }
    void Pointer(PointerPhase phase, Vec2 p) {
        input.PushPointer({phase, p});
        world->Tick(kFrame);
    }

    // Order matters here: the renderer and atlases take the backend when constructed, and world,
    // declared after what it uses, is destroyed before it.
    NullRenderBackend backend;
    RenderSystem renderer{backend};
    Atlases atlases{&backend};
    Input input;
    Services services;
    std::unique_ptr<World> world;

private:
    int mScenes = 0;
};

}  // namespace engine::test
