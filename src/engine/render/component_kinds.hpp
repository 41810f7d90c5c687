#pragma once

#include <typeinfo>
#include <unordered_map>

namespace engine {

class Component;
class Panel;
class Widget;

// Tells widgets and panels apart among a node's components once per
// component type instead of with a dynamic_cast per component per frame.
class ComponentKinds {
public:
    enum Kind : unsigned char { kOther = 0, kWidget = 1, kPanel = 2 };

    Kind Of(const Component& component);
    Widget* AsWidget(Component& component) {
        return Of(component) == kWidget ? ToWidget(component) : nullptr;
    }
    Panel* AsPanel(Component& component) { return Of(component) == kPanel ? ToPanel(component) : nullptr; }

private:
    static Widget* ToWidget(Component& component);
    static Panel* ToPanel(Component& component);

    std::unordered_map<const std::type_info*, Kind> mKinds;
};

}  // namespace engine
