/*
 * Connects the ad node to the mediation SDK. Init subscribes to the SDK's events, hands over the
 * privacy settings and starts the SDK; success opens the way for loads. The SDK has one rewarded
 * and one interstitial ad object, so placement ids are tracked here: ids waiting for a load, the
 * id last requested and the id last shown. Events go to the node's static reports, while revenue
 * and presentation changes go to the host's callback component. Handlers capture this, so they
 * must be detached before the adapter dies.
 */
#include "foundation/ads/Yodo1Mas/Yodo1MasAdapter.h"

#include <algorithm>
#include <cctype>

#include "foundation/ads/AdsNode.h"
#include "platform/Core/Log.h"

namespace Ads::Yodo1Mas {

namespace Sdk = Platform::Services::AdMediation;
using Platform::Log::Info;
using Platform::Log::Warning;

namespace {

// Empty text counts as blank, since all_of is true for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative values, which a plain char may hold.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Text(const Sdk::AdError* error) {
    return error ? error->ToString() : std::string();
}

Sdk::MediationSdk& Mediation() {
    return Sdk::MediationSdk::Instance();
}

} // namespace

Yodo1MasAdapter::~Yodo1MasAdapter() {
    // A component that never woke gets no OnDestroy; its handlers must still go.
    DetachCallbacks();
}

std::string Yodo1MasAdapter::RewardedPlacementId() const {
    return IsBlank(defaultRewardedPlacementId) ? "rewardedVideo" : defaultRewardedPlacementId;
}

std::string Yodo1MasAdapter::InterstitialPlacementId() const {
    return IsBlank(defaultInterstitialPlacementId) ? "interstitial" : defaultInterstitialPlacementId;
}

void Yodo1MasAdapter::Init() {
    if (initRequested)
        return;
    // Set before any other work: with an SDK that is already running, OnSdkInitialized below
    // starts loads, and these call EnsureInitialized, which would enter Init again.
    initRequested = true;
    // Looked up once, so a callback component added to the object after Init is not noticed.
    callbackReceiver = Platform::Engine::Ref<IAdNetworkCallbacks>(GetComponent<IAdNetworkCallbacks>());
    activeRewardedPlacementId = RewardedPlacementId();
    // Both pointers belong to the SDK and must be set before RegisterCallbacks, which dereferences
    // them.
    rewardedAd = &Mediation().Rewarded();
    interstitialAd = &Mediation().Interstitial();
    // Handlers and privacy settings come before InitializeSdk, so that no early event is missed
    // and the SDK starts with the player's choices in place.
    RegisterCallbacks();
    ConfigurePrivacy();
    if (Mediation().IsSdkInitialized()) {
        Info("Yodo1MasAdapter: MAS SDK is already initialized, reusing existing instance.");
        // Nothing is started in this branch, so the success path is run by hand.
        OnSdkInitialized(true, nullptr);
    } else {
        Info("Yodo1MasAdapter: Init MAS SDK");
        Mediation().InitializeSdk();
    }
}

void Yodo1MasAdapter::EnsureInitialized() {
    if (!initRequested)
        Init();
}

void Yodo1MasAdapter::RegisterCallbacks() {
    if (callbacksRegistered)
        return;
    callbacksRegistered = true;
    auto& sdk = Mediation();
    initHandler = sdk.Initialized.Add([this](bool ok, const Sdk::AdError* e) { OnSdkInitialized(ok, e); });
    // DetachCallbacks removes these by position and expects exactly six; adding or reordering an
    // entry means changing it there too.
    rewardedHandlers = {
        rewardedAd->Loaded.Add([this] { OnRewardedLoaded(); }),
        rewardedAd->LoadFailed.Add([this](const Sdk::AdError& e) { OnRewardedLoadFailed(e); }),
        rewardedAd->OpenFailed.Add([this](const Sdk::AdError& e) { OnRewardedOpenFailed(e); }),
        rewardedAd->Closed.Add([this] { OnRewardedClosed(); }),
        rewardedAd->Earned.Add([this] { OnRewardedEarned(); }),
        rewardedAd->Revenue.Add([this](const Sdk::AdRevenueValue& v) {
            // Uses the id last shown rather than the one last requested, because a request that
            // finds no ad changes only the latter.
            ReportRevenue(&v, AdFormat::Rewarded, shownRewardedPlacementId);
        }),
    };
    // The same rule with five entries; the empty Loaded handler holds position 0.
    interstitialHandlers = {
        interstitialAd->Loaded.Add([] {}),
        interstitialAd->LoadFailed.Add([this](const Sdk::AdError& e) { OnInterstitialLoadFailed(e); }),
        interstitialAd->OpenFailed.Add([this](const Sdk::AdError& e) { OnInterstitialOpenFailed(e); }),
        interstitialAd->Closed.Add([this] { OnInterstitialClosed(); }),
        interstitialAd->Revenue.Add([this](const Sdk::AdRevenueValue& v) {
            ReportRevenue(&v, AdFormat::Interstitial, InterstitialPlacementId());
        }),
    };
}

