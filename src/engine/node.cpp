/*
 * Keeps a tree in which each parent owns its children and each node owns its components, and keeps
 * lifecycle notices in step with it. Attaching, moving or switching a node first updates links,
 * scene pointers and flags, then has Refresh send the notices that the new state calls for. That
 * order matters, because Refresh reads the live state and its callbacks may change the tree again.
 * World transforms and colours are not cached but worked out through the parent chain on each
 * call.
 */
#include "engine/node.hpp"

#include "engine/component.hpp"
#include "engine/scene.hpp"
#include "engine/world.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

Node::Node(std::string name) : mName(std::move(name)) {}

Node::~Node() {
    // Components may look at their node's children while going; they go first.
    mComponents.clear();
    mChildren.clear();
}

// Tree -------------------------------------------------------------------

Node& Node::AddChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    if (!child) throw std::invalid_argument("AddChild on '" + FullPath() + "' got no node");
    // A scene's root has no parent but does have a scene, so both are tested.
    if (child->mParent || child->mScene) {
        throw std::logic_error("node '" + child->mName + "' already has a parent");
    }
    Node& added = *child;
    added.mParent = this;
    mChildren.push_back(std::move(child));
    // Scene and destroy flag must be in place before the refresh, whose callbacks may already look
    // at them.
    added.SetSceneInSubtree(mScene);
    if (IsDestroyRequested()) added.MarkSubtreeDestroyRequested();
    added.RefreshSubtree(GetWorld());
    return added;
}

Node* Node::Find(std::string_view path) const {
    // An empty path finds nothing, not this node.
    if (path.empty()) return nullptr;
    const Node* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Node* next = nullptr;
        // The first child of that name wins and there is no backtracking: if two children are
        // called A and only the second has a B, "A/B" gives nullptr. A trailing slash is ignored,
        // so "A/" finds A, but a leading one looks for a child with an empty name.
        for (const auto& child : node->mChildren) {
            if (child->mName == step) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<Node*>(node);
}

std::string Node::Path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->mParent) {
        // A scene's root stands for the scene itself and is not named.
        if (!n->mParent && n->mScene && &n->mScene->Root() == n) break;
        chain.push_back(n);
    }
    std::reverse(chain.begin(), chain.end());
    std::string path;
    for (const Node* n : chain) {
        if (!path.empty()) path += '/';
        path += n->mName;
    }
    return path;
}

std::string Node::FullPath() const {
    if (!mScene) return Path();
    const std::string path = Path();
    // The scene's root has an empty Path(), so it shows as the bare scene name.
    return path.empty() ? mScene->Name() : mScene->Name() + "/" + path;
}

Scene* Node::GetScene() const {
    return mScene;
}

World* Node::GetWorld() const {
    return mScene ? mScene->GetWorld() : nullptr;
}

bool Node::IsLoaded() const {
    return mScene && mScene->IsLoaded();
}

void Node::SetParent(Node& newParent) {
    if (&newParent == mParent) return;
    // Starting at newParent itself also rejects a node being made its own parent. This check and
    // the root check both come before any change, so a refused move leaves the tree as it was.
    for (const Node* n = &newParent; n; n = n->mParent) {
        if (n == this) {
            throw std::invalid_argument("cannot move '" + FullPath() + "' under its own subtree '" +
                                        newParent.FullPath() + "'");
        }
    }
    if (!mParent) throw std::logic_error("'" + FullPath() + "' is a root and cannot be moved");

    // Read before the move, because GetWorld goes through mScene, which is replaced below.
    World* oldWorld = GetWorld();
    auto& siblings = mParent->mChildren;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& child) { return child.get() == this; });
    // Ownership is taken out first; erasing the slot while it still held the node would destroy
    // it.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    mParent = &newParent;
    newParent.mChildren.push_back(std::move(self));
    SetSceneInSubtree(newParent.mScene);
    if (newParent.IsDestroyRequested()) MarkSubtreeDestroyRequested();
    // Leaving the world still owes OnDisable to the old one's components.
    World* world = GetWorld();
    RefreshSubtree(world ? world : oldWorld);
}

void Node::SetSiblingIndex(std::size_t index) {
    if (!mParent) return;
    auto& siblings = mParent->mChildren;
    const std::size_t from = SiblingIndex();
    // Indexes past the end mean the last place. The list holds at least this node, so size() - 1
    // cannot wrap.
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from < to) {
        // Moving A from 0 to 2 in A B C D rotates the first three entries by one and gives B C A
        // D; the others keep their relative order.
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from + 1),
                    siblings.begin() + static_cast<std::ptrdiff_t>(to + 1));
    } else if (to < from) {
        // The mirror case: moving D from 3 to 1 in A B C D gives A D B C.
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from + 1));
    }
}

