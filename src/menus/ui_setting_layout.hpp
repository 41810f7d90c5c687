#pragma once

namespace engine {
class Node;
}

namespace bunstack {

// The settings panel under parent (a node below a UI root), hidden until the
// menu opens it: two volume sliders, the showcase skip switch, the three
// language buttons and the social page button.
class UI_SettingLayout {
public:
    static constexpr int SETTING_DEPTH = 520;

    // Returns the panel's node (its UI_Setting on it).
    static engine::Node& Build(engine::Node& parent);
};

}  // namespace bunstack
