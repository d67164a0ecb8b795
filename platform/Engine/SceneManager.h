#pragma once
// SceneManager: scenes registered by name with a builder, loaded one at a time. Loading a scene
// unloads the active one (its objects are destroyed, except those kept with DontDestroyOnLoad),
// builds the new one, wakes its objects, and raises ActiveSceneChanged(old name, new name); before
// the first load the active scene is an empty one with an empty name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine/AsyncOperation.h"
#include "platform/Engine/Scene.h"
#include "platform/Engine/Signal.h"

namespace Platform::Engine {

using SceneBuilder = std::function<void(Scene& scene)>;

class SceneManager {
public:
    // Replaces a builder registered under the same name.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool HasScene(std::string_view name);

    // Loads now. Objects of the old scene are missing at once; their OnDisable and OnDestroy run
    // before the builder when called outside a frame, at the end of the frame when inside one.
    // An unregistered name logs an error and returns false.
    static bool LoadScene(const std::string& name);
    // Loads over the next frames (the frame loop advances it). An unregistered name logs an
    // error and returns null.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene& GetActiveScene();
    // The scene that keeps objects across loads.
    static Scene& DontDestroyOnLoadScene();
    // The active scene, then the one that keeps objects across loads.
    static std::vector<Scene*> GetLoadedScenes();

    // (old name, new name)
    static Signal<const std::string&, const std::string&>& ActiveSceneChanged();
    // After a scene is built and its objects woke.
    static Signal<const std::string&>& SceneLoaded();
    // After a scene's objects were destroyed.
    static Signal<const std::string&>& SceneUnloaded();

    // Called by the frame loop once a frame.
    static void AdvanceAsyncLoads();
};

} // namespace Platform::Engine
