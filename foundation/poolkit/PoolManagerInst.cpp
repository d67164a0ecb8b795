/*
 * Pools copies of prefabs in bins, handing them out and taking them back. A spawn finds the bin by
 * the prefab's instance id, or by name through a second map, and notes which prefab the copy came
 * from; despawn uses that note to find the bin again. Update runs the timed culls and delayed
 * despawns, and a change of the active scene drops bins that are not persistent. The two bin maps
 * and recycleBinCollection have to change together.
 */
#include "foundation/poolkit/PoolManagerInst.h"

#include <algorithm>

#include "platform/Core/Log.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/Template.h"
#include "platform/Engine/Time.h"

namespace PoolKit {

using Platform::Engine::Ref;
using Platform::Engine::SceneManager;
using Platform::Engine::Transform;

namespace {

bool IsUI(const Platform::Engine::SceneObject& object) {
    return object.GetUIRect() != nullptr;
}

} // namespace

void PoolManagerInst::Awake() {
    // Set first, since bins made by spawn and addRecycleBin receive it and despawned copies are
    // parented to it.
    transform = Ref<Transform>(GetTransform());
    initializePrefabPools();
    if (persistBetweenScenes)
        Platform::Engine::DontDestroyOnLoad(Object());
    // An interval of zero or less turns culling off; otherwise one pass runs at once.
    if (cullExcessObjectsInterval > 0) {
        cullRunning_ = true;
        cullExcessObjects();
        nextCull_ = Platform::Engine::Time::time() + cullExcessObjectsInterval;
    }
    sceneChangedHandler_ = SceneManager::ActiveSceneChanged().Subscribe(
        [this](const std::string& oldScene, const std::string& newScene) {
            activeSceneChanged(oldScene, newScene);
        });
}

void PoolManagerInst::Update() {
    const float now = Platform::Engine::Time::time();
    if (cullRunning_ && now >= nextCull_) {
        cullExcessObjects();
        ForgetDestroyedCopies();
        // Counted from now, not from the missed time: with interval 10 and a cull due at 30, a
        // frame at 47 culls once and sets 57.
        nextCull_ = now + cullExcessObjectsInterval;
    }
    if (!delayed_.empty()) {
        // Due entries leave delayed_ before the first despawn, so the list is not being walked
        // while bins do their work.
        std::vector<Delayed> due;
        std::erase_if(delayed_, [&](Delayed& d) {
            if (now < d.due)
                return false;
            due.push_back(std::move(d));
            return true;
        });
        for (auto& d : due)
            despawn(d.copy.Get());
    }
}

void PoolManagerInst::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    SceneManager::ActiveSceneChanged().Unsubscribe(sceneChangedHandler_);
    cullRunning_ = false;
    delayed_.clear();
}

void PoolManagerInst::initializePrefabPools() {
    for (const auto& bin : recycleBinCollection) {
        if (!bin || !bin->prefab)
            continue;
        const std::int64_t id = bin->prefab->InstanceId();
        // The first bin listed for a prefab wins; a later one is not initialized here.
        if (!_instanceIdToRecycleBin.contains(id)) {
            bin->initialize();
            _instanceIdToRecycleBin[id] = bin;
            _poolNameToInstanceId[bin->prefab->Name()] = id;
        } else if (showDebugMessages) {
            Platform::Log::Info("Recycle bin for " + bin->prefab->Name() + " is already managed.");
        }
    }
}

PoolManagerInst::SceneObject* PoolManagerInst::spawn(SceneObject& prefab, Vector3 position,
                                                     Quaternion rotation) {
    if (!_instanceIdToRecycleBin.contains(prefab.InstanceId())) {
        auto bin = std::make_shared<PoolRecycleBin>(transform);
        bin->prefab = Ref<SceneObject>(prefab);
        // Has to come before manageRecycleBin, which refuses a name that is already registered.
        removeBinFromOtherBundle(prefab);
        manageRecycleBin(bin);
    }
    return spawn(prefab.InstanceId(), position, rotation);
}

