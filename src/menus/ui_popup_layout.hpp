#pragma once

namespace engine {
class Node;
}

namespace bunstack {

class UI_Popup;

// The popup dialog under parent (a node below a UI root): one panel per
// variant at POPUP_DEPTH, each with its typed message and its buttons.
class UI_PopupLayout {
public:
    static constexpr int POPUP_DEPTH = 900;
    static constexpr float CHARACTERS_PER_SECOND = 40.0f;

    static UI_Popup& Build(engine::Node& parent);
};

}  // namespace bunstack
