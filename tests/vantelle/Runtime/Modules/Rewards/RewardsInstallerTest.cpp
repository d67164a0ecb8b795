// The installers register one shared instance behind each contract; the emitter and popup
// settings are the given ones, else the configuration's, else the code defaults.
#include <gtest/gtest.h>

#include "platform/Core/Errors.h"
#include "tests/vantelle/Runtime/Modules/Rewards/HostFakes.h"
#include "tests/vantelle/Runtime/Modules/Rewards/RewardSceneFixture.h"
#include "vantelle/Runtime/Config/ResourceViewConfig.h"
#include "vantelle/Runtime/Config/VantelleConfig.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceViewInstaller.h"
#include "vantelle/Runtime/Modules/Rewards/DefaultRewardEmitterConfig.h"
#include "vantelle/Runtime/Modules/Rewards/DefaultRewardPopupConfig.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardAmountPopupPresenter.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardEmitter.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardGrantFlow.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardOverlaySpawner.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardPopupAnimator.h"
#include "vantelle/Runtime/Modules/Rewards/RewardAmountPopupInstaller.h"
#include "vantelle/Runtime/Modules/Rewards/RewardAmountPopupView.h"
#include "vantelle/Runtime/Modules/Rewards/RewardDeliveryCoordinator.h"
#include "vantelle/Runtime/Modules/Rewards/RewardTargetRegistry.h"
#include "vantelle/Runtime/Modules/Rewards/RewardsInstaller.h"

