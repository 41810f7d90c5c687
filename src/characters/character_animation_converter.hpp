#pragma once

#include "engine/component.hpp"

namespace bunstack {

// Marks an object that only served to prepare character animations while a
// scene was edited: once it starts it destroys its own object, so nothing of
// it remains in the running game. It holds no data.
class CharacterAnimationConverter : public engine::Component {
protected:
    void Start() override;
};

}  // namespace bunstack
