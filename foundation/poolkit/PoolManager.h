#pragma once
// The pool as a process-wide singleton: the first manager that wakes serves every static call,
// and a second one destroys its own object. Bins without a root keep their free copies under it.
#include <memory>
#include <string>
#include <vector>

#include "foundation/poolkit/PoolManagerInst.h"

namespace PoolKit {

class PoolManager : public Platform::Engine::Component {
public:
    using SceneObject = Platform::Engine::SceneObject;
    using Vector3 = Platform::Engine::Vector3;
    using Quaternion = Platform::Engine::Quaternion;

    PoolManager() = default;
    PoolManager(std::vector<std::shared_ptr<PoolRecycleBin>> bins, float cullInterval, bool persist)
        : recycleBinCollection(std::move(bins)), cullExcessObjectsInterval(cullInterval),
          persistBetweenScenes(persist) {}

    // Set in the scene, before the object wakes.
    std::vector<std::shared_ptr<PoolRecycleBin>> recycleBinCollection;
    float cullExcessObjectsInterval = 10;
    bool persistBetweenScenes = false;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Null when no manager is awake.
    static PoolManager* Instance();

    static SceneObject* spawn(SceneObject& prefab, Vector3 position = {},
                              Quaternion rotation = Quaternion::Identity());
    static SceneObject* spawn(const std::string& prefabName, Vector3 position = {},
                              Quaternion rotation = Quaternion::Identity());
    static void despawn(SceneObject* copy);
    static void despawnAfterDelay(SceneObject* copy, float seconds);

private:
    static Platform::Engine::Ref<PoolManager>& Slot();
    // The pooling itself lives in a manager component on the same object.
    Platform::Engine::Ref<PoolManagerInst> pools_;
};

} // namespace PoolKit
