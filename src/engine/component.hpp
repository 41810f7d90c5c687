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
// Awake runs even for a disabled component; OnDestroy only for one that woke.
// SetEnabled(false) sends OnDisable but leaves the sequences running; only
// deactivating the node (or destroying it) stops them. An exception escaping
// any of these is logged with the node path and component type, and the
// frame goes on.
class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *mNode; }
    World& GetWorld() const;

    // What the renderer needs to know of a component, without a dynamic_cast
    // per component per frame.
    enum class RenderRole : unsigned char { None, Widget, Panel };
    RenderRole GetRenderRole() const { return mRenderRole; }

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
    explicit Component(RenderRole role) : mRenderRole(role) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    // Alive in a loaded scene on a node active in hierarchy: may wake and run
    // sequences.
    bool CanRun() const;
    bool ShouldBeEnabled() const { return mEnabled && CanRun(); }
    void Call(void (Component::*callback)(), const char* what);
    // Logs the exception being handled, naming this component.
    void ReportFailure(std::string_view what) const;

    Node* mNode = nullptr;
    RenderRole mRenderRole = RenderRole::None;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mEnabledNotified = false;  // OnEnable delivered without OnDisable yet
    bool mOwnsSequences = false;    // ever started one: worth stopping
    friend class Node;
    friend class World;
};

}  // namespace engine
