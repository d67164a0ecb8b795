/*
 * Forwards the app's ad requests to one network and republishes that network's reports as static
 * signals. Initialize leads to InitAdNetwork, which finds the host's settings, resolves the
 * network component, starts it and passes on the mute state. Until that has succeeded the requests
 * do nothing and the loaded checks answer false, so callers need no check of their own. The static
 * On... methods run the other way: an adapter calls them without knowing the node, and they raise
 * the matching signal.
 */
#include "foundation/ads/AdsNode.h"

#include "platform/Core/Log.h"
#include "platform/Engine/Application.h"

namespace Ads {

using Platform::Engine::Ref;
using Platform::Engine::Signal;

namespace {

// Reported when a rewarded report carries no placement id. The mediation adapter falls back to the
// same text for a blank id, so listeners comparing names rely on the two staying equal.
const std::string kDefaultRewardedPlacement = "rewardedVideo";

// The enum can hold a number with no enumerator, for instance from stored data; such a value is
// logged as its number, so 7 gives "7".
std::string ProviderName(AdsNode::AdNetworkProvider provider) {
    switch (provider) {
    case AdsNode::AdNetworkProvider::Yodo1Mas:
        return "Yodo1Mas";
    }
    return std::to_string(static_cast<std::int32_t>(provider));
}

} // namespace

bool AdsNode::IsRewardedAdLoaded() const {
    return adNetwork && adNetwork->IsRewardedAdLoaded();
}

bool AdsNode::IsInterstitialLoaded() const {
    return adNetwork && adNetwork->IsInterstitialLoaded();
}

void AdsNode::Initialize() {
    Platform::Log::Info("AdsNode Start");
    if (Platform::Engine::Application::IsPlaying())
        Platform::Engine::DontDestroyOnLoad(Object());
    InitAdNetwork();
}

void AdsNode::InitAdNetwork() {
    Platform::Log::Info("Init AdNetwork");
    environment = Ref<IAdsEnvironment>(GetComponent<IAdsEnvironment>());
    adNetwork = ResolveAdNetwork();
    if (!adNetwork)
        return; // the reason is logged; the node stays without a network
    // adNetwork is assigned before Init because Init can raise the completion signal before it
    // returns, and a listener may query the node at once. The mute state follows Init and needs
    // the environment looked up above.
    adNetwork->Init();
    UpdateAdsVolume();
}

Ref<IAdNetwork> AdsNode::ResolveAdNetwork() {
    switch (activeNetwork) {
    case AdNetworkProvider::Yodo1Mas: {
        // The field is typed as a plain component, so it has to be cast to the interface; an unset
        // field and a component of the wrong kind both end up as an empty network.
        auto network = yodo1MasAdapter.As<IAdNetwork>();
        if (!network)
            Platform::Log::Error("AdsNode: Yodo1 MAS adapter is not set or does not implement IAdNetwork.");
        return network;
    }
    }
    Platform::Log::Error("AdsNode: Unsupported ad network provider: " + ProviderName(activeNetwork));
    return {};
}

void AdsNode::UpdateAdsVolume() {
    if (!adNetwork)
        return;
    if (!environment) {
        Platform::Log::Warning(
            "AdsNode: no IAdsEnvironment on the node's object; the ads' volume is left as it is.");
        return;
    }
    adNetwork->SetApplicationMuted(environment->IsMuted());
}

void AdsNode::ShowRewardedAd() {
    // Raised before the network check, so listeners hear of the request even when nothing can be
    // shown. The overload with a placement id does not raise it.
    ShowRewardedAdEvent().Raise();
    if (adNetwork)
        adNetwork->ShowRewardedAd();
}

void AdsNode::ShowRewardedAd(const std::string& placementId) {
    if (adNetwork)
        adNetwork->ShowRewardedAd(placementId);
}

// The answer describes the moment of the call: on false, the callback runs first and then a load
// is started, whose result arrives through RewardBasedVideoLoadedEvent.
bool AdsNode::CheckRewardedAd(const std::function<void()>& onRewardedAdNotAvailable) {
    if (IsRewardedAdLoaded())
        return true;
    if (onRewardedAdNotAvailable)
        onRewardedAdNotAvailable();
    LoadRewardedAd();
    return false;
}

bool AdsNode::CheckRewardedAd(const std::string& placementId,
                              const std::function<void()>& onRewardedAdNotAvailable) {
    if (adNetwork && adNetwork->IsAdLoadedWithId(placementId))
        return true;
    if (onRewardedAdNotAvailable)
        onRewardedAdNotAvailable();
    if (adNetwork)
        adNetwork->LoadRewardedAd(placementId);
    return false;
}

void AdsNode::LoadRewardedAd() {
    if (adNetwork)
        adNetwork->LoadRewardedAd();
}

void AdsNode::LoadInterstitial() {
    if (adNetwork)
        adNetwork->LoadInterstitial();
}

void AdsNode::ShowInterstitial() {
    if (adNetwork)
        adNetwork->ShowInterstitial();
}

void AdsNode::ShowBanner() {
    if (adNetwork)
        adNetwork->ShowBanner();
}

void AdsNode::HideBanner() {
    if (adNetwork)
        adNetwork->HideBanner();
}

void AdsNode::RequestBanner() {
    if (adNetwork)
        adNetwork->RequestBanner();
}

void AdsNode::CheckInterstitial() {
    if (!IsInterstitialLoaded())
        LoadInterstitial();
}

void AdsNode::OnRewardBasedVideoFailedToLoad(const std::string& message) {
    Platform::Log::Info("OnRewardBasedVideoFailedToLoad: " + message);
}

// Retries only when no network was resolved; a network that is set but failed its own start is
// left alone.
void AdsNode::ForceInit() {
    if (!adNetwork)
        InitAdNetwork();
}

void AdsNode::OnAdRewarded() {
    AdRewardEvent().Raise(kDefaultRewardedPlacement);
}

void AdsNode::OnAdsInitializationComplete() {
    AdsInitializationComplete().Raise();
}

void AdsNode::OnAdRewardedLoaded() {
    RewardBasedVideoLoadedEvent().Raise(kDefaultRewardedPlacement);
}

void AdsNode::OnAdLoaded(const std::string& placementId) {
    RewardBasedVideoLoadedEvent().Raise(placementId);
}

void AdsNode::OnAdRewarded(const std::string& placementId) {
    AdRewardEvent().Raise(placementId);
}

// Each signal is a function-local static, created at first use, so subscribing during static
// initialization works too.
Signal<>& AdsNode::AdsInitializationComplete() {
    static Signal<> signal;
    return signal;
}

Signal<const std::string&>& AdsNode::AdRewardEvent() {
    static Signal<const std::string&> signal;
    return signal;
}

Signal<>& AdsNode::ShowRewardedAdEvent() {
    static Signal<> signal;
    return signal;
}

Signal<const std::string&>& AdsNode::RewardBasedVideoLoadedEvent() {
    static Signal<const std::string&> signal;
    return signal;
}

} // namespace Ads
