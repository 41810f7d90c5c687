#include "engine/ui/localize.hpp"

#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/ui/label.hpp"
#include "engine/world.hpp"

namespace engine {

void Localize::SetKey(std::string key) {
    mKey = std::move(key);
    if (IsActiveAndEnabled()) Refresh();
}

void Localize::Refresh() {
    const World* world = GetNode().GetWorld();
    const Localization* table = world ? world->GetServices().localization : nullptr;
    Label* label = GetNode().GetComponent<Label>();
    if (!table || !label || mKey.empty()) return;
    label->SetText(table->Get(mKey));
}

void Localize::OnBroadcast(std::string_view message) {
    if (message == kMessage) Refresh();
}

}  // namespace engine