PoolManagerInst::SceneObject* PoolManagerInst::spawn(std::int64_t prefabId, Vector3 position,
                                                     Quaternion rotation) {
    auto it = _instanceIdToRecycleBin.find(prefabId);
    if (it == _instanceIdToRecycleBin.end())
        return nullptr;
    SceneObject* copy = it->second->spawn();
    if (copy == nullptr)
        return nullptr;
    copy->GetTransform().SetParent(nullptr, !IsUI(*copy));
    // Placed before SetActive, so code that runs on activation finds the copy at its new position.
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    copy->SetActive(true);
    if (_goIdToInstanceId.size() >= forgetAt_)
        ForgetDestroyedCopies();
    _goIdToInstanceId[copy->InstanceId()] = Tracked{prefabId, Ref<SceneObject>(copy)};
    return copy;
}

PoolManagerInst::SceneObject* PoolManagerInst::spawn(const std::string& prefabName, Vector3 position,
                                                     Quaternion rotation) {
    auto it = _poolNameToInstanceId.find(prefabName);
    if (it == _poolNameToInstanceId.end()) {
        Platform::Log::Error("attempted to spawn a SceneObject from recycle bin (" + prefabName +
                             ") but there is no recycle bin setup for it");
        return nullptr;
    }
    return spawn(it->second, position, rotation);
}

// Goes from the copy's id to its prefab's id to the bin. The tracking entry stays after a return
// to the bin. An object that was not spawned here, or whose bin is gone, is destroyed instead.
void PoolManagerInst::despawn(SceneObject* copy) {
    if (copy == nullptr || copy->IsDestroyed())
        return;
    auto tracked = _goIdToInstanceId.find(copy->InstanceId());
    std::shared_ptr<PoolRecycleBin> bin;
    if (tracked != _goIdToInstanceId.end()) {
        auto found = _instanceIdToRecycleBin.find(tracked->second.prefabId);
        if (found != _instanceIdToRecycleBin.end())
            bin = found->second;
        else
            _goIdToInstanceId.erase(tracked); // its bin was removed since the spawn
    }
    if (!bin) {
        Platform::Log::Warning("attempted to despawn go (" + copy->Name() +
                               ") but there is no recycle bin setup for it. Falling back to Destroy");
        Platform::Engine::Destroy(*copy);
        return;
    }
    bin->despawn(*copy);
    if (transform)
        copy->GetTransform().SetParent(transform.Get(), !IsUI(*copy));
}

void PoolManagerInst::despawnAfterDelay(SceneObject* copy, float seconds) {
    if (copy == nullptr)
        return;
    // Holds a Ref because the copy may be destroyed while it waits. At time 12 with 3 seconds, the
    // first Update at 15 or later despawns it.
    delayed_.push_back({Ref<SceneObject>(copy), Platform::Engine::Time::time() + seconds});
}

void PoolManagerInst::addRecycleBin(SceneObject& prefab, std::int32_t preload) {
    auto bin = std::make_shared<PoolRecycleBin>(transform);
    bin->prefab = Ref<SceneObject>(prefab);
    // Zero or a negative preload means 5.
    bin->instancesToPreallocate = preload > 0 ? preload : 5;
    if (_instanceIdToRecycleBin.contains(prefab.InstanceId()))
        return;
    removeBinFromOtherBundle(prefab);
    manageRecycleBin(bin);
}

void PoolManagerInst::manageRecycleBin(const std::shared_ptr<PoolRecycleBin>& bin) {
    if (!bin || !bin->prefab)
        return;
    const std::string& name = bin->prefab->Name();
    // A name leads to a single prefab id, so a second bin under the same name is refused before
    // anything is changed.
    if (_poolNameToInstanceId.contains(name)) {
        Platform::Log::Error(
            "Cannot manage the recycle bin because there is already a SceneObject with the name (" + name +
            ") being managed");
        return;
    }
    recycleBinCollection.push_back(bin);
    bin->initialize();
    _instanceIdToRecycleBin[bin->prefab->InstanceId()] = bin;
    _poolNameToInstanceId[name] = bin->prefab->InstanceId();
}

