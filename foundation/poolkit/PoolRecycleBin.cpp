/*
 * Keeps one template's free copies in a list, with their ids in a set beside it, and counts the
 * copies that are out. A spawn takes the newest free copy and makes more only when none is left; a
 * despawn switches the copy off and puts it back. List and set must change together, because the
 * set is what tells a repeated return from a first one. The bin should be initialized before use,
 * since that fills the stock and records the template's name.
 */
#include "foundation/poolkit/PoolRecycleBin.h"

#include <algorithm>

#include <string>

#include "foundation/poolkit/PoolManager.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Template.h"
#include "platform/Engine/Time.h"

namespace PoolKit {

using Platform::Engine::SceneObject;
using Platform::Engine::Transform;

namespace {

bool IsUI(const SceneObject& object) {
    return object.GetUIRect() != nullptr;
}

} // namespace

// Starts the free list afresh without destroying what it held or touching the count of copies that
// are out. A negative preallocation reserves nothing and makes nothing.
void PoolRecycleBin::initialize() {
    Platform::Log::BeginSample(InitializeMarker);
    // If the template is already gone, the name from an earlier start is kept.
    if (prefab)
        prefabName_ = prefab->Name();
    _gameObjectPool.clear();
    _gameObjectPool.reserve(instancesToPreallocate > 0 ? static_cast<std::size_t>(instancesToPreallocate)
                                                       : 0);
    _pooledObjects.clear();
    _pooledObjects.reserve(_gameObjectPool.capacity());
    if (instancesToPreallocate >= 1)
        allocateSceneObjects(instancesToPreallocate);
    Platform::Log::EndSample();
}

void PoolRecycleBin::allocateSceneObjects(std::int32_t count) {
    Platform::Log::BeginSample(AllocateMarker);
    const auto freeCount = static_cast<std::int32_t>(_gameObjectPool.size());
    // The limit here bounds the free copies, not those in use: with a limit of 5 and 3 free, a
    // request for 4 is cut to 2. At or above the limit the count drops to zero or below and the
    // loop does not run.
    if (imposeHardLimit && freeCount + count > hardLimit)
        count = hardLimit - freeCount;
    for (std::int32_t i = 0; i < count && prefab; ++i) {
        SceneObject& copy = Platform::Engine::Instantiate(*prefab);
        copy.SetName(prefab->Name());
        // With neither a root nor a manager, the copy keeps the place it was made in.
        if (Transform* parent = Parent())
            copy.GetTransform().SetParent(parent, !IsUI(copy));
        copy.SetActive(false);
        _gameObjectPool.emplace_back(copy);
        _pooledObjects.insert(copy.InstanceId());
    }
    Platform::Log::EndSample();
}

Transform* PoolRecycleBin::Parent() const {
    if (root)
        return root.Get();
    if (PoolManager* manager = PoolManager::Instance())
        return &manager->GetTransform();
    return nullptr;
}

SceneObject* PoolRecycleBin::PopFree() {
    // A free copy may have been destroyed by its parent's scene or by a caller: skip it.
    while (!_gameObjectPool.empty()) {
        auto ref = _gameObjectPool.back();
        _gameObjectPool.pop_back();
        SceneObject* copy = ref.Get();
        if (copy == nullptr)
            continue;
        // The id leaves the set with the copy, or the copy's later return would be refused as a
        // repeat.
        _pooledObjects.erase(copy->InstanceId());
        return copy;
    }
    return nullptr;
}

// Gives a copy and counts it as out, or null when the limit is reached or nothing could be made.
// This limit check looks at copies in use, while allocation checks free ones.
SceneObject* PoolRecycleBin::pop() {
    if (imposeHardLimit && _spawnedInstanceCount >= hardLimit)
        return nullptr;
    if (SceneObject* copy = PopFree()) {
        ++_spawnedInstanceCount;
        return copy;
    }
    const std::size_t before = _gameObjectPool.size();
    // The free list is empty at this point, so growth means a new copy exists and the repeated
    // call finds it. Nothing is added when the template is gone, the amount is zero or the limit
    // leaves no room.
    allocateSceneObjects(instancesToAllocateIfEmpty);
    // Without a new copy, trying again would never end.
    if (_gameObjectPool.size() == before)
        return nullptr;
    return pop();
}

SceneObject* PoolRecycleBin::spawn() {
    SceneObject* copy = pop();
    if (copy == nullptr)
        return nullptr;
    // The copy is already counted as out when handlers run; the bin itself neither activates nor
    // places it.
    onSpawnedEvent.Raise(*copy);
    if (automaticallyRecycleParticleSystems) {
        // No particle systems exist in this engine, so there is never one to wait for.
        Platform::Log::Error(
            "automaticallyRecycleParticleSystems is true but there is no ParticleSystem on this "
            "SceneObject!");
    }
    return copy;
}

void PoolRecycleBin::despawn(SceneObject& copy) {
    // A second return would list the same copy twice, so two later spawns could share it, and
    // would lower the count twice.
    if (_pooledObjects.contains(copy.InstanceId())) {
        Platform::Log::Warning("[PoolRecycleBin] Попытка повторного despawn объекта '" + copy.Name() +
                               "' (instanceID=" + std::to_string(copy.InstanceId()) + ")");
        return;
    }
    copy.SetActive(false);
    --_spawnedInstanceCount;
    _gameObjectPool.emplace_back(copy);
    _pooledObjects.insert(copy.InstanceId());
    // Raised last, so handlers see the copy inactive, listed as free and no longer counted.
    onDespawnedEvent.Raise(copy);
}

// Empties the free list; without destroyAll the copies live on but the bin no longer hands them
// out. Copies that are out, and their count, are unaffected.
void PoolRecycleBin::clearBin(bool destroyAll) {
    while (SceneObject* copy = PopFree())
        if (destroyAll)
            Platform::Engine::Destroy(*copy);
}

std::size_t PoolRecycleBin::FreeCount() const {
    return static_cast<std::size_t>(std::count_if(_gameObjectPool.begin(), _gameObjectPool.end(),
                                                  [](const auto& ref) { return !ref.IsMissing(); }));
}

void PoolRecycleBin::DropDestroyed() {
    std::erase_if(_gameObjectPool, [](const auto& ref) { return ref.IsMissing(); });
    // The set is rebuilt from the survivors because a destroyed copy can no longer be asked for
    // its id.
    _pooledObjects.clear();
    for (const auto& ref : _gameObjectPool)
        _pooledObjects.insert(ref.Get()->InstanceId());
}

void PoolRecycleBin::cullExcessObjects() {
    if (!cullExcessPrefabs)
        return;
    DropDestroyed();
    if (static_cast<std::int32_t>(_gameObjectPool.size()) <= instancesToMaintainInPool)
        return;
    const float now = Platform::Engine::Time::time();
    // The time must be strictly past the interval. The last-cull time starts at the lowest float,
    // so the first pass with an excess need not wait, and a pass without excess does not restart
    // the wait.
    if (!(now > _timeOfLastCull + cullInterval))
        return;
    _timeOfLastCull = now;
    // The index rises while the list shrinks, so a large excess goes over several passes: with 5
    // to maintain and 10 free, one pass destroys 3 and leaves 7, and the next leaves 5.
    for (std::int32_t n = instancesToMaintainInPool; n <= static_cast<std::int32_t>(_gameObjectPool.size());
         ++n) {
        SceneObject* copy = PopFree();
        if (copy == nullptr)
            break;
        Platform::Engine::Destroy(*copy);
    }
}

} // namespace PoolKit
