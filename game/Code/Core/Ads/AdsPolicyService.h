#pragma once
// When the game shows an interstitial: every counted event (a level advance, a restart, opening the
// solution, closing it) adds one attempt; the first try once five have been counted shows the ad
// and starts counting again. The count is kept in the preferences, so it survives restarts.
#include <memory>

#include "game/Code/Core/Ads/AdsGateway.h"
#include "platform/Engine/Signal.h"

namespace Marrowfen::Stickwright::Core::Ads {

class AdsPolicyService {
public:
    static constexpr const char* InterstitialAttemptsKey = "ShowInterstitialAttempts";
    static constexpr int InterstitialAttemptsBeforeShow = 5;

    explicit AdsPolicyService(std::shared_ptr<AdsGateway> adsGateway);
    ~AdsPolicyService();
    AdsPolicyService(const AdsPolicyService&) = delete;
    AdsPolicyService& operator=(const AdsPolicyService&) = delete;

    // Start-up: the ad node initializes, the banner shows and an interstitial is requested.
    void Initialize();
    // The ad layer reports that the mediation SDK has initialized.
    void HandleAdsInitializationComplete();

    void TryShowInterstitialAd();
    void OnLevelRestarted();
    void OnSolutionOpened();
    void OnSolutionClosed();
    void OnLevelCompleted();

    void EnsureInterstitialLoaded();
    int GetInterstitialAttempts() const;
    void IncrementInterstitialAttempts();
    void ResetInterstitialAttempts();
    void ShowInterstitialAndWarmup();

    bool IsInitialized() const { return isInitialized_; }

private:
    void ShowBanner();

    std::shared_ptr<AdsGateway> adsGateway_;
    bool isInitialized_ = false;
    bool isSubscribedToAdsInitialization_ = false;
    Platform::Engine::Signal<>::Id adsInitializationSubscription_ = 0;
};

} // namespace Marrowfen::Stickwright::Core::Ads
