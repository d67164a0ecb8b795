#pragma once
// A component with one instance per type, made on first use: Instance() hands out the first T
// that woke, or makes an object "[T]*lazy" with a T on it. A second T that wakes while the first
// lives destroys its own object. Nothing here survives scene loads; a deriving class that must
// survive marks its own object.
#include <string>

#include "foundation/appkit/Runtime/XSceneSingleton/TypeName.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace App {

template <class T> class AbstractLazySingleton : public Platform::Engine::Component {
public:
    // OnCreated runs on every call, not only after the instance was made.
    static T& Instance() {
        if (instance_.IsMissing()) {
            auto& object = Platform::Engine::SceneObject::Create("[" + ShortTypeName<T>() + "]*lazy");
            instance_ = Platform::Engine::Ref<T>(object.template AddComponent<T>());
        }
        T& instance = *instance_;
        instance.OnCreated();
        return instance;
    }

    virtual void Setup() {}
    virtual void OnCreated() {}
    virtual bool OnBackButton() { return false; }

    // Deriving classes that wake on their own call this first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance_.IsMissing()) {
            instance_ = Platform::Engine::Ref<T>(self);
        } else if (instance_.Get() != self) {
            Platform::Engine::Destroy(Object());
            return;
        }
        Setup();
    }

private:
    inline static Platform::Engine::Ref<T> instance_;
};

} // namespace App