void Yodo1MasAdapter::ConfigurePrivacy() {
    auto& sdk = Mediation();
    sdk.SetChildDirected(isChildDirected);
    sdk.SetUserConsent(gdprUserConsent);
    sdk.SetDoNotSell(ccpaDoNotSell);
    Sdk::BuildOptions options;
    options.enableUserPrivacyDialog = enableUserPrivacyDialog;
    options.enableUserMessagingPlatform = enableUserMessagingPlatform;
    options.enableATTAuthorization = enableATTAuthorization;
    // A missing or blank address leaves the option at its default.
    if (privacyPolicyUrl && !IsBlank(*privacyPolicyUrl))
        options.privacyPolicyUrl = *privacyPolicyUrl;
    sdk.SetInitConfiguration(std::move(options));
}

void Yodo1MasAdapter::OnSdkInitialized(bool success, const Sdk::AdError* error) {
    // Success is handled once, so a repeated event does not announce completion or start the loads
    // again. A failure leaves the flag false, and a later success still counts.
    if (isInitialized)
        return;
    if (!success) {
        Platform::Log::Error("Yodo1MasAdapter: Init failed: " + Text(error));
        return;
    }
    isInitialized = true;
    Info("Yodo1MasAdapter: Init success");
    AdsNode::OnAdsInitializationComplete();
    if (autoLoadRewardedOnInit)
        LoadRewardedAd(RewardedPlacementId());
    if (autoLoadInterstitialOnInit)
        LoadInterstitial();
}

// ---- rewarded ----

void Yodo1MasAdapter::ShowRewardedAd() {
    ShowRewardedAd(RewardedPlacementId());
}

// Shows the ad if one is ready, otherwise only starts a load; the ad is not shown by itself when
// that load ends, so the caller has to ask again. A blank id means the default placement.
void Yodo1MasAdapter::ShowRewardedAd(const std::string& placementId) {
    EnsureInitialized();
    std::string placement = IsBlank(placementId) ? RewardedPlacementId() : placementId;
    activeRewardedPlacementId = placement;
    if (rewardedAd != nullptr && rewardedAd->IsLoaded()) {
        // The host is told before Show, so it can react before the ad covers the screen;
        // OnRewardedOpenFailed takes the report back if opening fails. The shown id is also set
        // first, ready for revenue events.
        ReportPresentation(AdFormat::Rewarded, true);
        shownRewardedPlacementId = placement;
        rewardedAd->Show(placement);
        return;
    }
    LoadRewardedAd(placement);
}

void Yodo1MasAdapter::LoadRewardedAd() {
    LoadRewardedAd(RewardedPlacementId());
}

// Remembers the id even while the SDK is not ready, so that the next loaded event can report it.
// Asking for "shop" twice before that leaves one entry and gives one report from the list.
void Yodo1MasAdapter::LoadRewardedAd(const std::string& placementId) {
    EnsureInitialized();
    if (!IsBlank(placementId) &&
        std::find(pendingRewardedPlacementIds.begin(), pendingRewardedPlacementIds.end(), placementId) ==
            pendingRewardedPlacementIds.end())
        pendingRewardedPlacementIds.push_back(placementId);
    if (isInitialized && rewardedAd != nullptr)
        rewardedAd->Load();
}

bool Yodo1MasAdapter::IsRewardedAdLoaded() const {
    return rewardedAd != nullptr && rewardedAd->IsLoaded();
}

// One ad object serves every placement, so the id makes no difference.
bool Yodo1MasAdapter::IsAdLoadedWithId(const std::string&) const {
    return IsRewardedAdLoaded();
}

void Yodo1MasAdapter::OnRewardedLoaded() {
    if (IsDestroyed())
        return;
    AdsNode::OnAdLoaded(RewardedPlacementId());
    FlushPendingRewardedPlacements();
}

