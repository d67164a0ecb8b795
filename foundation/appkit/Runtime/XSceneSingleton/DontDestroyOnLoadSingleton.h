#pragma once
// One object per id, kept across scene loads. A second object that wakes with an id already
// held destroys itself.
#include <cstdint>
#include <map>
#include <string>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace App {

class DontDestroyOnLoadSingleton : public Platform::Engine::Component {
public:
    explicit DontDestroyOnLoadSingleton(std::string uniqueID = {}) : uniqueID(std::move(uniqueID)) {}

    std::string uniqueID;

    void Awake() override;
    void OnDestroy() override;

    // The live holder of an id, or null.
    static DontDestroyOnLoadSingleton* Holder(const std::string& id);

private:
    struct Entry {
        Platform::Engine::Ref<DontDestroyOnLoadSingleton> component;
        std::int64_t instanceId = 0;
    };
    static std::map<std::string, Entry>& Instances();
};

} // namespace App
