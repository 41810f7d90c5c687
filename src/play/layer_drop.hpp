#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"

namespace engine {
class Node;
}  // namespace engine

namespace bunstack {

// The look of a layer joining the burger being built: it falls the last bit
// onto the stack and lands with a small squash. Only the drawing moves: the
// layer ends exactly where it was put, and Finish puts it there at once.
// One layer drops at a time; a new drop finishes the one before.
class LayerDrop : public engine::Component {
public:
    static constexpr float FALL_SECONDS = 0.09f;
    static constexpr float SQUASH_SECONDS = 0.22f;

    // How far above its place the layer starts, in the stack's units, and
    // how it is shaped falling (stretched) and landing (squashed).
    float fallHeight = 14.0f;
    engine::Vec2 stretch{0.92f, 1.14f};
    engine::Vec2 squash{1.16f, 0.74f};

    // `layer` stands where it belongs; it drops onto that place.
    void Drop(engine::Node& layer);
    void Finish();
    bool IsDropping() const { return mLayer.Get() != nullptr; }
    bool IsDropping(const engine::Node& layer) const { return mLayer.Get() == &layer; }

protected:
    void Update(float dt) override;
    void OnDisable() override { Finish(); }

private:
    engine::Ref<engine::Node> mLayer;
    engine::Vec3 mRest;
    float mTime = 0.0f;
};

}  // namespace bunstack
