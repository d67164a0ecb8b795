/*
 * Checks the view template on construction, then registers the configuration as a ready instance
 * and the service through a factory that pulls its dependencies from the resolver.
 */
#include "vantelle/Runtime/Modules/FloatingText/FloatingTextInstaller.h"

#include "platform/Core/Errors.h"
#include "platform/DI/ScopeBuilder.h"
#include "vantelle/Runtime/Modules/FloatingText/FloatingTextService.h"

namespace Marrowfen::Vantelle::FloatingText {

FloatingTextInstaller::FloatingTextInstaller(Platform::Engine::Ref<FloatingTextView> prefab)
    : prefab_(prefab) {
    // Fails where the installer is created, before any scope is being built.
    if (!prefab_)
        throw Platform::ArgumentNullError("prefab");
}

void FloatingTextInstaller::Install(Platform::DI::ScopeBuilder& builder) {
    builder.RegisterInstance(std::make_shared<FloatingTextConfig>(prefab_));
    builder
        .Register<FloatingTextService>(Platform::DI::ServiceLifetime::Singleton,
                                       [](Platform::DI::ServiceResolver& resolver) {
                                           // Runs when the container calls it, not during Install,
                                           // so Core::IUIRoot need not be registered yet at that
                                           // point. The service keeps only a weak reference to the
                                           // resolver passed here.
                                           return std::make_shared<FloatingTextService>(
                                               resolver.shared_from_this(), resolver.Resolve<Core::IUIRoot>(),
                                               resolver.Resolve<FloatingTextConfig>());
                                       })
        .As<IFloatingTextService>();
}

} // namespace Marrowfen::Vantelle::FloatingText
