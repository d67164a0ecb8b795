#pragma once
// The row template of a type key; a missing handle when the key has none.
#include <string>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Vantelle::ScrollView {

class IScrollViewPrefabProvider {
public:
    virtual ~IScrollViewPrefabProvider() = default;
    virtual Platform::Engine::Ref<Platform::Engine::SceneObject> GetPrefab(const std::string& typeKey) = 0;
};

} // namespace Marrowfen::Vantelle::ScrollView
