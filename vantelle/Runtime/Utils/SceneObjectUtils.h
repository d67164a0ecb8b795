#pragma once
// Small helpers over scene objects.
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Vantelle::Utils {

class SceneObjectUtils {
public:
    // The object's live component of type T, or a new one added to it when it has none.
    template <class T> static T& GetOrAddComponent(Platform::Engine::SceneObject& gameObject) {
        if (T* existing = gameObject.GetComponent<T>())
            return *existing;
        return gameObject.AddComponent<T>();
    }
};

} // namespace Marrowfen::Vantelle::Utils
