/*
 * Owns the single set of services that outlives scenes and scopes. Open builds the whole set in a
 * local object and publishes it at the end, Get hands it out, and Close shuts down the parts that
 * need it before dropping the set. Scopes share ownership of the objects they register, so such an
 * object lives on until its last holder lets go.
 */
#include "tests/host/HostServices.h"

#include "platform/Core/Errors.h"
#include "tests/host/HostTemplates.h"
#include "vantelle/Runtime/Config/ConfigAssetReader.h"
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
namespace Config = Marrowfen::Vantelle::Config;

// An empty pointer means the services are not open; Get and Close both test for that.
std::unique_ptr<HostServices>& Instance() {
    static std::unique_ptr<HostServices> services;
    return services;
}

template <class Asset> std::shared_ptr<Asset> Load(std::string_view name) {
    auto result = Config::ConfigAssetReader::Load<Asset>(name);
    // The reader returns its failure as a value. It becomes an exception here, so Open stops at
    // the first bad file and the reason reaches the caller.
    if (!result)
        throw Platform::InvalidOperationError(result.Reason());
    return *result;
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
    // The timers are built on the same wallet that the scope registers, so the wallet has to exist
    // first.
    s->timers = std::make_shared<HostTimers>(s->wallet);
    s->entitlements = std::make_shared<HostEntitlements>();
    s->store = std::make_shared<HostStore>();
    s->texts = std::make_shared<HostTexts>();
    s->windows = std::make_shared<HostWindowRegistry>(std::make_shared<Marrowfen::Vantelle::Integration::TemplateAssetLoader>());

    // The projectiles fly without side jitter there, so a run sees the same path every time.
    RegisterAssetTemplates();
    s->vantelleConfig = Load<Config::VantelleConfig>("Host/VantelleConfig");
    s->resourceViewConfig = Load<Config::ResourceViewConfig>("Host/ResourceViewConfig");
    s->resourceViews = Load<Config::ResourceViewsRegistry>("Host/ResourceViewsRegistry");
    s->shopRows = Load<Marrowfen::Vantelle::ScrollView::ScrollViewPrefabsRegistry>("Host/ShopRows");
    s->chestRewards = Load<Config::RewardBundle>("Host/ChestBundle");
    s->fade = std::make_shared<Marrowfen::Vantelle::Transitions::FadeSceneTransitionService>();
    // Published only after every load has succeeded. If one throws, the local set is freed and Get
    // goes on reporting that the services are not open.
    Instance() = std::move(s);
}

void HostServices::Close() {
    // Closing without an earlier Open, or closing twice, does nothing.
    if (!Instance())
        return;
    // The windows are released and the fade disposed while the set still exists; after the reset
    // neither could be reached from here.
    Instance()->windows->ReleaseAll();
    Instance()->fade->Dispose();
    Instance().reset();
}

} // namespace VantelleHost
