#pragma once
#include "platform/DI/ServiceInstaller.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Modules/TutorialTools/TutorialBlocker.h"

namespace Marrowfen::Vantelle::TutorialTools {

// Registers a scene's blocker as itself and as ITutorialBlocker.
class TutorialToolsInstaller : public Platform::DI::ServiceInstaller {
public:
    explicit TutorialToolsInstaller(Platform::Engine::Ref<TutorialBlocker> blocker);
    void Install(Platform::DI::ScopeBuilder& builder) override;

private:
    Platform::Engine::Ref<TutorialBlocker> blocker_;
};

} // namespace Marrowfen::Vantelle::TutorialTools
