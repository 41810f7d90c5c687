#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace bunstack {

// The play scene's views hang under this node, which follows the shake of
// the main scene's camera: the screen moves opposite to the camera.
class ShakeView : public engine::Component {
protected:
    void Start() override;
    void Update(float dt) override;

private:
    engine::Vec3 mRestPosition;
};

}  // namespace bunstack
