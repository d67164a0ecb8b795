/*
 * Registers the window services in the container. The constructor only stores references and
 * flags; Install registers the scene components first, as existing instances, then the presenter
 * and the navigation service as singletons built by factories around the same window manager. When
 * both flags are set, a build callback finally connects navigation to the manager as its back
 * handler.
 */
#include "vantelle/Runtime/Core/VantelleCoreInstaller.h"

#include "platform/Core/Errors.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceResolver.h"
#include "vantelle/Runtime/Core/IMutableViewRegistry.h"
#include "vantelle/Runtime/Core/WindowPresenter.h"
#include "vantelle/Runtime/Navigation/NavigationService.h"

namespace Marrowfen::Vantelle::Core {

using Platform::DI::ServiceLifetime;
using Platform::DI::ServiceResolver;

VantelleCoreInstaller::VantelleCoreInstaller(Platform::Engine::Ref<WindowManagerBehaviour> windowManager,
                                             Platform::Engine::Ref<UIRootBehaviour> uiRoot,
                                             Platform::Engine::Ref<IViewRegistry> viewRegistry,
                                             bool registerNavigation, bool setBackHandlerToNavigation)
    : uiRoot_(uiRoot), windowManager_(windowManager), viewRegistry_(viewRegistry),
      registerNavigation_(registerNavigation), setBackHandlerToNavigation_(setBackHandlerToNavigation) {
    // Checked here so that a missing manager fails at construction rather than inside Install.
    if (windowManager_.IsMissing())
        throw Platform::ArgumentNullError("windowManager");
}

void VantelleCoreInstaller::Install(Platform::DI::ScopeBuilder& builder) {
    if (!uiRoot_.IsMissing())
        builder.RegisterComponent(*uiRoot_).As<IUIRoot>();
    builder.RegisterComponent(*windowManager_).As<IWindowManager, IWindowLookup>();

    // A registry that is missing or is not a Component is skipped without an error.
    if (const auto registry = viewRegistry_.As<Platform::Engine::Component>(); !registry.IsMissing()) {
        // A registry that also supports removal, such as ViewRegistry, is offered under both
        // interfaces.
        if (auto* mutableRegistry = dynamic_cast<IMutableViewRegistry*>(viewRegistry_.Get()))
            builder.RegisterComponent(*mutableRegistry).As<IViewRegistry, IMutableViewRegistry>();
        else
            builder.RegisterComponent(*viewRegistry_).As<IViewRegistry>();
    }

    builder
        .Register<WindowPresenter>(ServiceLifetime::Singleton,
                                   [](ServiceResolver& resolver) {
                                       return std::make_shared<WindowPresenter>(
                                           resolver.Resolve<ServiceResolver>(),
                                           resolver.Resolve<IWindowManager>());
                                   })
        .As<IWindowPresenter>();

    // Without navigation nothing is registered here as IBackHandler, so this return also skips the
    // callback: registerNavigation false with setBackHandlerToNavigation true sets no handler.
    if (!registerNavigation_)
        return;
    builder
        .Register<Navigation::NavigationService>(ServiceLifetime::Singleton,
                                                 [](ServiceResolver& resolver) {
                                                     return std::make_shared<Navigation::NavigationService>(
                                                         resolver.Resolve<IWindowPresenter>(),
                                                         resolver.Resolve<IWindowManager>());
                                                 })
        .As<Navigation::INavigationService, IBackHandler>();
    if (setBackHandlerToNavigation_) {
        // A local copy lets the callback capture the Ref instead of this, so it does not depend on
        // the installer's lifetime.
        const Platform::Engine::Ref<WindowManagerBehaviour> manager = windowManager_;
        builder.RegisterBuildCallback([manager](ServiceResolver& resolver) {
            auto backHandler = resolver.Resolve<IBackHandler>();
            // The manager may have been destroyed between Install and the build.
            if (!manager.IsMissing())
                manager->SetBackHandler(std::move(backHandler));
        });
    }
}

} // namespace Marrowfen::Vantelle::Core
