#pragma once
// The toolkit's one seam to its host. Until a host installs its integration, a do-nothing one
// answers: not ready, translations give their keys back, no providers.
#include <memory>
#include <string>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/IAppCoreHostIntegration.h"

namespace App {

class AppCoreHostIntegration {
public:
    class NullAppCoreHostIntegration : public IAppCoreHostIntegration {
    public:
        bool IsReady() const override { return false; }
        std::string GetTranslation(const std::string& key) const override { return key; }
        Platform::Engine::Ref<ISFXProvider> GetSfxProvider() const override { return {}; }
        Platform::Engine::Ref<IThirdPartySFXProvider> GetThirdPartySfxProvider() const override { return {}; }
    };

    static IAppCoreHostIntegration& Current();
    static bool IsReady() { return Current().IsReady(); }
    // Null installs the fallback.
    static void Initialize(std::shared_ptr<IAppCoreHostIntegration> integration);
    static void Reset();

    static const std::shared_ptr<IAppCoreHostIntegration>& NullIntegration();

private:
    static std::shared_ptr<IAppCoreHostIntegration>& Slot();
};

} // namespace App