std::size_t Node::SiblingIndex() const {
    if (!mParent) return 0;
    const auto& siblings = mParent->mChildren;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

// Each node stores its scene, so GetScene needs no walk to the root, but a change has to reach the
// whole subtree.
void Node::SetSceneInSubtree(Scene* scene) {
    mScene = scene;
    for (const auto& child : mChildren) child->SetSceneInSubtree(scene);
}

void Node::MarkSubtreeDestroyRequested() {
    MarkDestroyRequested();
    for (const auto& component : mComponents) component->MarkDestroyRequested();
    for (const auto& child : mChildren) child->MarkSubtreeDestroyRequested();
}

// Activation ---------------------------------------------------------------

void Node::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    RefreshSubtree(GetWorld());
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->mParent) {
        if (!n->mActiveSelf) return false;
    }
    return true;
}

// Components ---------------------------------------------------------------

Component& Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.mNode = this;
    if (IsDestroyRequested()) attached.MarkDestroyRequested();
    // Stored before the refresh, so a callback such as Awake can already find the component
    // through its node.
    mComponents.push_back(std::move(component));
    Refresh({Ref<Component>(attached)}, GetWorld());
    return attached;
}

bool Node::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    // Ancestors are checked once here; VisitBelow then needs only each node's own flag on the way
    // down.
    if (!includeInactive && !ActiveInHierarchy()) return true;
    return VisitBelow(includeInactive, visit);
}

bool Node::VisitBelow(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    if (!includeInactive && !mActiveSelf) return true;
    // Indexes: a visitor may add components or children.
    for (std::size_t i = 0; i < mComponents.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // The reference stays good if visit adds components: the vector may reallocate its
        // pointers, but the component itself does not move.
        Component& component = *mComponents[i];
        if (component.IsDestroyRequested()) continue;
        if (!visit(component)) return false;
    }
    for (std::size_t i = 0; i < mChildren.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (!mChildren[i]->VisitBelow(includeInactive, visit)) return false;
    }
    return true;
}

void Node::CollectComponents(std::vector<Ref<Component>>& out) const {
    for (const auto& component : mComponents) out.emplace_back(component.get());
    for (const auto& child : mChildren) child->CollectComponents(out);
}

void Node::RefreshSubtree(World* world) {
    std::vector<Ref<Component>> components;
    CollectComponents(components);
    Refresh(components, world);
}

// Works in passes over a snapshot rather than component by component. For a parent P and a child C
// that both become able to run, the order is P.Awake, C.Awake, P.OnEnable, C.OnEnable, so C is
// awake before P's OnEnable runs. A Ref whose component was destroyed by an earlier notice reads
// as null and is skipped.
void Node::Refresh(const std::vector<Ref<Component>>& components, World* world) {
    // Every step re-reads the state: a notice may switch other nodes on or off,
    // and those changes send their own notices.
    for (const auto& ref : components) {
        Component* c = ref.Get();
        if (c && c->mEnabledNotified && !c->ShouldBeEnabled()) {
            // The flag changes before the call, so a nested Refresh started by the callback does
            // not send the same notice twice. The passes below do likewise.
            c->mEnabledNotified = false;
            c->Call(&Component::OnDisable, "OnDisable");
        }
    }
    if (world) {
        // Raw pointers are enough here, as no notice is sent between filling the list and handing
        // it over.
        std::vector<const Component*> halted;
        for (const auto& ref : components) {
            const Component* c = ref.Get();
            if (c && c->mOwnsSequences && !c->CanRun()) halted.push_back(c);
        }
        world->Sequences().StopAll(std::move(halted));
    }
    for (const auto& ref : components) {
        Component* c = ref.Get();
        if (c && !c->mAwoken && c->CanRun()) {
            // Nothing here clears this flag, so switching a node off and on repeats OnEnable but
            // not Awake.
            c->mAwoken = true;
            c->Call(&Component::Awake, "Awake");
        }
    }
    for (const auto& ref : components) {
        Component* c = ref.Get();
        if (c && c->mAwoken && !c->mEnabledNotified && c->ShouldBeEnabled()) {
            c->mEnabledNotified = true;
            c->Call(&Component::OnEnable, "OnEnable");
            if (!c->mStarted && world) world->QueueStart(*c);
        }
    }
}

// Transform ----------------------------------------------------------------

Affine Node::LocalTransform() const {
    return Affine::FromTRS(position.xy(), rotation, scale);
}

Affine Node::WorldTransform() const {
    return mParent ? Affine::Compose(mParent->WorldTransform(), LocalTransform()) : LocalTransform();
}

Vec2 Node::WorldPosition() const {
    const Affine world = WorldTransform();
    return {world.tx, world.ty};
}

void Node::SetWorldPosition(Vec2 p) {
    // Takes the point into the parent's space: under a parent at (10, 0) with scale 2 and no
    // rotation, world (14, 6) becomes local (2, 3). The z coordinate is left alone.
    const Vec2 local = mParent ? mParent->WorldTransform().Inverse().Apply(p) : p;
    position.x = local.x;
    position.y = local.y;
}

Color Node::WorldColor() const {
    // Channels multiply, so alpha 0.5 under a parent with alpha 0.5 gives 0.25.
    return mParent ? mParent->WorldColor() * color : color;
}

}  // namespace engine
