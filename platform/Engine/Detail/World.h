#pragma once
// The engine's internal state: the scenes, the update list of components, activation walks and
// the queue of deferred destructions. Not for use outside platform/Engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Engine/Scene.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Template.h"

namespace Platform::Engine::Detail {

class World {
public:
    static World& Get();

    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }

    // Components in creation order; destroyed entries become null until the next compaction.
    void Register(Component& component);
    void Unregister(Component& component);
    void Compact();
    const std::vector<Component*>& Components() const { return components_; }

    // Walks after a change of ActiveInHierarchy (from inactive to active, or back).
    void Wake(SceneObject& object);
    void WakeComponent(Component& component);
    void Sleep(SceneObject& object);

    void RequestDestroy(SceneObject& object);
    void RequestDestroy(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void FlushDestroyed();
    bool HasPendingDestroys() const { return !pending_.empty(); }

    // Scene changes (SceneManager).
    std::unique_ptr<Scene> ReplaceActive(std::string name);
    void BeginUnload(std::unique_ptr<Scene> scene);
    void MoveToPersistent(SceneObject& root);

    bool inFrame = false;

    // Instantiation helpers.
    static void Hold(SceneObject& root, int delta) { root.building_ += delta; }
    static void SetSource(SceneObject& root, std::shared_ptr<const Template> source) {
        root.sourceTemplate_ = std::move(source);
    }
    static std::shared_ptr<const Template> SourceOf(const SceneObject& object) {
        return object.sourceTemplate_;
    }
    static void CopyLayout(SceneObject& to, const SceneObject& from);
    static void MarkStarted(Component& c) { c.started_ = true; }

    void Reset();

private:
    World();
    ~World();
    struct Pending {
        EngineObject* target;
        std::shared_ptr<const Liveness> life;
        bool isObject;
    };
    static void MarkSubtree(SceneObject& object);
    static void SetSceneOfSubtree(SceneObject& object, Scene& scene);
    void ReleaseUnloadedScenes();

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> unloading_;
    int nextHandle_ = 1;
    std::vector<Component*> components_;
    std::vector<Pending> pending_;
    int teardownDepth_ = 0;
};

// Scene manager state, reset by ResetForTests.
void ResetSceneManager();
// Runs an engine-invoked callback, logging a failure instead of letting it end the frame.
void Guarded(Component& component, const char* callback, void (Component::*fn)());

} // namespace Platform::Engine::Detail
