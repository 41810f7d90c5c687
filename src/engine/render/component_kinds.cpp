#include "engine/render/component_kinds.hpp"

#include "engine/ui/panel.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

ComponentKinds::Kind ComponentKinds::Of(const Component& component) {
    const std::type_info* type = &typeid(component);
    auto it = mKinds.find(type);
    if (it != mKinds.end()) return it->second;
    Kind kind = kOther;
    if (dynamic_cast<const Widget*>(&component)) kind = kWidget;
    if (dynamic_cast<const Panel*>(&component)) kind = kPanel;
    mKinds.emplace(type, kind);
    return kind;
}

// The kind says the dynamic type derives from the target, so the downcast is sound.
Widget* ComponentKinds::ToWidget(Component& component) {
    return static_cast<Widget*>(&component);
}
Panel* ComponentKinds::ToPanel(Component& component) {
    return static_cast<Panel*>(&component);
}

}  // namespace engine
