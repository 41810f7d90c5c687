/*
 * Delivers a message in two passes: it walks each loaded scene from its root to list the receivers
 * under enabled UiRoots, then calls them in that order. An inactive node cuts off its whole
 * subtree, and disabled components are left out.
 */
#include "engine/ui/broadcast.hpp"

#include "engine/component.hpp"
#include "engine/node.hpp"
#include "engine/ref.hpp"
#include "engine/ui/broadcast_receiver.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/world.hpp"

#include <utility>
#include <vector>

namespace engine {

namespace {

using Receivers = std::vector<std::pair<Ref<Component>, BroadcastReceiver*>>;

void CollectReceivers(const Node& node, Receivers& out) {
    if (!node.ActiveSelf()) return;
    for (const auto& component : node.Components()) {
        if (!component->Enabled()) continue;
        if (auto* receiver = dynamic_cast<BroadcastReceiver*>(component.get())) {
            out.emplace_back(Ref<Component>(component.get()), receiver);
        }
    }
    for (const auto& child : node.Children()) CollectReceivers(*child, out);
}

// A disabled root does not end the search: an enabled one below it still counts. Stopping at the
// first enabled root keeps receivers under nested roots from being listed twice.
void FindRoots(const Node& node, Receivers& out) {
    if (!node.ActiveSelf()) return;
    if (auto* root = node.GetComponent<UiRoot>(); root && root->Enabled()) {
        CollectReceivers(node, out);  // nested roots are reached through this one
        return;
    }
    for (const auto& child : node.Children()) FindRoots(*child, out);
}

}  // namespace

void BroadcastToUiRoots(World& world, std::string_view message) {
    // Gathered first: a receiver may change the tree while it is told.
    Receivers receivers;
    for (Scene* scene : world.LoadedScenes()) FindRoots(scene->Root(), receivers);
    for (auto& [component, receiver] : receivers) {
        // Only the Ref is tested here; the enabled state was read while gathering and is not
        // checked again.
        if (component) receiver->OnBroadcast(message);
    }
}

}  // namespace engine
