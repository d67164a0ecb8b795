#pragma once
#include "vantelle/Runtime/Core/IViewRegistry.h"

namespace Marrowfen::Vantelle::Core {

class IMutableViewRegistry : public IViewRegistry {
public:
    virtual bool UnregisterView(std::string_view viewName) = 0;
    // Removes the entry only when it is this view, or its object has been destroyed.
    virtual bool UnregisterView(std::string_view viewName,
                                Platform::Engine::Ref<Platform::Engine::SceneObject> view) = 0;
    virtual void Clear() = 0;
};

} // namespace Marrowfen::Vantelle::Core