// Callers have checked that this prefab's id is not managed, so a bin found under its name belongs
// to a different prefab object with the same name.
void PoolManagerInst::removeBinFromOtherBundle(const SceneObject& prefab) {
    auto bin = recycleBinForTemplateName(prefab.Name());
    if (!bin)
        return;
    Platform::Log::Info("remove bin from other bundle: " + prefab.Name());
    removeRecycleBin(bin, true);
}

void PoolManagerInst::removeRecycleBin(const std::shared_ptr<PoolRecycleBin>& bin, bool destroyAll) {
    if (!bin)
        return;
    auto named = _poolNameToInstanceId.find(bin->PrefabName());
    if (named == _poolNameToInstanceId.end())
        return;
    // Entries in _goIdToInstanceId that point to this prefab stay behind; despawn drops them when
    // it finds no bin.
    _instanceIdToRecycleBin.erase(named->second);
    _poolNameToInstanceId.erase(named);
    std::erase(recycleBinCollection, bin);
    bin->clearBin(destroyAll);
}

std::shared_ptr<PoolRecycleBin> PoolManagerInst::recycleBinForTemplate(const SceneObject& prefab) const {
    auto it = _instanceIdToRecycleBin.find(prefab.InstanceId());
    return it == _instanceIdToRecycleBin.end() ? nullptr : it->second;
}

std::shared_ptr<PoolRecycleBin> PoolManagerInst::recycleBinForTemplateName(const std::string& name) const {
    auto named = _poolNameToInstanceId.find(name);
    if (named == _poolNameToInstanceId.end())
        return nullptr;
    auto it = _instanceIdToRecycleBin.find(named->second);
    return it == _instanceIdToRecycleBin.end() ? nullptr : it->second;
}

// The copy is not tracked, so passing it to despawn destroys it rather than pooling it.
PoolManagerInst::SceneObject& PoolManagerInst::InstantiateNew(const SceneObject& prefab, Vector3 position,
                                                              Quaternion rotation) {
    SceneObject& copy = Platform::Engine::Instantiate(prefab);
    copy.GetTransform().SetParent(nullptr);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    return copy;
}

void PoolManagerInst::cullExcessObjects() {
    auto bins = recycleBinCollection; // a trim never changes the list, but stay safe
    for (const auto& bin : bins)
        if (bin)
            bin->cullExcessObjects();
}

void PoolManagerInst::activeSceneChanged(const std::string& oldScene, const std::string&) {
    if (oldScene.empty() || IsDestroyed())
        return;
    // A manager that does not persist reacts only when its own scene is the one being left.
    if (!persistBetweenScenes && Object().GetScene().Name() != oldScene)
        return;
    // Walks backwards because a removal shifts only later elements, which were already visited;
    // the bound check covers a removal that takes out more than one.
    for (auto i = recycleBinCollection.size(); i-- > 0;) {
        if (i >= recycleBinCollection.size())
            continue;
        // Copied, because removeRecycleBin erases the list element and then still uses the bin.
        auto bin = recycleBinCollection[i];
        if (bin && !bin->persistBetweenScenes)
            removeRecycleBin(bin, true);
    }
}

void PoolManagerInst::ForgetDestroyedCopies() {
    std::erase_if(_goIdToInstanceId, [](const auto& entry) { return entry.second.copy.IsMissing(); });
    // The next sweep during a spawn waits until the map has doubled, with a floor of 64: 50
    // entries left give 100, 20 left give 64.
    forgetAt_ = std::max<std::size_t>(64, _goIdToInstanceId.size() * 2);
}

} // namespace PoolKit
