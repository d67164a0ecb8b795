#pragma once
// The ad node's mediation network: starts the mediation SDK once with the privacy settings,
// keeps its shared rewarded and interstitial objects and one banner view, turns a show without
// a ready ad into a load, reloads after every close or failed show, and reports to the ad node
// and to an IAdNetworkCallbacks component on its own object.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ads/AdRevenue.h"
#include "foundation/ads/IAdNetwork.h"
#include "foundation/ads/IAdNetworkCallbacks.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Services/AdMediation/MediationSdk.h"

namespace Ads::Yodo1Mas {

class Yodo1MasAdapter : public Platform::Engine::Component, public IAdNetwork {
public:
    Yodo1MasAdapter() = default;
    ~Yodo1MasAdapter() override;

    // Set on the template.
    std::string defaultRewardedPlacementId = "rewardedVideo";
    std::string defaultInterstitialPlacementId = "interstitial";
    bool autoLoadRewardedOnInit = true;
    bool autoLoadInterstitialOnInit = true;
    bool enableUserPrivacyDialog = false;
    bool enableUserMessagingPlatform = true;
    bool enableATTAuthorization = true;
    bool isChildDirected = false;
    bool gdprUserConsent = true;
    bool ccpaDoNotSell = false;
    std::optional<std::string> privacyPolicyUrl;
    bool enableBanners = false;
    int bannerSize = 0;      // 0 banner, 1 large, 2 medium rectangle, 3 smart, 4 adaptive
    int bannerPosition = 34; // bottom edge, horizontally centred

    std::string RewardedPlacementId() const;
    std::string InterstitialPlacementId() const;

    void Init() override;
    void ShowRewardedAd() override;
    void ShowRewardedAd(const std::string& placementId) override;
    void LoadRewardedAd() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsRewardedAdLoaded() const override;
    bool IsAdLoadedWithId(const std::string& placementId) const override;
    bool IsInterstitialLoaded() const override;
    void SetApplicationMuted(bool isMuted) override;
    void ShowBanner() override;
    void HideBanner() override;
    void RequestBanner() override;
    void LoadRewardedAd(const std::string& placementId) override;

    void EnsureInitialized();
    Platform::Services::AdMediation::BannerSize GetBannerAdSize() const;

    bool InitRequested() const { return initRequested; }
    bool IsInitialized() const { return isInitialized; }
    const std::vector<std::string>& PendingRewardedPlacementIds() const {
        return pendingRewardedPlacementIds;
    }

    void OnDestroy() override;

private:
    using AdError = Platform::Services::AdMediation::AdError;
    using AdRevenueValue = Platform::Services::AdMediation::AdRevenueValue;
    using HandlerId = Platform::Services::AdMediation::HandlerId;

    void ConfigurePrivacy();
    void RegisterCallbacks();
    void DetachCallbacks();
    void OnSdkInitialized(bool success, const AdError* error);
    void OnRewardedLoaded();
    void OnRewardedLoadFailed(const AdError& error);
    void OnRewardedOpenFailed(const AdError& error);
    void OnRewardedClosed();
    void OnRewardedEarned();
    void OnInterstitialLoadFailed(const AdError& error);
    void OnInterstitialOpenFailed(const AdError& error);
    void OnInterstitialClosed();
    void FlushPendingRewardedPlacements();
    void ReportRevenue(const AdRevenueValue* value, AdFormat format, std::optional<std::string> placement);
    void ReportPresentation(AdFormat format, bool isShowing);
    IAdNetworkCallbacks* TryGetCallbacks() const;

    // In insertion order, each id once.
    std::vector<std::string> pendingRewardedPlacementIds;
    Platform::Services::AdMediation::RewardedAd* rewardedAd = nullptr;
    Platform::Services::AdMediation::InterstitialAd* interstitialAd = nullptr;
    std::shared_ptr<Platform::Services::AdMediation::BannerView> bannerAd;
    bool initRequested = false;
    bool callbacksRegistered = false;
    bool isInitialized = false;
    bool shouldShowBanner = false;
    std::string activeRewardedPlacementId;
    std::optional<std::string> shownRewardedPlacementId;
    Platform::Engine::Ref<IAdNetworkCallbacks> callbackReceiver;

    std::optional<HandlerId> initHandler;
    std::vector<HandlerId> rewardedHandlers;     // loaded, load failed, open failed, closed, earned, revenue
    std::vector<HandlerId> interstitialHandlers; // loaded, load failed, open failed, closed, revenue
    std::optional<HandlerId> bannerRevenueHandler;
};

} // namespace Ads::Yodo1Mas
