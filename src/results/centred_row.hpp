#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"

#include <vector>

namespace engine {
class Node;
}

namespace bunstack {

// Keeps a row of sibling buttons centred on centreX (in their parent's
// space): the shown ones side by side, `apart` from centre to centre,
// closing up when one is hidden and opening again when it comes back.
class CentredRow : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> buttons;
    float apart = 0.0f;
    float centreX = 0.0f;

    // Places the shown buttons now.
    void Arrange();

protected:
    void Update(float dt) override;

private:
    std::vector<bool> mShown;  // as last arranged
};

}  // namespace bunstack
