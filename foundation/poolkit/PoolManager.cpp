/*
 * Gives static access to one awake manager. Awake claims the slot and builds a PoolManagerInst on
 * the same object, and the static calls pass on to it through pools_. Without a manager, spawn
 * gives null and despawn destroys the copy.
 */
#include "foundation/poolkit/PoolManager.h"

#include "platform/Core/Log.h"

namespace PoolKit {

using Platform::Engine::Ref;

Ref<PoolManager>& PoolManager::Slot() {
    static Ref<PoolManager> instance;
    return instance;
}

PoolManager* PoolManager::Instance() {
    return Slot().Get();
}

void PoolManager::Awake() {
    if (!Slot().IsMissing() && Slot().Get() != this) {
        Platform::Engine::Destroy(Object());
        return;
    }
    Slot() = Ref<PoolManager>(this);
    // The bins are moved into the new component, which owns the list from here on.
    pools_ = Ref<PoolManagerInst>(Object().AddComponent<PoolManagerInst>(
        std::move(recycleBinCollection), cullExcessObjectsInterval, persistBetweenScenes));
}

void PoolManager::OnDestroy() {
    // A duplicate that destroyed itself in Awake gets here too and must leave the live manager's
    // slot alone.
    if (Slot().IsMissing() || Slot().Get() == this)
        Slot().Reset();
}

void PoolManager::OnApplicationQuit() {
    // From here on spawn returns null and despawn destroys, even if the manager object is still
    // there.
    Slot().Reset();
}

PoolManager::SceneObject* PoolManager::spawn(SceneObject& prefab, Vector3 position, Quaternion rotation) {
    PoolManager* manager = Instance();
    if (manager == nullptr || !manager->pools_)
        return nullptr;
    return manager->pools_->spawn(prefab, position, rotation);
}

PoolManager::SceneObject* PoolManager::spawn(const std::string& prefabName, Vector3 position,
                                             Quaternion rotation) {
    PoolManager* manager = Instance();
    if (manager == nullptr || !manager->pools_)
        return nullptr;
    return manager->pools_->spawn(prefabName, position, rotation);
}

void PoolManager::despawn(SceneObject* copy) {
    PoolManager* manager = Instance();
    if (manager == nullptr || !manager->pools_) {
        if (copy != nullptr) {
            Platform::Log::Warning("attempted to despawn go (" + copy->Name() +
                                   ") but there is no recycle bin setup for it. Falling back to Destroy");
            Platform::Engine::Destroy(*copy);
        }
        return;
    }
    manager->pools_->despawn(copy);
}

// With no manager awake this does nothing, and the copy stays as it is.
void PoolManager::despawnAfterDelay(SceneObject* copy, float seconds) {
    if (PoolManager* manager = Instance(); manager != nullptr && manager->pools_)
        manager->pools_->despawnAfterDelay(copy, seconds);
}

} // namespace PoolKit
