#pragma once
#include <string_view>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Vantelle::Core {

// Scene objects by name, for hosts. Names are trimmed and compared ordinally.
class IViewRegistry {
public:
    virtual ~IViewRegistry() = default;
    virtual void RegisterView(std::string_view viewName,
                              Platform::Engine::Ref<Platform::Engine::SceneObject> view) = 0;
    virtual bool TryGetView(std::string_view viewName,
                            Platform::Engine::Ref<Platform::Engine::SceneObject>& view) = 0;
};

} // namespace Marrowfen::Vantelle::Core
