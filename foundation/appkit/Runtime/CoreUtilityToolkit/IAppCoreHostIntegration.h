#pragma once
// What the toolkit needs from the app that hosts it. Providers are handed out as handles: one that
// lives on a scene object reads as missing once that object is destroyed.
#include <string>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/ISFXProvider.h"
#include "foundation/appkit/Runtime/CoreUtilityToolkit/IThirdPartySFXProvider.h"
#include "platform/Engine/Ref.h"

namespace App {

class IAppCoreHostIntegration {
public:
    virtual ~IAppCoreHostIntegration() = default;
    virtual bool IsReady() const = 0;
    virtual std::string GetTranslation(const std::string& key) const = 0;
    virtual Platform::Engine::Ref<ISFXProvider> GetSfxProvider() const = 0;
    virtual Platform::Engine::Ref<IThirdPartySFXProvider> GetThirdPartySfxProvider() const = 0;
};

} // namespace App
