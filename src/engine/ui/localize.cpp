/*
 * Turns a key into text through the world's localisation service, for the component's own label
 * and for callers that only want the string.
 */
#include "engine/ui/localize.hpp"

#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/ui/label.hpp"
#include "engine/world.hpp"

namespace engine {

void Localize::SetKey(std::string key) {
    mKey = std::move(key);
    // While inactive only the key is stored; OnEnable reads its text later.
    if (IsActiveAndEnabled()) Refresh();
}

void Localize::Refresh() {
    const World* world = GetNode().GetWorld();
    const Localization* table = world ? world->GetServices().localization : nullptr;
    Label* label = GetNode().GetComponent<Label>();
    // If the table, the label or the key is lacking, the label keeps the text it already shows.
    if (!table || !label || mKey.empty()) return;
    label->SetText(table->Get(mKey));
}

std::string Localize::Lookup(const World& world, std::string_view key) {
    const Localization* table = world.GetServices().localization;
    return table ? table->Get(key) : std::string(key);
}

std::string Localize::Format(const World& world, std::string_view key, const std::vector<std::string>& args) {
    return FormatPattern(Lookup(world, key), args);
}

void Localize::OnBroadcast(std::string_view message) {
    if (message == kMessage) Refresh();
}

}  // namespace engine
