#pragma once
// The free copies of one template: preallocated, handed out last-returned-first, optionally
// capped, and trimmed at intervals. Free copies are inactive children of the bin's parent.
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Signal.h"

namespace PoolKit {

class PoolRecycleBin {
public:
    static constexpr const char* InitializeMarker = "PR.PoolKit.InitializeBin";
    static constexpr const char* AllocateMarker = "PR.PoolKit.AllocateObjects";

    explicit PoolRecycleBin(Platform::Engine::Ref<Platform::Engine::Transform> root = {})
        : root(std::move(root)) {}

    Platform::Engine::Signal<Platform::Engine::SceneObject&> onSpawnedEvent;
    Platform::Engine::Signal<Platform::Engine::SceneObject&> onDespawnedEvent;

    Platform::Engine::Ref<Platform::Engine::SceneObject> prefab;
    std::int32_t instancesToPreallocate = 5;
    std::int32_t instancesToAllocateIfEmpty = 1;
    bool imposeHardLimit = false;
    std::int32_t hardLimit = 5;
    bool cullExcessPrefabs = false;
    std::int32_t instancesToMaintainInPool = 5;
    float cullInterval = 10;
    bool automaticallyRecycleParticleSystems = false;
    bool persistBetweenScenes = false;

    void initialize();
    void allocateSceneObjects(std::int32_t count);
    Platform::Engine::Transform* Parent() const;
    Platform::Engine::SceneObject* pop();
    Platform::Engine::SceneObject* spawn();
    void despawn(Platform::Engine::SceneObject& copy);
    void clearBin(bool destroyAll);
    void cullExcessObjects();

    // The template's name when the bin was started; the bin is known by it after the template is gone.
    const std::string& PrefabName() const { return prefabName_; }
    // Free copies that still exist: one destroyed from outside (by its scene or a caller) is not free.
    std::size_t FreeCount() const;
    std::int32_t SpawnedCount() const { return _spawnedInstanceCount; }

private:
    Platform::Engine::SceneObject* PopFree();
    // Forgets free copies destroyed from outside, so counts and trimming see the live ones only.
    void DropDestroyed();

    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _gameObjectPool;
    std::unordered_set<std::int64_t> _pooledObjects;
    float _timeOfLastCull = std::numeric_limits<float>::lowest();
    std::int32_t _spawnedInstanceCount = 0;
    Platform::Engine::Ref<Platform::Engine::Transform> root;
    std::string prefabName_;
};

} // namespace PoolKit
