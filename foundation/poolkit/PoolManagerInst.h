#pragma once
// A pool manager on a scene object: one recycle bin per template, made on first spawn. Spawned
// copies are detached, placed and activated; returned ones go back under the manager. Bins that
// do not persist are dropped when the active scene changes; free copies are trimmed at intervals.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/poolkit/PoolRecycleBin.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Signal.h"

namespace PoolKit {

class PoolManagerInst : public Platform::Engine::Component {
public:
    using Vector3 = Platform::Engine::Vector3;
    using Quaternion = Platform::Engine::Quaternion;
    using SceneObject = Platform::Engine::SceneObject;

    PoolManagerInst() = default;
    // The scene's settings, for managers made in code (fields set after AddComponent come too late).
    PoolManagerInst(std::vector<std::shared_ptr<PoolRecycleBin>> bins, float cullInterval, bool persist)
        : recycleBinCollection(std::move(bins)), cullExcessObjectsInterval(cullInterval),
          persistBetweenScenes(persist) {}

    // Set in the scene, before the object wakes.
    bool showDebugMessages = false;
    std::vector<std::shared_ptr<PoolRecycleBin>> recycleBinCollection;
    float cullExcessObjectsInterval = 10;
    bool persistBetweenScenes = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void initializePrefabPools();
    SceneObject* spawn(SceneObject& prefab, Vector3 position = {},
                       Quaternion rotation = Quaternion::Identity());
    SceneObject* spawn(std::int64_t prefabId, Vector3 position = {},
                       Quaternion rotation = Quaternion::Identity());
    SceneObject* spawn(const std::string& prefabName, Vector3 position = {},
                       Quaternion rotation = Quaternion::Identity());
    void despawn(SceneObject* copy);
    void despawnAfterDelay(SceneObject* copy, float seconds);
    void addRecycleBin(SceneObject& prefab, std::int32_t preload = 0);
    void manageRecycleBin(const std::shared_ptr<PoolRecycleBin>& bin);
    void removeBinFromOtherBundle(const SceneObject& prefab);
    void removeRecycleBin(const std::shared_ptr<PoolRecycleBin>& bin, bool destroyAll);
    std::shared_ptr<PoolRecycleBin> recycleBinForTemplate(const SceneObject& prefab) const;
    std::shared_ptr<PoolRecycleBin> recycleBinForTemplateName(const std::string& name) const;
    static SceneObject& InstantiateNew(const SceneObject& prefab, Vector3 position = {},
                                       Quaternion rotation = Quaternion::Identity());

    void cullExcessObjects();
    // Copies out of their bins that the manager still knows.
    std::size_t TrackedCopyCount() {
        ForgetDestroyedCopies();
        return _goIdToInstanceId.size();
    }

private:
    void activeSceneChanged(const std::string& oldScene, const std::string& newScene);
    void ForgetDestroyedCopies();

    struct Delayed {
        Platform::Engine::Ref<SceneObject> copy;
        float due;
    };
    struct Tracked {
        std::int64_t prefabId;
        Platform::Engine::Ref<SceneObject> copy;
    };

    std::unordered_map<std::int64_t, std::shared_ptr<PoolRecycleBin>> _instanceIdToRecycleBin;
    std::unordered_map<std::int64_t, Tracked> _goIdToInstanceId;
    std::unordered_map<std::string, std::int64_t> _poolNameToInstanceId;
    Platform::Engine::Ref<Platform::Engine::Transform> transform;

    std::vector<Delayed> delayed_;
    bool cullRunning_ = false;
    float nextCull_ = 0;
    std::size_t forgetAt_ = 64;
    Platform::Engine::Signal<const std::string&, const std::string&>::Id sceneChangedHandler_ = 0;
};

} // namespace PoolKit
