#pragma once

#include "engine/object.hpp"
#include "engine/sequence.hpp"

#include <string>
#include <string_view>

namespace engine {

class Node;
class World;

// Behaviour attached to a node. Lifecycle: Awake (once, when the node first
// becomes active) -> OnEnable -> Start (once, before the first Update, after
// every object of its scene exists) -> Update each frame -> OnDisable ->
// OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *mNode; }
    World& GetWorld() const;

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Sequences belong to this component: they stop when its node is
    // deactivated or destroyed, or its scene unloads. A started sequence runs
    // at once up to its first wait.
    SequenceHandle StartSequence(Sequence sequence);
    SequenceHandle StartSequence(std::string name, Sequence sequence);
    void StopSequence(std::string_view name);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    bool IsSequenceRunning(std::string_view name) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    Node* mNode = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mEnabledNotified = false;  // OnEnable delivered without OnDisable yet
    friend class Node;
    friend class World;
};

}  // namespace engine
