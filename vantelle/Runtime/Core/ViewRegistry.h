#pragma once
#include <map>
#include <string>

#include "platform/Engine/Component.h"
#include "vantelle/Runtime/Core/IMutableViewRegistry.h"

namespace Marrowfen::Vantelle {

// Entries whose object was destroyed linger until a lookup, a registration under the same name or
// an unregistration meets them. A live entry is never replaced.
class ViewRegistry : public Platform::Engine::Component, public Core::IMutableViewRegistry {
public:
    void RegisterView(std::string_view viewName,
                      Platform::Engine::Ref<Platform::Engine::SceneObject> view) override;
    bool TryGetView(std::string_view viewName,
                    Platform::Engine::Ref<Platform::Engine::SceneObject>& view) override;
    bool UnregisterView(std::string_view viewName) override;
    bool UnregisterView(std::string_view viewName,
                        Platform::Engine::Ref<Platform::Engine::SceneObject> view) override;
    void Clear() override { views_.clear(); }

private:
    std::map<std::string, Platform::Engine::Ref<Platform::Engine::SceneObject>, std::less<>> views_;
};

} // namespace Marrowfen::Vantelle
