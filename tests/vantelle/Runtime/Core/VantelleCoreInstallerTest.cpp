/*
 * Checks which services VantelleCoreInstaller puts into a container and how ViewRegistry stores,
 * finds and drops its views. The installer tests build a scope around the fixture's window
 * manager, resolve services from it and dispose of it. The manager outlives those scopes, so a
 * back handler set on it has to be cleared by the test. The registry test works on the component
 * directly, with no container.
 */
#include "vantelle/Runtime/Core/VantelleCoreInstaller.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceResolver.h"
#include "tests/vantelle/Runtime/Core/WindowFixture.h"
#include "vantelle/Runtime/Core/IWindowPresenter.h"
#include "vantelle/Runtime/Core/ViewRegistry.h"
#include "vantelle/Runtime/Navigation/INavigationService.h"

namespace WindowTests {
namespace {

using Marrowfen::Vantelle::ViewRegistry;
using Marrowfen::Vantelle::Navigation::INavigationService;

class CoreInstallerTest : public WindowFixture {};

TEST_F(CoreInstallerTest, RegistersTheCoreAndMakesNavigationTheBackHandlerAsAsked) {
    struct Case {
        bool registerNavigation;
        bool setBackHandler;
        bool navigationRegistered;
        bool backHandlerSet;
    };
    // The third row asks for a back handler without navigation and gets none, because the handler
    // comes with the navigation registration.
    const Case cases[] = {{true, true, true, true}, {true, false, true, false}, {false, true, false, false}};
    auto& registry = canvas->AddComponent<ViewRegistry>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.registerNavigation) + std::to_string(c.setBackHandler));
        // All rows share one manager, so a handler left from an earlier row would spoil the check
        // that none was set.
        manager->SetBackHandler(nullptr);
        Platform::DI::ScopeBuilder builder;
        VantelleCoreInstaller(manager, uiRoot, Ref<IViewRegistry>(&registry), c.registerNavigation,
                              c.setBackHandler)
            .Install(builder);
        auto resolver = builder.Build();
        // Addresses are compared: the container must hand out the objects already in the scene,
        // not new ones.
        EXPECT_EQ(resolver->Resolve<IUIRoot>().get(), uiRoot.Get());
        EXPECT_EQ(resolver->Resolve<IWindowLookup>().get(), manager.Get());
        EXPECT_EQ(resolver->Resolve<IMutableViewRegistry>().get(), &registry);
        EXPECT_NE(resolver->Resolve<IWindowPresenter>(), nullptr);
        EXPECT_EQ(resolver->IsRegistered<INavigationService>(), c.navigationRegistered);
        // Registering the handler and setting it on the manager are separate steps: in the second
        // row it can be resolved, yet the manager has none.
        EXPECT_EQ(resolver->IsRegistered<IBackHandler>(), c.navigationRegistered);
        EXPECT_EQ(manager->BackHandler() != nullptr, c.backHandlerSet);
        if (c.backHandlerSet) {
            EXPECT_EQ(manager->BackHandler(), resolver->Resolve<IBackHandler>());
        }
        // Cleared before the scope is disposed, so the manager does not keep a handler from a
        // scope that has ended.
        manager->SetBackHandler(nullptr);
        resolver->Dispose();
    }
}

TEST_F(CoreInstallerTest, WithoutAUIRootNoneIsRegisteredAndAMissingManagerIsRefused) {
    Platform::DI::ScopeBuilder builder;
    VantelleCoreInstaller(manager).Install(builder);
    auto resolver = builder.Build();
    EXPECT_FALSE(resolver->IsRegistered<IUIRoot>());
    EXPECT_FALSE(resolver->IsRegistered<IViewRegistry>());
    resolver->Dispose();
    manager->SetBackHandler(nullptr);
    // The constructor itself refuses the empty reference, before any Install.
    EXPECT_THROW(VantelleCoreInstaller(Ref<WindowManagerBehaviour>()), ArgumentNullError);
}

// ---- the view registry ----

TEST_F(CoreInstallerTest, ViewRegistryTrimsNamesKeepsLiveEntriesAndDropsDestroyedOnes) {
    auto& registry = canvas->AddComponent<ViewRegistry>();
    auto& first = SceneObject::Create("First");
    auto& second = SceneObject::Create("Second");
    // The name is stored without its outer spaces, so the next line registers the same name again
    // and is ignored. The blank name after it raises no error.
    registry.RegisterView("  hud ", first);
    registry.RegisterView("hud", second);
    registry.RegisterView(" ", second);
    Ref<SceneObject> view;
    ASSERT_TRUE(registry.TryGetView("hud", view));
    EXPECT_EQ(view.Get(), &first) << "a live entry is never replaced";
    // Naming a view makes the removal conditional: this one is not the registered view, so the
    // entry stays.
    EXPECT_FALSE(registry.UnregisterView("hud", second));

    // A destroyed view no longer holds its name, so the next registration can take it over.
    Engine::Destroy(first);
    registry.RegisterView("hud", second);
    ASSERT_TRUE(registry.TryGetView(" hud", view));
    EXPECT_EQ(view.Get(), &second);

    Engine::Destroy(second);
    EXPECT_FALSE(registry.TryGetView("hud", view)) << "the stale entry goes at the lookup";
    // The failed lookup has already removed the entry, so nothing is left to unregister.
    EXPECT_FALSE(registry.UnregisterView("hud"));

    auto& third = SceneObject::Create("Third");
    registry.RegisterView("menu", third);
    EXPECT_TRUE(registry.UnregisterView(" menu ", third));
    EXPECT_FALSE(registry.TryGetView("menu", view));
}

} // namespace
} // namespace WindowTests
