/*
 * Keeps a process-wide table from id to the object holding it, so that one live holder per id
 * outlasts scene loads. Awake claims the id or destroys the newcomer's object, OnDestroy gives it
 * back, and uniqueID must not change between the two.
 */
#include "foundation/appkit/Runtime/XSceneSingleton/DontDestroyOnLoadSingleton.h"

#include "platform/Core/Log.h"

namespace App {

std::map<std::string, DontDestroyOnLoadSingleton::Entry>& DontDestroyOnLoadSingleton::Instances() {
    static std::map<std::string, Entry> instances;
    return instances;
}

DontDestroyOnLoadSingleton* DontDestroyOnLoadSingleton::Holder(const std::string& id) {
    auto it = Instances().find(id);
    return it == Instances().end() ? nullptr : it->second.component.Get();
}

void DontDestroyOnLoadSingleton::Awake() {
    auto& instances = Instances();
    auto it = instances.find(uniqueID);
    if (it != instances.end() && !it->second.component.IsMissing() && it->second.instanceId != InstanceId()) {
        Platform::Log::Info("Destroying duplicate object: " + Object().Name());
        Platform::Engine::Destroy(Object());
        return;
    }
    instances[uniqueID] = Entry{Platform::Engine::Ref<DontDestroyOnLoadSingleton>(this), InstanceId()};
    Platform::Engine::DontDestroyOnLoad(Object());
}

void DontDestroyOnLoadSingleton::OnDestroy() {
    auto& instances = Instances();
    auto it = instances.find(uniqueID);
    // A destroyed duplicate shares the id but not the instance id, so the holder's entry survives.
    if (it != instances.end() && it->second.instanceId == InstanceId())
        instances.erase(it);
}

} // namespace App
