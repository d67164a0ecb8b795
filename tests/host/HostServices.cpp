#include "tests/host/HostServices.h"

#include "platform/Core/Errors.h"
#include "tests/host/HostTemplates.h"
#include "vantelle/Runtime/Config/ResourceViewConfig.h"
#include "vantelle/Runtime/Config/ResourceViewsRegistry.h"
#include "vantelle/Runtime/Config/VantelleConfig.h"
#include "vantelle/Runtime/Integration/TemplateAssetLoader.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEmitterConfig.h"
#include "vantelle/Runtime/Modules/Rewards/RewardPopupConfig.h"
#include "vantelle/Runtime/Modules/ScrollView/ScrollViewPrefabsRegistry.h"
#include "vantelle/Runtime/Modules/Transitions/FadeSceneTransitionService.h"

namespace VantelleHost {

namespace {
std::unique_ptr<HostServices>& Instance() {
    static std::unique_ptr<HostServices> services;
    return services;
}
} // namespace

HostServices& HostServices::Get() {
    if (!Instance())
        throw Platform::InvalidOperationError("The host's services are not open.");
    return *Instance();
}

void HostServices::Open() {
    auto s = std::make_unique<HostServices>();
    s->wallet = std::make_shared<HostWallet>();
    s->timers = std::make_shared<HostTimers>(s->wallet);
    s->entitlements = std::make_shared<HostEntitlements>();
    s->store = std::make_shared<HostStore>();
    s->texts = std::make_shared<HostTexts>();
    s->windows = std::make_shared<HostWindowRegistry>(std::make_shared<Marrowfen::Vantelle::Integration::TemplateAssetLoader>());

    // Projectiles fly straight up before they turn, so a run sees the same path every time.
    auto emitter = std::make_shared<Marrowfen::Vantelle::Rewards::RewardEmitterConfig>();
    emitter->sideJitter = 0;
    s->vantelleConfig = std::make_shared<Marrowfen::Vantelle::Config::VantelleConfig>();
    s->vantelleConfig->defaultProjectileConfig = emitter;
    s->vantelleConfig->defaultClaimConfig = std::make_shared<Marrowfen::Vantelle::Rewards::RewardPopupConfig>();
    s->resourceViewConfig = std::make_shared<Marrowfen::Vantelle::Config::ResourceViewConfig>();
    s->resourceViewConfig->rewardPreviewPopoverPrefab = RewardPreviewTemplate();
    s->resourceViews = MakeResourceIcons();
    s->fade = std::make_shared<Marrowfen::Vantelle::Transitions::FadeSceneTransitionService>();
    Instance() = std::move(s);
}

void HostServices::Close() {
    if (!Instance())
        return;
    Instance()->windows->ReleaseAll();
    Instance()->fade->Dispose();
    Instance().reset();
}

} // namespace VantelleHost
