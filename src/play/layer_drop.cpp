/*
 * Moves one layer by elapsed time: Drop records the rest position and lifts the layer, Update
 * lowers it and then eases the squash out, and Finish restores position and scale and lets go of
 * the layer.
 */
#include "play/layer_drop.hpp"

#include "engine/node.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/value_tween.hpp"

namespace bunstack {

namespace {

constexpr engine::Vec2 kRestScale{1.0f, 1.0f};

}  // namespace

void LayerDrop::Drop(engine::Node& layer) {
    Finish();
    mLayer = &layer;
    mRest = layer.position;
    mTime = 0.0f;
    layer.position.y = mRest.y + fallHeight;
    layer.scale = stretch;
}

void LayerDrop::Finish() {
    if (engine::Node* layer = mLayer.Get()) {
        layer->position = mRest;
        layer->scale = kRestScale;
    }
    mLayer = nullptr;
}

void LayerDrop::Update(float dt) {
    engine::Node* layer = mLayer.Get();
    if (!layer) return;
    mTime += dt;
    if (mTime < FALL_SECONDS) {
        const float fallen = engine::ease::InQuad(mTime / FALL_SECONDS);
        layer->position.y = mRest.y + fallHeight * (1.0f - fallen);
        return;
    }
    // Runs from 0 to 1 over the squash: at 0.20 s, (0.20 - 0.09) / 0.22 = 0.5.
    const float landed = (mTime - FALL_SECONDS) / SQUASH_SECONDS;
    if (landed >= 1.0f) {
        Finish();
        return;
    }
    layer->position = mRest;
    layer->scale = engine::Lerp(squash, kRestScale, engine::ease::OutBack(landed));
}

}  // namespace bunstack
