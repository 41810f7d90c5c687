#pragma once

namespace engine {
class Node;
}

namespace bunstack {

class UI_Exit;

// The quit confirmation under parent (a node below a UI root), above every
// other dialog at EXIT_DEPTH: the question and the Yes and No buttons.
class UI_ExitLayout {
public:
    static constexpr int EXIT_DEPTH = 950;

    static UI_Exit& Build(engine::Node& parent);
};

}  // namespace bunstack
