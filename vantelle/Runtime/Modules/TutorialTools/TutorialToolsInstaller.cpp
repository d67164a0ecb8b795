/*
 * Rejects a missing blocker at construction, so the error shows there and not in Install, which
 * dereferences the blocker to register that existing component under both types.
 */
#include "vantelle/Runtime/Modules/TutorialTools/TutorialToolsInstaller.h"

#include "platform/Core/Errors.h"
#include "platform/DI/ScopeBuilder.h"

namespace Marrowfen::Vantelle::TutorialTools {

TutorialToolsInstaller::TutorialToolsInstaller(Platform::Engine::Ref<TutorialBlocker> blocker)
    : blocker_(blocker) {
    if (!blocker_)
        throw Platform::ArgumentNullError("blocker");
}

void TutorialToolsInstaller::Install(Platform::DI::ScopeBuilder& builder) {
    builder.RegisterComponent(*blocker_).AsSelf().As<ITutorialBlocker>();
}

} // namespace Marrowfen::Vantelle::TutorialTools
