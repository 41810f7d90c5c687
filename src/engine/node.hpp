#pragma once

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Scene;
class World;

// A node of a scene tree: a name, a local transform, a tint, children it
// owns and components attached to it.
class Node : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    // Tree --------------------------------------------------------------
    Node* Parent() const { return mParent; }
    Node& AddChild(std::string name);
    Node& AddChild(std::unique_ptr<Node> child);
    const std::vector<std::unique_ptr<Node>>& Children() const { return mChildren; }
    // "A/B/C" relative to this node; nullptr when any step is missing.
    Node* Find(std::string_view path) const;
    // Names from the scene root down to this node, joined with '/'.
    std::string Path() const;
    // "Scene/Path" (just Path() outside a scene), for log lines and FindNode.
    std::string FullPath() const;
    Scene* GetScene() const;
    World* GetWorld() const;
    // Part of a scene the world has finished building and not yet removed.
    bool IsLoaded() const;
    // Reparents, keeping the local transform. Lifecycle notices follow the
    // change of activeInHierarchy.
    void SetParent(Node& newParent);
    void SetSiblingIndex(std::size_t index);
    std::size_t SiblingIndex() const;

    // Activation ----------------------------------------------------------
    void SetActive(bool active);
    bool ActiveSelf() const { return mActiveSelf; }
    bool ActiveInHierarchy() const;

    // Components ----------------------------------------------------------
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }
    // Depth first from this node, skipping components whose destruction is
    // requested and, unless includeInactive, nodes not active in hierarchy.
    // Stops when visit returns false; returns false then.
    bool VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;

    // Transform (local; y up, rotation in degrees about the screen axis) --
    Vec3 position;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    // Tint and alpha multiply down the tree.
    Color color;

    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 p);
    Color WorldColor() const;

private:
    Component& AttachComponent(std::unique_ptr<Component> component);
    bool VisitBelow(bool includeInactive, const std::function<bool(Component&)>& visit) const;
    void SetSceneInSubtree(Scene* scene);
    void MarkSubtreeDestroyRequested();
    // Components of the subtree, children after their parent.
    void CollectComponents(std::vector<Ref<Component>>& out) const;
    // Sends whatever lifecycle notices the components' current state calls
    // for: OnDisable, then Awake, then OnEnable (queueing Start).
    static void Refresh(const std::vector<Ref<Component>>& components, World* world);
    void RefreshSubtree(World* world);

    std::string mName;
    Node* mParent = nullptr;
    Scene* mScene = nullptr;  // set on scene roots and propagated on attach
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    bool mActiveSelf = true;
    friend class World;
    friend class Scene;
    friend class Component;
};

}  // namespace engine

#include "engine/node_impl.hpp"
