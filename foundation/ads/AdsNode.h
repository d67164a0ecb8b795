#pragma once
// The one facade between the app and its ad network: it picks the network by provider,
// initializes it, forwards every request, and turns the network's reports into process-wide
// events that any screen can subscribe to without holding the node.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/ads/IAdNetwork.h"
#include "foundation/ads/IAdsEnvironment.h"
#include "foundation/appkit/Runtime/XSceneSingleton/AbstractLazySingleton.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Signal.h"

namespace Ads {

class AdsNode : public App::AbstractLazySingleton<AdsNode> {
public:
    enum class AdNetworkProvider : std::int32_t { Yodo1Mas = 1 };

    AdNetworkProvider activeNetwork = AdNetworkProvider::Yodo1Mas;
    Platform::Engine::Ref<Platform::Engine::Component> yodo1MasAdapter;

    bool IsRewardedAdLoaded() const;
    bool IsInterstitialLoaded() const;

    void Initialize();
    void InitAdNetwork();
    Platform::Engine::Ref<IAdNetwork> ResolveAdNetwork();
    void UpdateAdsVolume();
    void ShowRewardedAd();
    void ShowRewardedAd(const std::string& placementId);
    bool CheckRewardedAd(const std::function<void()>& onRewardedAdNotAvailable = {});
    bool CheckRewardedAd(const std::string& placementId,
                         const std::function<void()>& onRewardedAdNotAvailable);
    void LoadRewardedAd();
    void LoadInterstitial();
    void ShowInterstitial();
    void ShowBanner();
    void HideBanner();
    void RequestBanner();
    void CheckInterstitial();
    void OnRewardBasedVideoFailedToLoad(const std::string& message);
    void ForceInit();

    const Platform::Engine::Ref<IAdNetwork>& Network() const { return adNetwork; }

    // Reports from the networks.
    static void OnAdRewarded();
    static void OnAdsInitializationComplete();
    static void OnAdRewardedLoaded();
    static void OnAdLoaded(const std::string& placementId);
    static void OnAdRewarded(const std::string& placementId);

    static Platform::Engine::Signal<>& AdsInitializationComplete();
    static Platform::Engine::Signal<const std::string&>& AdRewardEvent();
    static Platform::Engine::Signal<>& ShowRewardedAdEvent();
    static Platform::Engine::Signal<const std::string&>& RewardBasedVideoLoadedEvent();

private:
    Platform::Engine::Ref<IAdsEnvironment> environment;
    Platform::Engine::Ref<IAdNetwork> adNetwork;
};

} // namespace Ads
