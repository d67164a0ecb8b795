#pragma once
// A component found in the loaded scenes, or else made from the template named after its type.
// A second unit is not looked for.
#include <string>

#include "foundation/appkit/Runtime/XSceneSingleton/TypeName.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/SceneObject.h"

namespace App {

template <class T> class AbstractAppUnit : public Platform::Engine::Component {
public:
    // Null when neither the scenes nor the resources hold one. OnMechanicLoaded runs once for
    // every resolution, not on later calls.
    static T* Instance() {
        if (!instance_.IsMissing())
            return instance_.Get();
        T* found = Platform::Engine::FindObjectOfType<T>();
        if (found == nullptr) {
            const std::string name = ShortTypeName<T>();
            auto source = Platform::Engine::Resources::LoadTemplate(name);
            if (!source) {
                Platform::Log::Error("No such app unit in Resources directory: " + name);
                return nullptr;
            }
            auto& copy = Platform::Engine::Instantiate(*source);
            copy.SetName("[" + name + "]*mono");
            found = copy.template GetComponent<T>();
            if (found == nullptr) {
                Platform::Log::Error("No behaviour component attached to the unit: " + name);
                return nullptr;
            }
        }
        instance_ = Platform::Engine::Ref<T>(found);
        found->OnMechanicLoaded();
        return found;
    }

    static bool IsInstantiated() { return !instance_.IsMissing(); }

    virtual void OnMechanicLoaded() {}

private:
    inline static Platform::Engine::Ref<T> instance_;
};

} // namespace App
