#pragma once
// The ad-mediation SDK of this build: started once with the privacy settings, it serves shared
// rewarded and interstitial objects and banner views with test advertisements. Nothing here
// touches the network. Every event arrives on the main thread through the frame loop, never
// inside the call that caused it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/Services/AdMediation/AdScript.h"
#include "platform/Services/AdMediation/BannerView.h"
#include "platform/Services/AdMediation/FullScreenAd.h"
#include "platform/Services/AdMediation/IAdOverlayPresenter.h"

namespace Platform::Services::AdMediation {

// The privacy settings and options as they stood when the start was asked for.
struct PrivacyAtStart {
    bool childDirected = false;
    bool userConsent = false;
    bool doNotSell = false;
    BuildOptions options;
};

class MediationSdk {
public:
    static MediationSdk& Instance();

    MediationSdk();
    MediationSdk(const MediationSdk&) = delete;
    MediationSdk& operator=(const MediationSdk&) = delete;

    bool IsSdkInitialized() const { return started_; }

    void SetChildDirected(bool value) { childDirected_ = value; }
    void SetUserConsent(bool value) { userConsent_ = value; }
    void SetDoNotSell(bool value) { doNotSell_ = value; }
    void SetInitConfiguration(BuildOptions options) { options_ = std::move(options); }

    // The outcome arrives as Initialized: (true, null) or (false, the error).
    void InitializeSdk();
    SdkEvent<bool, const AdError*> Initialized;

    RewardedAd& Rewarded() { return *rewarded_; }
    InterstitialAd& Interstitial() { return *interstitial_; }
    std::shared_ptr<BannerView> CreateBanner(BannerSize size, int position);
    bool FullScreenShowing() const { return rewarded_->IsShowing() || interstitial_->IsShowing(); }

    // Who draws the ads; a headless presenter unless the application installs a visible one.
    void SetPresenter(std::shared_ptr<IAdOverlayPresenter> presenter);
    IAdOverlayPresenter& Presenter() { return *presenter_; }

    SdkScript& Script() { return script_; }
    int StartCalls() const { return startCalls_; }
    const std::optional<PrivacyAtStart>& Privacy() const { return privacyAtStart_; }
    int BannersCreated() const { return static_cast<int>(banners_.size()); }
    // Every handler attached to the SDK, its shared ads and its live banner views.
    std::size_t AttachedHandlerCount() const;

    // Back to a fresh, unstarted SDK with the default script: handlers, banners and every
    // event still on its way are dropped.
    void Reset();

    // Runs action on the frame loop once seconds of unscaled time have passed, unless the SDK
    // is reset before.
    void After(double seconds, std::function<void()> action);

private:
    std::unique_ptr<RewardedAd> rewarded_;
    std::unique_ptr<InterstitialAd> interstitial_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::shared_ptr<IAdOverlayPresenter> presenter_;
    SdkScript script_;
    bool childDirected_ = false;
    bool userConsent_ = false;
    bool doNotSell_ = false;
    BuildOptions options_;
    std::optional<PrivacyAtStart> privacyAtStart_;
    bool started_ = false;
    bool starting_ = false;
    int startCalls_ = 0;
    std::uint64_t epoch_ = 0;
};

} // namespace Platform::Services::AdMediation
