#pragma once
// One component per type across the loaded scenes: the first that wakes is the instance and
// later ones destroy their objects. It does not survive scene loads itself; when its scene
// unloads, the next one to wake takes over.
#include <string>
#include <typeinfo>

#include "foundation/appkit/Runtime/XSceneSingleton/TypeName.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/Scene.h"
#include "platform/Engine/SceneObject.h"

namespace App {

template <class T> class XScenesSingleton : public Platform::Engine::Component {
public:
    // The waking instance, else one in the scenes, else one made from the template named after
    // T; null (with an error) when there is none anywhere.
    static T* Instance() {
        if (instance_.IsMissing() && !selfInstance_.IsMissing())
            instance_ = Platform::Engine::Ref<T>(selfInstance_->template GetComponent<T>());
        if (instance_.IsMissing()) {
            T* found = Platform::Engine::FindObjectOfType<T>();
            if (found == nullptr) {
                if (auto source = Platform::Engine::Resources::LoadTemplate(ShortTypeName<T>()))
                    found = Platform::Engine::Instantiate(*source).template GetComponent<T>();
            }
            instance_ = Platform::Engine::Ref<T>(found);
        }
        if (instance_.IsMissing())
            Platform::Log::Error("An instance of " + FullTypeName<T>() +
                                 " is needed in the scene, but there is none.");
        return instance_.Get();
    }

    virtual void Init() {}

    // Deriving classes that wake on their own call this first.
    void Awake() override {
        if (selfInstance_.IsMissing()) {
            selfInstance_ = Platform::Engine::Ref<XScenesSingleton>(this);
            Init();
            return;
        }
        if (selfInstance_.Get() == this)
            return;
        std::string typeName = ShortTypeName(typeid(*this));
        for (auto at = typeName.find("XSingleton"); at != std::string::npos; at = typeName.find("XSingleton"))
            typeName.erase(at, 10);
        Platform::Log::Info("Discarding unnecessary " + Object().GetScene().Name() + "/" + typeName +
                            " instance.");
        Platform::Engine::Destroy(Object());
    }

private:
    inline static Platform::Engine::Ref<XScenesSingleton> selfInstance_;
    inline static Platform::Engine::Ref<T> instance_;
};

} // namespace App
