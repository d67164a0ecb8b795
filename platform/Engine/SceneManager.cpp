/*
 * Keeps scene builders by name and swaps the active scene by running one of them. LoadScene does
 * the whole change in one call: replace the active scene, hand over the old one for unloading,
 * build, wake, then raise the signals. LoadSceneAsync just queues an operation, and
 * AdvanceAsyncLoads works on the front of that queue until it can call LoadScene.
 */
#include "platform/Engine/SceneManager.h"

#include <deque>
#include <map>

#include "platform/Core/Log.h"
#include "platform/Engine/Detail/World.h"

namespace Platform::Engine {

using Detail::World;

namespace {
struct State {
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::deque<std::shared_ptr<AsyncOperation>> loads;
    Signal<const std::string&, const std::string&> activeSceneChanged;
    Signal<const std::string&> sceneLoaded;
    Signal<const std::string&> sceneUnloaded;
};
State& S() {
    static State state;
    return state;
}
} // namespace

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    S().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return S().builders.find(name) != S().builders.end();
}

bool SceneManager::LoadScene(const std::string& name) {
    auto it = S().builders.find(name);
    if (it == S().builders.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return false;
    }
    // The copy also keeps the running function alive if the builder registers its own name again.
    SceneBuilder builder = it->second; // a builder may register scenes
    World& world = World::Get();
    std::unique_ptr<Scene> old = world.ReplaceActive(name);
    // Copied because the old scene is given away next and the signal needs its name later.
    std::string oldName = old->Name();
    world.BeginUnload(std::move(old));

    Scene& scene = world.ActiveScene();
    // While this is set, ActiveInHierarchy is false for the scene's objects, so components added
    // by the builder don't wake one by one before the scene is complete.
    scene.building_ = true;
    try {
        if (builder)
            builder(scene);
    } catch (...) {
        // After a throw the new scene stays active with whatever was built, and neither signal
        // below is raised.
        scene.building_ = false;
        throw;
    }
    scene.building_ = false;
    for (SceneObject* root : scene.GetRootObjects()) {
        Ref<SceneObject> ref(root);
        if (ref && root->ActiveInHierarchy())
            world.Wake(*root);
    }
    S().activeSceneChanged.Raise(oldName, name);
    S().sceneLoaded.Raise(name);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>(name);
    S().loads.push_back(op);
    return op;
}

void SceneManager::AdvanceAsyncLoads() {
    // One load at a time, in request order: a frame to load, then activation once allowed.
    if (S().loads.empty())
        return;
    std::shared_ptr<AsyncOperation> op = S().loads.front();
    // The first call finds 0, reports 0.9 and returns; the second finds 1 and may load. An
    // operation that isn't allowed to activate stays at the front and holds back those behind it.
    if (op->framesLoading_++ == 0) {
        op->progress_ = 0.9f;
        return;
    }
    if (!op->allowActivation_)
        return;
    // Removed before loading, so a builder that throws isn't run again next frame; op keeps the
    // operation alive.
    S().loads.pop_front();
    LoadScene(op->sceneName_);
    op->Complete();
}

Scene& SceneManager::GetActiveScene() {
    return World::Get().ActiveScene();
}

Scene& SceneManager::DontDestroyOnLoadScene() {
    return World::Get().PersistentScene();
}

std::vector<Scene*> SceneManager::GetLoadedScenes() {
    return {&World::Get().ActiveScene(), &World::Get().PersistentScene()};
}

Signal<const std::string&, const std::string&>& SceneManager::ActiveSceneChanged() {
    return S().activeSceneChanged;
}

Signal<const std::string&>& SceneManager::SceneLoaded() {
    return S().sceneLoaded;
}

Signal<const std::string&>& SceneManager::SceneUnloaded() {
    return S().sceneUnloaded;
}

namespace Detail {
void ResetSceneManager() {
    S().builders.clear();
    S().loads.clear();
    S().activeSceneChanged.Clear();
    S().sceneLoaded.Clear();
    S().sceneUnloaded.Clear();
}
} // namespace Detail

} // namespace Platform::Engine
