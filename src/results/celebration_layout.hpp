#pragma once

#include "engine/math.hpp"

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace bunstack {

class Celebration;

// Where and how a record is celebrated: the stamp's place, its word's size
// and colour, and how far the confetti flies. The stamp stands upright, as
// text is drawn.
struct CelebrationLook {
    engine::Vec2 at;
    std::string_view wordKey;  // the word from the text table; else the screen writes it
    int fontSize = 48;
    engine::Color ink;
    int panelDepth = 0;
    float reach = 300.0f;  // the burst's farthest piece from the stamp, sideways
    // The shares of the reach the burst may take above and below the stamp,
    // so that the confetti keeps clear of the text round it.
    float up = 1.0f;
    float down = 1.0f;
    float fall = 700.0f;  // how far a piece flutters down after it
};

// Builds a Celebration on a child `name` of parent, hidden: showing it plays it.
class CelebrationLayout {
public:
    static constexpr int CONFETTI_COUNT = 36;
    static constexpr float SLAM_FROM = 2.2f;
    static constexpr float SLAM_SECONDS = 0.22f;

    static Celebration& Build(engine::Node& parent, const std::string& name, const CelebrationLook& look);
};

}  // namespace bunstack
