#pragma once

namespace engine {
class Node;
}

namespace bunstack {

// Lays out the saved burger list panel under the lobby's screen: the frame
// and title, a clipped window of MYBURGER_MAX rows that scrolls, the count,
// the delete hint and the close button. Returns the panel, switched off.
class MyBurgerListLayout {
public:
    // Over the lobby's menu, which opens it and stays beneath.
    static constexpr int DEPTH = 550;

    static engine::Node& Build(engine::Node& screen);
};

}  // namespace bunstack
