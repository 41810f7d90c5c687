#pragma once

namespace engine {
class Node;
}

namespace bunstack {

class LoadingScreen;

// The loading screen under the boot scene's root, over everything the main
// scene brings up: a cream cover that keeps the taps, the logo and the
// loading bar with its caption.
class LoadingScreenLayout {
public:
    static constexpr int LOADING_DEPTH = 2000;

    static LoadingScreen& Build(engine::Node& root);
};

}  // namespace bunstack
