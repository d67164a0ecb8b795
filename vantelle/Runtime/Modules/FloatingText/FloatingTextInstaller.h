#pragma once
#include "platform/DI/ServiceInstaller.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Modules/FloatingText/FloatingTextView.h"

namespace Marrowfen::Vantelle::FloatingText {

// Registers the floating text configuration and the service (one shared instance). The scope
// must also provide Core::IUIRoot.
class FloatingTextInstaller : public Platform::DI::ServiceInstaller {
public:
    explicit FloatingTextInstaller(Platform::Engine::Ref<FloatingTextView> prefab);
    void Install(Platform::DI::ScopeBuilder& builder) override;

private:
    Platform::Engine::Ref<FloatingTextView> prefab_;
};

} // namespace Marrowfen::Vantelle::FloatingText
