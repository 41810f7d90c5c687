/*
 * Runs the frame loop over the loaded scenes and applies the changes requested along the way.
 * Loads, unloads, destroys and starts are queued and carried out at fixed points of Tick: loads
 * and starts before input and updates, destroys and unloads after rendering. The persistent scene
 * is held apart from the scene list, so it outlives the others. Nodes and whole scenes share one
 * teardown, which notifies the components before anything is freed.
 */
#include "engine/world.hpp"

#include "engine/component.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/render/render_system.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace engine {

namespace {

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

// Call it only inside a catch handler: the rethrow recovers the exception's type, and with no
// exception in flight it would terminate the program.
std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

World::World(Services& services)
    : mServices(services), mPersistent(std::make_unique<Scene>(kPersistentSceneName, -1)) {
    // Set by hand, as this scene does not pass through BuildScene.
    mPersistent->mWorld = this;
    mPersistent->mLoaded = true;
}

World::~World() {
    // Components still hear OnDisable and OnDestroy: newest scene first, the
    // persistent root last. Requests made meanwhile are dropped.
    while (!mScenes.empty()) {
        Scene& scene = *mScenes.back();
        scene.mLoaded = false;
        TearDown(scene.Root());
        mScenes.pop_back();
    }
    mPersistent->mLoaded = false;
    TearDown(mPersistent->Root());
    mSequences.StopAll();
}

// Scenes -------------------------------------------------------------------

void World::LoadScene(std::string_view name, LoadMode mode) {
    const auto index = mCatalog.IndexOf(name);
    // Thrown at the caller, before anything is queued, so ApplyPendingLoads meets only indexes the
    // catalog knew.
    if (!index) throw std::invalid_argument("unknown scene '" + std::string(name) + "'");
    mPendingLoads.push_back({*index, mode});
}

void World::LoadScene(int buildIndex, LoadMode mode) {
    mCatalog.NameOf(buildIndex);  // validates the index
    mPendingLoads.push_back({buildIndex, mode});
}

void World::UnloadScene(std::string_view name) {
    for (const auto& scene : mScenes) {
        // Skipping marked scenes lets a second call reach a second scene of the same name.
        if (scene->Name() == name && !scene->mUnloading) {
            scene->mUnloading = true;
            scene->mUnloadFrame = mFrameCount;
            return;
        }
    }
}

Scene* World::FindScene(std::string_view name) const {
    if (mPersistent->Name() == name) return mPersistent.get();
    // A scene on its way out is returned only when no other bears the name, so a freshly loaded
    // copy hides the old one.
    Scene* unloading = nullptr;
    for (const auto& scene : mScenes) {
        if (scene->Name() != name) continue;
        if (!scene->mUnloading) return scene.get();
        if (!unloading) unloading = scene.get();
    }
    return unloading;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> scenes{mPersistent.get()};
    for (const auto& scene : mScenes) scenes.push_back(scene.get());
    return scenes;
}

std::uint64_t World::OnSceneUnloaded(SceneNotice notice) {
    const std::uint64_t id = mNextSubscription++;
    mUnloadNotices.emplace_back(id, std::move(notice));
    return id;
}

void World::RemoveSceneUnloaded(std::uint64_t subscription) {
    std::erase_if(mUnloadNotices, [subscription](const auto& s) { return s.first == subscription; });
}

void World::RaiseSceneUnloaded(const std::string& name) {
    const auto notices = mUnloadNotices;  // a handler may subscribe or leave
    // As the copy is walked, a handler removed during this round is still called in it.
    for (const auto& [id, notice] : notices) {
        try {
            notice(name);
        } catch (...) {
            LogError("scene-unloaded notice for '{}' failed: {}", name, CurrentExceptionText());
        }
    }
}

void World::ApplyPendingLoads() {
    // Loads asked for while these run wait for the next frame.
    const auto loads = std::exchange(mPendingLoads, {});
    for (const PendingLoad& load : loads) {
        // Single also clears scenes added earlier in the same batch; the persistent scene is not
        // in mScenes and stays.
        if (load.mode == LoadMode::Single) {
            while (!mScenes.empty()) RemoveScene(0);
        }
        BuildScene(load.buildIndex);
    }
}

void World::BuildScene(int buildIndex) {
    // The scene joins mScenes only after its builder returns. If the builder throws, the partial
    // scene is freed on return, but scenes already removed by a Single load do not come back.
    auto scene = std::make_unique<Scene>(mCatalog.NameOf(buildIndex), buildIndex);
    scene->mWorld = this;
    try {
        mCatalog.BuilderOf(buildIndex)(*scene);
    } catch (...) {
        const BuildFailure failure{scene->Name(), CurrentExceptionText()};
        if (mBuildFailureHandler) {
            mBuildFailureHandler(failure);
        } else {
            LogError("building scene '{}' failed: {}", failure.scene, failure.reason);
        }
        return;
    }
    // Taken before the move empties the pointer; the Scene object itself stays where it is.
    Scene& built = *scene;
    mScenes.push_back(std::move(scene));
    built.mLoaded = true;
    built.Root().RefreshSubtree(this);
    ++mArrivals;
}

void World::RemoveScene(std::size_t index) {
    Scene& scene = *mScenes[index];
    scene.mLoaded = false;
    TearDown(scene.Root());
    // Teardown code cannot add or drop scenes, but find it again to be sure.
    auto it =
        std::find_if(mScenes.begin(), mScenes.end(), [&scene](const auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> removed = std::move(*it);
    mScenes.erase(it);
    // Copied because the scene is freed before the handlers run; they get the name of a scene that
    // is already gone.
    const std::string name = removed->Name();
    removed.reset();
    RaiseSceneUnloaded(name);
}

// Objects ------------------------------------------------------------------

void World::Destroy(Node& node) {
    if (node.IsDestroyRequested()) return;
    if (!node.Parent()) {
        LogWarning("'{}' is a scene root; unload the scene instead", node.FullPath());
        return;
    }
    // The mark counts at once, as UpdateTree skips the node, while the object itself stays until
    // ApplyDestroys.
    node.MarkSubtreeDestroyRequested();
    mPendingNodeDestroys.emplace_back(node);
}

void World::Destroy(Component& component) {
    if (component.IsDestroyRequested()) return;
    component.MarkDestroyRequested();
    mPendingComponentDestroys.emplace_back(component);
}

void World::DontDestroyOnLoad(Node& rootNode) {
    Scene* scene = rootNode.GetScene();
    if (scene == mPersistent.get()) return;
    if (!scene || scene->GetWorld() != this || rootNode.Parent() != &scene->Root()) {
        LogWarning("DontDestroyOnLoad needs a root-level node of a loaded scene: '{}'", rootNode.FullPath());
        return;
    }
    // Reparenting is enough: scene removal works on mScenes, which does not hold the persistent
    // scene.
    rootNode.SetParent(mPersistent->Root());
}

bool World::VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const {
    // A false from one tree ends the walk and is passed on to the caller.
    if (!mPersistent->Root().VisitComponents(includeInactive, visit)) return false;
    for (std::size_t i = 0; i < mScenes.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (!mScenes[i]->Root().VisitComponents(includeInactive, visit)) return false;
    }
    return true;
}

Node* World::FindNode(std::string_view path) const {
    // "Menu/Panel/Title" is tried first as "Panel/Title" in a scene named Menu, then as a full
    // path below each root, the persistent one first. Without a slash, a scene of that name wins
    // over a node.
    const auto slash = path.find('/');
    if (Scene* scene = FindScene(path.substr(0, slash))) {
        if (slash == std::string_view::npos) return &scene->Root();
        if (Node* node = scene->Root().Find(path.substr(slash + 1))) return node;
    }
    for (Scene* scene : LoadedScenes()) {
        if (Node* node = scene->Root().Find(path)) return node;
    }
    return nullptr;
}

void World::TearDown(Node& root) {
    root.MarkSubtreeDestroyRequested();
    // Held as Refs and looked up before each use, since a callback may remove a component that is
    // still to come.
    std::vector<Ref<Component>> components;
    root.CollectComponents(components);
    std::reverse(components.begin(), components.end());  // children first
    // The passes are separate so that every OnDisable in the tree has run before the first
    // OnDestroy.
    for (const auto& ref : components) {
        Component* c = ref.Get();
        if (c && c->mEnabledNotified) {
            // Cleared before the call, so OnDisable is not sent again if teardown is entered a
            // second time.
            c->mEnabledNotified = false;
            c->Call(&Component::OnDisable, "OnDisable");
        }
    }
    // Gathered after the OnDisable pass, so a component that came to own a sequence during it is
    // included.
    std::vector<const Component*> owners;
    owners.reserve(components.size());
    for (const auto& ref : components) {
        const Component* c = ref.Get();
        if (c && c->mOwnsSequences) owners.push_back(c);
    }
    mSequences.StopAll(std::move(owners));
    for (const auto& ref : components) {
        Component* c = ref.Get();
        // A component that never awoke gets no OnDestroy.
        if (c && c->mAwoken) c->Call(&Component::OnDestroy, "OnDestroy");
    }
}

void World::DestroyNow(Node& node) {
    TearDown(node);
    Node* parent = node.Parent();
    if (!parent) return;
    auto& siblings = parent->mChildren;
    // This drops the parent's hold on the node; do not use it afterwards.
    std::erase_if(siblings, [&node](const auto& child) { return child.get() == &node; });
}

void World::DestroyNow(Component& component) {
    Component* c = &component;
    Ref<Component> alive(c);
    if (c->mEnabledNotified) {
        c->mEnabledNotified = false;
        c->Call(&Component::OnDisable, "OnDisable");
    }
    if (c->mOwnsSequences) mSequences.StopAll(*c);
    if (c->mAwoken && alive) c->Call(&Component::OnDestroy, "OnDestroy");
    if (!alive) return;
    auto& components = c->mNode->mComponents;
    std::erase_if(components, [c](const auto& owned) { return owned.get() == c; });
}

void World::ApplyDestroys() {
    // Callbacks may ask for more destroys. The exchange leaves an empty queue for them, and the
    // loop runs until both queues stay empty.
    while (!mPendingNodeDestroys.empty() || !mPendingComponentDestroys.empty()) {
        for (const auto& ref : std::exchange(mPendingNodeDestroys, {})) {
            // Empty when the node already went with an ancestor earlier in the batch.
            if (Node* node = ref.Get()) DestroyNow(*node);
        }
        for (const auto& ref : std::exchange(mPendingComponentDestroys, {})) {
            if (Component* component = ref.Get()) DestroyNow(*component);
        }
    }
}

void World::ApplyDeferred() {
    ApplyDestroys();
    // An unload asked for in this frame waits for the end of the next one.
    for (std::size_t i = 0; i < mScenes.size();) {
        const Scene& scene = *mScenes[i];
        // A request in frame 10 fails 10 < 10 at the end of that frame and passes 10 < 11 at the
        // end of the next.
        if (scene.mUnloading && scene.mUnloadFrame < mFrameCount) {
            // The following scene slides into slot i, so i must not advance.
            RemoveScene(i);
        } else {
            ++i;
        }
    }
    // Takes the destroys requested by callbacks and notices during the unloads above.
    ApplyDestroys();
}

// Frame --------------------------------------------------------------------

void World::QueueStart(Component& component) {
    ++mArrivals;
    mPendingStarts.emplace_back(component);
}

void World::RunPendingStarts() {
    // A Start may add components; theirs run in the same pass.
    while (!mPendingStarts.empty()) {
        for (const auto& ref : std::exchange(mPendingStarts, {})) {
            Component* c = ref.Get();
            // A component switched off before its Start is queued again on OnEnable.
            if (!c || c->mStarted || !c->mEnabledNotified || !c->ShouldBeEnabled()) continue;
            // Set before the call, so a component queued again from inside its own Start does not
            // start twice.
            c->mStarted = true;
            c->Call(&Component::Start, "Start");
        }
    }
}

void World::UpdateTree(Node& node, float dt) {
    // Returning here leaves out the children too, whatever their own active flag says.
    if (!node.mActiveSelf || node.IsDestroyRequested()) return;
    // Indexes, not iterators: an Update may add components or children.
    for (std::size_t i = 0; i < node.mComponents.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // The vector holds pointers, so c stays valid when an Update adds components and the
        // vector reallocates; requested destroys wait for ApplyDestroys.
        Component& c = *node.mComponents[i];
        if (!c.mStarted || !c.mEnabledNotified || c.IsDestroyRequested()) continue;
        // Caught for each component, so one that throws does not keep the rest from updating.
        try {
            c.Update(dt);
        } catch (...) {
            c.ReportFailure("Update");
        }
    }
    for (std::size_t i = 0; i < node.mChildren.size(); ++i) {  // NOLINT(modernize-loop-convert)
        UpdateTree(*node.mChildren[i], dt);
    }
}

void World::Tick(float dtSeconds) {
    // Finiteness is tested first because clamp would let NaN through. A step of -0.5 becomes 0,
    // and a long stall is cut to kMaxFrameSeconds.
    const float dt = std::isfinite(dtSeconds) ? std::clamp(dtSeconds, 0.0f, kMaxFrameSeconds) : 0.0f;
    ++mFrameCount;
    // Summed in double and narrowed only for mTime; a float sum would lose small steps as it
    // grows.
    mClock += static_cast<double>(dt);
    mTime = static_cast<float>(mClock);
    mDeltaTime = dt;
    mSequences.BeginFrame(mFrameCount, mClock);

    ApplyPendingLoads();
    // Runs after the loads and before input and updates, so a component from a scene built this
    // frame can start and update in the same frame.
    RunPendingStarts();

    if (mServices.input) {
        try {
            mServices.input->Dispatch(*this);
        } catch (...) {
            LogError("input dispatch failed: {}", CurrentExceptionText());
        }
    }

    UpdateTree(mPersistent->Root(), dt);
    for (std::size_t i = 0; i < mScenes.size(); ++i) {  // NOLINT(modernize-loop-convert)
        UpdateTree(mScenes[i]->Root(), dt);
    }

    mSequences.ResumeDue();

    if (mServices.renderer) {
        try {
            mServices.renderer->Render(*this);
        } catch (...) {
            LogError("render failed: {}", CurrentExceptionText());
        }
    }

    mSequences.ResumeEndOfFrame();
    // Last, so objects destroyed by request during the updates stay in memory through rendering.
    ApplyDeferred();
}

}  // namespace engine