void Yodo1MasAdapter::FlushPendingRewardedPlacements() {
    // The list is emptied before anything is raised: a listener may call LoadRewardedAd, whose
    // push_back would otherwise invalidate the loop's iterators.
    auto waiting = std::move(pendingRewardedPlacementIds);
    pendingRewardedPlacementIds.clear();
    for (const auto& id : waiting)
        AdsNode::OnAdLoaded(id);
}

// Starts no new load. The waiting ids stay in the list and are reported when a later load
// succeeds.
void Yodo1MasAdapter::OnRewardedLoadFailed(const Sdk::AdError& error) {
    if (IsDestroyed())
        return;
    Warning("Yodo1MasAdapter: Rewarded failed to load: " + error.ToString());
}

void Yodo1MasAdapter::OnRewardedOpenFailed(const Sdk::AdError& error) {
    if (IsDestroyed())
        return;
    ReportPresentation(AdFormat::Rewarded, false);
    Warning("Yodo1MasAdapter: Rewarded failed to open: " + error.ToString());
    // Loads again for the last requested placement, which also puts its id back on the waiting
    // list.
    LoadRewardedAd(activeRewardedPlacementId);
}

void Yodo1MasAdapter::OnRewardedClosed() {
    if (IsDestroyed())
        return;
    ReportPresentation(AdFormat::Rewarded, false);
    LoadRewardedAd(activeRewardedPlacementId);
}

void Yodo1MasAdapter::OnRewardedEarned() {
    if (IsDestroyed())
        return;
    AdsNode::OnAdRewarded(activeRewardedPlacementId);
}

// ---- interstitial ----

void Yodo1MasAdapter::LoadInterstitial() {
    EnsureInitialized();
    // Unlike a rewarded request, one made before the SDK is ready leaves no trace;
    // autoLoadInterstitialOnInit covers the first load.
    if (isInitialized && interstitialAd != nullptr)
        interstitialAd->Load();
}

void Yodo1MasAdapter::ShowInterstitial() {
    EnsureInitialized();
    if (!isInitialized)
        return;
    if (interstitialAd != nullptr && interstitialAd->IsLoaded()) {
        // Same order as for rewarded ads: presentation is reported first and withdrawn if opening
        // fails.
        ReportPresentation(AdFormat::Interstitial, true);
        interstitialAd->Show(InterstitialPlacementId());
        return;
    }
    LoadInterstitial();
}

bool Yodo1MasAdapter::IsInterstitialLoaded() const {
    return interstitialAd != nullptr && interstitialAd->IsLoaded();
}

void Yodo1MasAdapter::OnInterstitialLoadFailed(const Sdk::AdError& error) {
    if (IsDestroyed())
        return;
    Warning("Yodo1MasAdapter: Interstitial failed to load: " + error.ToString());
}

void Yodo1MasAdapter::OnInterstitialOpenFailed(const Sdk::AdError& error) {
    if (IsDestroyed())
        return;
    ReportPresentation(AdFormat::Interstitial, false);
    Warning("Yodo1MasAdapter: Interstitial failed to open: " + error.ToString());
    LoadInterstitial();
}

void Yodo1MasAdapter::OnInterstitialClosed() {
    if (IsDestroyed())
        return;
    ReportPresentation(AdFormat::Interstitial, false);
    LoadInterstitial();
}

// The mute state passed on by the ad node has no effect on this network.
void Yodo1MasAdapter::SetApplicationMuted(bool) {}

// ---- banner ----

void Yodo1MasAdapter::ShowBanner() {
    EnsureInitialized();
    if (!enableBanners) {
        Info("Yodo1MasAdapter: Banners are disabled.");
        return;
    }
    // Stored before the request, because the Loaded handler reads it to decide whether a banner
    // that finishes loading later should appear.
    shouldShowBanner = true;
    RequestBanner();
    if (bannerAd)
        bannerAd->Show();
}

void Yodo1MasAdapter::HideBanner() {
    // Keeps a load still under way from bringing the banner back. The view itself is kept for the
    // next ShowBanner.
    shouldShowBanner = false;
    if (bannerAd)
        bannerAd->Hide();
}

