#include "play/shake_view.hpp"

#include "engine/node.hpp"
#include "play/common_camera.hpp"

#include <cmath>

namespace bunstack {

void ShakeView::Start() {
    mRestPosition = GetNode().position;
}

void ShakeView::Update(float /*dt*/) {
    const CommonCamera* camera = CommonCamera::instance();
    const engine::Vec2 offset = camera ? camera->Offset() : engine::Vec2{};
    // Whole canvas units keep the pixel art from seaming while it shakes.
    GetNode().position = {mRestPosition.x - std::round(offset.x), mRestPosition.y - std::round(offset.y),
                          mRestPosition.z};
}

}  // namespace bunstack
