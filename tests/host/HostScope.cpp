/*
 * Wires the host's economy, the framework's modules and the host's actions into one container.
 * Configure first registers the long-lived objects from HostServices under the framework's
 * interfaces, then runs the installers with the scene components that EnsureScope put in the
 * fields, and last adds the actions and the entry point. HostServices must therefore be open
 * before a scope is configured. HostClock uses the same services to drive the wallet from game
 * time.
 */
#include "tests/host/HostScope.h"

#include "platform/DI/IStartupEntry.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/Engine/Time.h"
#include "tests/host/HostActions.h"
#include "tests/host/HostServices.h"
#include "tests/host/HostShop.h"
#include "tests/host/HostTemplates.h"
#include "tests/host/HostUi.h"
#include "vantelle/Runtime/Config/ResourceViewConfig.h"
#include "vantelle/Runtime/Config/ResourceViewsRegistry.h"
#include "vantelle/Runtime/Config/VantelleConfig.h"
#include "vantelle/Runtime/Core/VantelleCoreInstaller.h"
#include "vantelle/Runtime/Modules/FloatingText/FloatingTextInstaller.h"
#include "vantelle/Runtime/Modules/ResourceView/ResourceViewInstaller.h"
#include "vantelle/Runtime/Modules/Rewards/RewardAmountPopupInstaller.h"
#include "vantelle/Runtime/Modules/Rewards/RewardsInstaller.h"
#include "vantelle/Runtime/Modules/Shop/ShopInstaller.h"
#include "vantelle/Runtime/Modules/TutorialTools/TutorialToolsInstaller.h"

namespace VantelleHost {

namespace {

// Pushes Home through the same HostActions singleton that the buttons resolve, so a failure of
// this first push is reported like that of any other.
class ShowHome final : public Platform::DI::IStartupEntry {
public:
    explicit ShowHome(std::shared_ptr<HostActions> actions) : actions_(std::move(actions)) {}
    void Start() override {
        Note("scope built");
        actions_->Push(HostWindow::Home);
    }

private:
    std::shared_ptr<HostActions> actions_;
};

} // namespace

HostScope* HostScope::Current() {
    for (HostScope* scope : Platform::Engine::FindObjectsOfType<HostScope>(true))
        if (!scope->IsDestroyed())
            return scope;
    return nullptr;
}

void HostScope::Configure(Platform::DI::ScopeBuilder& builder) {
    HostServices& services = HostServices::Get();
    // One wallet object answers for three interfaces, so goods paid in through the commands show
    // up in what the read model reports. It belongs to HostServices as well, so balances outlive a
    // rebuilt scope.
    builder.RegisterInstance(services.wallet)
        .As<Integration::IResourceReadModel, Integration::IResourceCommands, Integration::IResourceCapacityReadModel>();
    builder.RegisterInstance(services.timers).As<Integration::ITimerReadModel>();
    builder.RegisterInstance(services.entitlements).As<Integration::IResourceEntitlementsReadModel>();
    builder.RegisterInstance(services.store).As<Integration::IPurchaseCatalog, Integration::IPurchaseService>();
    builder.RegisterInstance(services.texts).As<Marrowfen::Vantelle::Localization::IVantelleLocalizationService>();

    const std::shared_ptr<Platform::DI::ServiceInstaller> installers[] = {
        std::make_shared<Marrowfen::Vantelle::Core::VantelleCoreInstaller>(windowManager, uiRoot,
                                                                          viewRegistry.As<Marrowfen::Vantelle::Core::IViewRegistry>()),
        std::make_shared<Marrowfen::Vantelle::ResourceView::ResourceViewInstaller>(services.resourceViewConfig,
                                                                                  services.resourceViews),
        std::make_shared<Marrowfen::Vantelle::Rewards::RewardsInstaller>(services.vantelleConfig),
        std::make_shared<Marrowfen::Vantelle::Rewards::RewardAmountPopupInstaller>(AmountPopupTemplate()),
        std::make_shared<Marrowfen::Vantelle::FloatingText::FloatingTextInstaller>(floatingText),
        std::make_shared<Marrowfen::Vantelle::TutorialTools::TutorialToolsInstaller>(tutorialBlocker),
        std::make_shared<Marrowfen::Vantelle::Modules::Shop::ShopInstaller<HostShopExecutor>>(),
    };
    // The installers run in array order, after the host's own instances have been registered.
    for (const auto& installer : installers)
        installer->Install(builder);

    // The actions get a shared pointer to the resolver but store it as a weak one. The container
    // holds this singleton, so a strong pointer back would form a cycle that keeps both alive.
    builder.Register<HostActions>(Platform::DI::ServiceLifetime::Singleton, [](Platform::DI::ServiceResolver& r) {
        return std::make_shared<HostActions>(r.shared_from_this());
    });
    builder.RegisterEntryPoint<ShowHome>([](Platform::DI::ServiceResolver& r) {
        return std::make_shared<ShowHome>(r.Resolve<HostActions>());
    });
}

void HostClock::Update() {
    // The component sits on the scope's object, so the wallet keeps ticking in scenes other than
    // the one that made it. HostServices::Get throws if the services are closed while this still
    // runs.
    HostServices::Get().wallet->Tick(Platform::Engine::Time::timeAsDouble());
}

} // namespace VantelleHost