namespace Marrowfen::Vantelle::Rewards {
namespace {

// Adds a fake host to the scene fixture, so that an installer finds the resource commands it
// expects from outside.
class InstallerFixture : public Tests::RewardSceneFixture {
protected:
    // Each call builds a fresh container from the UI root, the view registry, the fake host and
    // the given installer, and replaces the one before it.
    void Install(RewardsInstaller installer) {
        Build([&](Platform::DI::ScopeBuilder& b) {
            b.RegisterInstance(host).As<Integration::IResourceCommands>();
            installer.Install(b);
        });
    }
    // Made once per test, so containers built one after another share the same host.
    std::shared_ptr<Tests::FakeResources> host = std::make_shared<Tests::FakeResources>();
};

TEST_F(InstallerFixture, TheDefaultsRegisterTheWholePresentation) {
    Install(RewardsInstaller());
    EXPECT_NE(resolver->Resolve<IRewardGrantFlow>(), nullptr);
    EXPECT_NE(resolver->Resolve<IRewardEmitter>(), nullptr);
    EXPECT_NE(resolver->Resolve<IRewardPopupAnimator>(), nullptr);
    EXPECT_NE(resolver->Resolve<IRewardOverlaySpawner>(), nullptr);
    // The interface alone does not tell which settings were chosen; a non-null cast shows that the
    // code default stands behind it.
    EXPECT_NE(
        std::dynamic_pointer_cast<DefaultRewardEmitterConfig>(resolver->Resolve<IRewardEmitterConfig>()),
        nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DefaultRewardPopupConfig>(resolver->Resolve<IRewardPopupConfig>()),
              nullptr);
    auto registry = resolver->Resolve<IRewardTargetRegistry>();
    // Both sides must be pointers to the same interface before their addresses can be compared.
    // Equal addresses mean that the registry tests write to is the one the emitter's side reads
    // from.
    EXPECT_EQ(static_cast<IRewardTargetLocator*>(registry.get()),
              resolver->Resolve<IRewardTargetLocator>().get());
    EXPECT_FALSE(resolver->IsRegistered<IRewardTargetPresentationLocator>());
    auto deferral = resolver->Resolve<IRewardDeliveryDeferral>();
    // The two contracts are different interfaces, so their raw pointers cannot be compared
    // directly; casting both down to the coordinator makes them comparable.
    EXPECT_EQ(
        dynamic_cast<RewardDeliveryCoordinator*>(deferral.get()),
        dynamic_cast<RewardDeliveryCoordinator*>(resolver->Resolve<IRewardProjectileArrivalSink>().get()))
        << "one coordinator behind its three contracts";
}

TEST_F(InstallerFixture, GivenSettingsWinOverTheConfigurationsAndThoseOverTheDefaults) {
    auto config = std::make_shared<Config::VantelleConfig>();
    // Just the popup settings are filled in here, so the emitter settings have nothing to take
    // from the configuration.
    config->defaultClaimConfig = std::make_shared<RewardPopupConfig>();
    auto emitterConfig = std::make_shared<RewardEmitterConfig>();
    struct Case {
        const char* name;
        std::shared_ptr<IRewardEmitterConfig> given;
        bool emitterIsDefault;
    };
    // With null given, the choice falls past the configuration to the code default; with
    // emitterConfig given, that very object must come back.
    const Case cases[] = {{"empty projectile config", nullptr, true},
                          {"given emitter config", emitterConfig, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Install(RewardsInstaller(config, c.given));
        auto emitter = resolver->Resolve<IRewardEmitterConfig>();
        EXPECT_EQ(std::dynamic_pointer_cast<DefaultRewardEmitterConfig>(emitter) != nullptr,
                  c.emitterIsDefault);
        if (c.given) {
            EXPECT_EQ(emitter, c.given);
        }
        // No popup settings are passed to the installer, so the configuration's win in both cases.
        // Comparing the pointers shows that the same instance is handed out, not a copy.
        EXPECT_EQ(resolver->Resolve<IRewardPopupConfig>(), config->defaultClaimConfig);
        EXPECT_EQ(resolver->Resolve<Config::VantelleConfig>(), config);
    }
}

TEST_F(InstallerFixture, SwitchedOffPartsAreLeftToTheHost) {
    // The two false switches leave out the target registry and the grant flow. The error leaves
    // Build before it assigns the resolver, so no half-built container stays behind.
    EXPECT_ANY_THROW(Install(RewardsInstaller(nullptr, nullptr, nullptr, false, false)))
        << "the emitter needs a target locator from the host";
    auto hostTargets = std::make_shared<RewardTargetRegistry>();
    // Uses Build and not Install, so no resource commands are registered: with the grant flow
    // switched off, the emitter resolves without them.
    Build([&](Platform::DI::ScopeBuilder& b) {
        // Registered as a locator alone, which is enough for the emitter and keeps
        // IRewardTargetRegistry unregistered for the check below.
        b.RegisterInstance(hostTargets).As<IRewardTargetLocator>();
        RewardsInstaller(nullptr, nullptr, nullptr, false, false).Install(b);
    });
    EXPECT_NE(resolver->Resolve<IRewardEmitter>(), nullptr);
    EXPECT_FALSE(resolver->IsRegistered<IRewardTargetRegistry>());
    EXPECT_FALSE(resolver->IsRegistered<IRewardGrantFlow>());
}

TEST_F(InstallerFixture, TheResourceViewAndAmountPopupInstallers) {
    auto views = std::make_shared<Config::ResourceViewsRegistry>();
    auto viewConfig = std::make_shared<Config::ResourceViewConfig>();
    RewardAmountPopupInstaller popups(Template(
        "amount", [](Platform::Engine::SceneObject& root) { root.AddComponent<RewardAmountPopupView>(); }));
    // Goes around Build, which would register the fixture's own registry behind
    // IViewPrefabRegistry. That contract has to come from the installer here, and it must yield
    // views.
    Platform::DI::ScopeBuilder builder;
    builder.RegisterComponent(*uiRoot).As<Core::IUIRoot>();
    ResourceView::ResourceViewInstaller(viewConfig, views).Install(builder);
    popups.Install(builder);
    resolver = builder.Build();
    EXPECT_EQ(resolver->Resolve<Integration::IViewPrefabRegistry>(), views);
    EXPECT_EQ(resolver->Resolve<Config::ResourceViewConfig>(), viewConfig);
    EXPECT_NE(resolver->Resolve<IRewardAmountPopupPresenter>(), nullptr);

    // Caught by hand because the parameter name matters: both arguments are null, yet the error
    // names the registry.
    try {
        ResourceView::ResourceViewInstaller(nullptr, nullptr);
        FAIL();
    } catch (const Platform::ArgumentNullError& e) {
        EXPECT_EQ(e.Parameter(), "resourceViewsRegistry");
    }
    // A default-made template counts as no template, and the constructor refuses it before Install
    // is ever called.
    EXPECT_THROW(RewardAmountPopupInstaller(Platform::Engine::Template{}), Platform::ArgumentNullError);
}

} // namespace
} // namespace Marrowfen::Vantelle::Rewards
