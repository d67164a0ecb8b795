/*
 * Counts game events in the preferences and turns a due count into an interstitial through the
 * gateway. Restarts and opening a solution only add to the count; closing it and completing a
 * level may also show the ad. Each of these paths ends by asking for an interstitial to be loaded,
 * so one can be ready for the next show.
 */
#include "game/Code/Core/Ads/AdsPolicyService.h"

#include <limits>

#include "platform/Core/Errors.h"
#include "platform/Engine/Prefs.h"

namespace Marrowfen::Stickwright::Core::Ads {

using Platform::Engine::Prefs;

AdsPolicyService::AdsPolicyService(std::shared_ptr<AdsGateway> adsGateway)
    : adsGateway_(std::move(adsGateway)) {
    if (!adsGateway_)
        throw Platform::ArgumentNullError("adsGateway");
}

AdsPolicyService::~AdsPolicyService() {
    // The handler captures this object, so it must not outlive it.
    if (isSubscribedToAdsInitialization_)
        ::Ads::AdsNode::AdsInitializationComplete().Unsubscribe(adsInitializationSubscription_);
}

void AdsPolicyService::Initialize() {
    // Subscribing comes before the gateway starts the node, so a completion raised later is not
    // missed. One raised during that start is ignored by the handler, as isInitialized_ is still
    // false, and the calls below do its work. A repeated call does not subscribe twice.
    if (!isSubscribedToAdsInitialization_) {
        adsInitializationSubscription_ = ::Ads::AdsNode::AdsInitializationComplete().Subscribe(
            [this] { HandleAdsInitializationComplete(); });
        isSubscribedToAdsInitialization_ = true;
    }
    adsGateway_->Initialize();
    isInitialized_ = true;
    ShowBanner();
    EnsureInterstitialLoaded();
}

void AdsPolicyService::HandleAdsInitializationComplete() {
    if (!isInitialized_)
        return;
    ShowBanner();
    EnsureInterstitialLoaded();
}

void AdsPolicyService::TryShowInterstitialAd() {
    int attempts = GetInterstitialAttempts();
    // A stored 4 becomes 5 without an ad; the next try finds 5, shows the ad and stores 0. Opening
    // a solution at 4 also makes 5, so closing it shows the ad.
    if (attempts >= InterstitialAttemptsBeforeShow) {
        ShowInterstitialAndWarmup();
        // Resetting after the show keeps the count if the gateway throws for want of a node.
        ResetInterstitialAttempts();
    } else {
        Prefs::SetInt(InterstitialAttemptsKey, attempts + 1);
        EnsureInterstitialLoaded();
    }
}

void AdsPolicyService::OnLevelRestarted() {
    IncrementInterstitialAttempts();
    EnsureInterstitialLoaded();
}

void AdsPolicyService::OnSolutionOpened() {
    IncrementInterstitialAttempts();
    EnsureInterstitialLoaded();
}

void AdsPolicyService::OnSolutionClosed() {
    TryShowInterstitialAd();
}

void AdsPolicyService::OnLevelCompleted() {
    TryShowInterstitialAd();
}

void AdsPolicyService::EnsureInterstitialLoaded() {
    adsGateway_->EnsureInterstitialLoaded();
}

int AdsPolicyService::GetInterstitialAttempts() const {
    return Prefs::GetInt(InterstitialAttemptsKey, 0);
}

void AdsPolicyService::IncrementInterstitialAttempts() {
    // The count comes from a file a player may edit: it saturates instead of wrapping.
    const int attempts = GetInterstitialAttempts();
    Prefs::SetInt(InterstitialAttemptsKey,
                  attempts == std::numeric_limits<int>::max() ? attempts : attempts + 1);
}

void AdsPolicyService::ResetInterstitialAttempts() {
    Prefs::SetInt(InterstitialAttemptsKey, 0);
}

void AdsPolicyService::ShowInterstitialAndWarmup() {
    adsGateway_->ShowInterstitial();
    EnsureInterstitialLoaded();
}

void AdsPolicyService::ShowBanner() {
    adsGateway_->ShowBanner();
}

} // namespace Marrowfen::Stickwright::Core::Ads
