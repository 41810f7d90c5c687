#pragma once

#include "core/burger_info.hpp"
#include "core/callbacks.hpp"

#include <span>

namespace bunstack {

// What the play scene asks of the overlay that plays a finished burger
// back: play it and call back when done. The showcase scene's controller
// implements it; while the game has none the play scene goes straight on.
class ShowcaseView {
public:
    virtual ~ShowcaseView() = default;
    virtual void Play(int stage, int burgerLength, std::span<const BurgerInfo> burger, int character,
                      Callback callback) = 0;
};

}  // namespace bunstack
