#pragma once

#include "engine/callback.hpp"
#include "engine/scene.hpp"
#include "engine/sequence_scheduler.hpp"
#include "engine/services.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LoadMode { Single, Additive };

// Holds the loaded scenes (plus the persistent root) and runs the frame:
//  1. pending scene loads (Awake, OnEnable), then pending Starts;
//  2. input dispatch; 3. Update; 4. sequences whose wait is over;
//  5. render; 6. end-of-frame sequences; 7. deferred destroys and unloads.
class World {
public:
    static constexpr float kMaxFrameSeconds = 0.1f;

    explicit World(Services& services);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Services& GetServices() const { return mServices; }
    SceneCatalog& Catalog() { return mCatalog; }

    // Scene loads take effect at the start of the next frame. A Single load
    // destroys every scene (not the persistent root) first.
    void LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    void LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    // Gone at the end of the frame after the request; raises the
    // scene-unloaded notice then. Unknown or not-loaded names are ignored.
    void UnloadScene(std::string_view name);
    Scene* FindScene(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;  // in load order, persistent root first
    Scene& PersistentScene() { return *mPersistent; }

    // Notices ---------------------------------------------------------
    using SceneNotice = std::function<void(const std::string& sceneName)>;
    std::uint64_t OnSceneUnloaded(SceneNotice notice);  // returns a subscription id
    void RemoveSceneUnloaded(std::uint64_t subscription);

    // A scene whose builder throws is not loaded, and what was asked for
    // never shows. Whoever runs the world decides what follows: the handler
    // hears the scene's name and the reason. Without one the failure is logged.
    struct BuildFailure {
        std::string scene;
        std::string reason;
    };
    using BuildFailureHandler = std::function<void(const BuildFailure&)>;
    void SetBuildFailureHandler(BuildFailureHandler handler) { mBuildFailureHandler = std::move(handler); }

    // Objects ---------------------------------------------------------
    void Destroy(Node& node);            // deferred to the end of the frame
    void Destroy(Component& component);  // deferred to the end of the frame
    void DontDestroyOnLoad(Node& rootNode);

    // Walks loaded scenes in load order (persistent root first), depth first;
    // only components of nodes active in hierarchy unless includeInactive.
    template <typename T>
    T* FindFirst(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindAll(bool includeInactive = false) const;
    // "Scene/Path/To/Node" or "Path/To/Node" searched in every scene.
    Node* FindNode(std::string_view path) const;
    // Grows whenever a component may have joined the loaded scenes: a scene
    // built, a component enabled for its first time. A search that found
    // nothing finds nothing new until this changes (see WorldWatch).
    std::uint64_t Arrivals() const { return mArrivals; }

    // Frame -------------------------------------------------------------
    void Tick(float dtSeconds);                     // dt is clamped to kMaxFrameSeconds
    float Time() const { return mTime; }            // game seconds since start
    float DeltaTime() const { return mDeltaTime; }  // this frame's clamped dt
    std::uint64_t FrameCount() const { return mFrameCount; }

    SequenceScheduler& Sequences() { return mSequences; }

    // Every component of every loaded scene, in FindFirst's order.
    bool VisitComponents(bool includeInactive, const std::function<bool(Component&)>& visit) const;

private:
    struct PendingLoad {
        int buildIndex;
        LoadMode mode;
    };

    void ApplyPendingLoads();
    void BuildScene(int buildIndex);
    void RunPendingStarts();
    void QueueStart(Component& component);
    void UpdateTree(Node& node, float dt);
    void ApplyDeferred();
    void ApplyDestroys();
    // OnDisable, sequences stopped, then OnDestroy, children first; the
    // caller frees the nodes afterwards.
    void TearDown(Node& root);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void RemoveScene(std::size_t index);
    void RaiseSceneUnloaded(const std::string& name);

    Services& mServices;
    SceneCatalog mCatalog;
    std::unique_ptr<Scene> mPersistent;
    std::vector<std::unique_ptr<Scene>> mScenes;
    std::vector<PendingLoad> mPendingLoads;
    std::vector<Ref<Component>> mPendingStarts;
    std::vector<Ref<Node>> mPendingNodeDestroys;
    std::vector<Ref<Component>> mPendingComponentDestroys;
    std::vector<std::pair<std::uint64_t, SceneNotice>> mUnloadNotices;
    std::uint64_t mNextSubscription = 1;
    BuildFailureHandler mBuildFailureHandler;
    std::uint64_t mArrivals = 0;
    SequenceScheduler mSequences;
    double mClock = 0.0;  // summed in double so long runs keep frame precision
    float mTime = 0.0f;
    float mDeltaTime = 0.0f;
    std::uint64_t mFrameCount = 0;
    friend class Node;
    friend class Component;
};

}  // namespace engine

#include "engine/world_impl.hpp"
