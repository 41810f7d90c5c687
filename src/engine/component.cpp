/*
 * Connects a component to its node and, through the node, to the world that runs its sequences.
 * The world is looked up afresh on each call, so without a node or world the stop and query calls
 * do nothing, while GetWorld throws. Failures in callbacks end in the log instead of reaching the
 * caller.
 */
#include "engine/component.hpp"

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

#include <exception>
#include <stdexcept>

namespace engine {

Component::~Component() = default;

World& Component::GetWorld() const {
    World* world = mNode ? mNode->GetWorld() : nullptr;
    if (!world) {
        throw std::logic_error(TypeName() + " on '" + (mNode ? mNode->FullPath() : std::string()) +
                               "' is not in a world");
    }
    return *world;
}

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    // The flag is already changed here, so the refresh works from the new state. Without a node,
    // just the flag changes.
    if (mNode) Node::Refresh({Ref<Component>(this)}, mNode->GetWorld());
}

bool Component::IsActiveAndEnabled() const {
    return mEnabled && mNode && mNode->ActiveInHierarchy();
}

// Does not look at mEnabled: a disabled component on an active node may still start sequences.
bool Component::CanRun() const {
    return mNode && !IsDestroyRequested() && !mNode->IsDestroyRequested() && mNode->IsLoaded() &&
           mNode->ActiveInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    return StartSequence(std::string(), std::move(sequence));
}

SequenceHandle Component::StartSequence(std::string name, Sequence sequence) {
    if (!CanRun()) {
        // It would be stopped at once anyway; the sequence is dropped unrun.
        LogWarning("sequence '{}' of {} on '{}' not started: the node is not active", name, TypeName(),
                   mNode ? mNode->FullPath() : std::string());
        return {};
    }
    // Set before Start, because the sequence runs at once up to its first wait.
    mOwnsSequences = true;
    return GetWorld().Sequences().Start(*this, std::move(name), std::move(sequence));
}

void Component::StopSequence(std::string_view name) {
    if (World* world = mNode ? mNode->GetWorld() : nullptr) world->Sequences().Stop(*this, name);
}

void Component::StopSequence(SequenceHandle handle) {
    if (World* world = mNode ? mNode->GetWorld() : nullptr) world->Sequences().Stop(handle);
}

void Component::StopAllSequences() {
    if (World* world = mNode ? mNode->GetWorld() : nullptr) world->Sequences().StopAll(*this);
}

bool Component::IsSequenceRunning(std::string_view name) const {
    World* world = mNode ? mNode->GetWorld() : nullptr;
    return world && world->Sequences().IsRunning(*this, name);
}

void Component::Call(void (Component::*callback)(), const char* what) {
    try {
        (this->*callback)();
    } catch (...) {
        // Must stay inside the catch block, since ReportFailure rethrows the current exception to
        // read its message.
        ReportFailure(what);
    }
}

void Component::ReportFailure(std::string_view what) const {
    std::string detail = "unknown exception";
    try {
        // A bare throw with no exception being handled would end the program through
        // std::terminate.
        throw;
    } catch (const std::exception& e) {
        detail = e.what();
    } catch (...) {
    }
    LogError("{} of {} on '{}' failed: {}", what, TypeName(), mNode ? mNode->FullPath() : std::string(),
             detail);
}

}  // namespace engine