void Yodo1MasAdapter::RequestBanner() {
    EnsureInitialized();
    if (!enableBanners || !isInitialized)
        return;
    // The view is created once, with the size and position set at that time; later requests only
    // load it again, and changes to those two fields do not reach it.
    if (!bannerAd) {
        bannerAd = Mediation().CreateBanner(GetBannerAdSize(), bannerPosition);
        bannerRevenueHandler = bannerAd->Revenue.Add(
            [this](const Sdk::AdRevenueValue& v) { ReportRevenue(&v, AdFormat::Banner, std::nullopt); });
        bannerAd->Loaded.Add([this] {
            if (!IsDestroyed() && shouldShowBanner && bannerAd)
                bannerAd->Show();
        });
        bannerAd->LoadFailed.Add([this](const Sdk::AdError& error) {
            if (!IsDestroyed())
                Warning("Yodo1MasAdapter: Banner failed to load: " + error.ToString());
        });
    }
    bannerAd->Load();
}

// 0 and unknown numbers fall back to the standard banner: 3 gives SmartBanner, 9 gives Banner.
Sdk::BannerSize Yodo1MasAdapter::GetBannerAdSize() const {
    switch (bannerSize) {
    case 1:
        return Sdk::BannerSize::LargeBanner;
    case 2:
        return Sdk::BannerSize::IabMediumRectangle;
    case 3:
        return Sdk::BannerSize::SmartBanner;
    case 4:
        return Sdk::BannerSize::AdaptiveBanner;
    default:
        return Sdk::BannerSize::Banner;
    }
}

// ---- reports ----

void Yodo1MasAdapter::ReportRevenue(const Sdk::AdRevenueValue* value, AdFormat format,
                                    std::optional<std::string> placement) {
    if (value == nullptr || IsDestroyed())
        return;
    IAdNetworkCallbacks* receiver = TryGetCallbacks();
    if (receiver == nullptr)
        return;
    receiver->OnAdRevenue(AdRevenue(value->revenue, value->currency, value->networkName, format,
                                    std::move(placement), value->revenuePrecision));
}

// Has no IsDestroyed check, unlike the event handlers, because OnDestroy sends its last reports
// through here.
void Yodo1MasAdapter::ReportPresentation(AdFormat format, bool isShowing) {
    if (IAdNetworkCallbacks* receiver = TryGetCallbacks())
        receiver->OnAdPresentationChanged(format, isShowing);
}

// Null before Init and when the object has no callback component, so callers must test the result.
IAdNetworkCallbacks* Yodo1MasAdapter::TryGetCallbacks() const {
    return callbackReceiver.Get();
}

// ---- teardown ----

void Yodo1MasAdapter::DetachCallbacks() {
    // Can run twice, from OnDestroy and then from the destructor, and also when Init never ran:
    // handles are reset, lists cleared and pointers tested, so a repeat finds nothing to remove.
    auto& sdk = Mediation();
    if (initHandler) {
        sdk.Initialized.Remove(*initHandler);
        initHandler.reset();
    }
    // The size test protects the fixed indexes below when nothing was registered or the list is
    // already cleared.
    if (rewardedAd != nullptr && rewardedHandlers.size() == 6) {
        rewardedAd->Loaded.Remove(rewardedHandlers[0]);
        rewardedAd->LoadFailed.Remove(rewardedHandlers[1]);
        rewardedAd->OpenFailed.Remove(rewardedHandlers[2]);
        rewardedAd->Closed.Remove(rewardedHandlers[3]);
        rewardedAd->Earned.Remove(rewardedHandlers[4]);
        rewardedAd->Revenue.Remove(rewardedHandlers[5]);
    }
    rewardedHandlers.clear();
    if (interstitialAd != nullptr && interstitialHandlers.size() == 5) {
        interstitialAd->Loaded.Remove(interstitialHandlers[0]);
        interstitialAd->LoadFailed.Remove(interstitialHandlers[1]);
        interstitialAd->OpenFailed.Remove(interstitialHandlers[2]);
        interstitialAd->Closed.Remove(interstitialHandlers[3]);
        interstitialAd->Revenue.Remove(interstitialHandlers[4]);
    }
    interstitialHandlers.clear();
    if (bannerAd) {
        if (bannerRevenueHandler)
            bannerAd->Revenue.Remove(*bannerRevenueHandler);
        bannerRevenueHandler.reset();
        bannerAd->Destroy(); // drops the view's remaining handlers
        bannerAd.reset();
    }
    callbacksRegistered = false;
}

void Yodo1MasAdapter::OnDestroy() {
    // Detaching comes first, so no SDK event can follow the closing reports. Both formats are
    // reported as not showing whether or not an ad was open, which frees a host that paused for
    // one; it must accept a false with no true before it.
    DetachCallbacks();
    ReportPresentation(AdFormat::Rewarded, false);
    ReportPresentation(AdFormat::Interstitial, false);
}

} // namespace Ads::Yodo1Mas
