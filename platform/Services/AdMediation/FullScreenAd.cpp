/*
 * Simulates a full-screen ad from load to close, following the script for its kind. A successful
 * Load sets loaded_, Show uses that up and covers the screen, and PressClose ends the showing once
 * the close button has been offered. Results are raised as events from callbacks queued with
 * After, not inside the calls themselves.
 */
#include "platform/Services/AdMediation/FullScreenAd.h"

#include "platform/Services/AdMediation/MediationSdk.h"

namespace Platform::Services::AdMediation {

AdScript& FullScreenAd::Script() const {
    return rewarded_ ? sdk_.Script().rewarded : sdk_.Script().interstitial;
}

void FullScreenAd::Load() {
    ++loadCalls_;
    if (!sdk_.IsSdkInitialized()) {
        sdk_.After(
            0, [this] { LoadFailed.Raise(AdError(AdErrorCode::NotInitialized, "SDK is not initialized")); });
        return;
    }
    // With an ad loading or already loaded, the call is only counted and raises no event.
    if (loading_ || loaded_)
        return;
    loading_ = true;
    sdk_.After(Script().fillDelaySeconds, [this] {
        loading_ = false;
        // The script is read when the fill is due, so failLoads changed during the delay still
        // takes effect.
        AdScript& script = Script();
        if (script.failLoads > 0) {
            --script.failLoads;
            LoadFailed.Raise(AdError(AdErrorCode::NoFill, "No fill"));
            return;
        }
        loaded_ = true;
        Loaded.Raise();
    });
}

void FullScreenAd::Show(const std::string& placement) {
    ++showCalls_;
    auto failOpen = [this](AdError error) { sdk_.After(0, [this, error] { OpenFailed.Raise(error); }); };
    // Tested before loaded_ is cleared, so an ad refused because another is showing stays loaded
    // for a later attempt.
    if (sdk_.FullScreenShowing()) {
        failOpen(AdError(AdErrorCode::AlreadyShowing, "Another ad is showing"));
        return;
    }
    if (!loaded_) {
        failOpen(AdError(AdErrorCode::NotReady, "Ad is not ready"));
        return;
    }
    loaded_ = false; // a shown or failed ad is used up
    AdScript& script = Script();
    if (script.failOpens > 0) {
        --script.failOpens;
        failOpen(AdError(AdErrorCode::Network, "Ad failed to present"));
        return;
    }
    showing_ = true;
    closeOffered_ = false;
    lastShownPlacement_ = placement;
    if (rewarded_)
        sdk_.Presenter().ShowRewarded(placement);
    else
        sdk_.Presenter().ShowInterstitial(placement);
    sdk_.After(0, [this, revenue = script.revenue] { Revenue.Raise(revenue); });
    sdk_.After(script.closeAfterSeconds, [this] {
        // The showing may have ended during the countdown, for example through Reset.
        if (!showing_)
            return;
        // Must be set before OfferClose: a presenter may press at once, and PressClose ignores a
        // press while this is false.
        closeOffered_ = true;
        sdk_.Presenter().OfferClose([this] { PressClose(); });
    });
}

void FullScreenAd::PressClose() {
    if (!showing_ || !closeOffered_)
        return;
    // Cleared before the presenter is called, so a repeated press stops at the check above and
    // Closed is queued once per showing.
    showing_ = false;
    closeOffered_ = false;
    sdk_.Presenter().Close();
    // The close button appears only when the countdown has run out, so a closed ad was watched.
    sdk_.After(0, [this] {
        // For a rewarded ad this raises Earned, so the reward is known by the time Closed handlers
        // run.
        OnWatchedToEnd();
        Closed.Raise();
    });
}

std::size_t FullScreenAd::HandlerCount() const {
    return Loaded.Count() + LoadFailed.Count() + OpenFailed.Count() + Closed.Count() + Revenue.Count();
}

// Drops this class's handlers along with its flags and counts; Earned belongs to RewardedAd and is
// not touched here.
void FullScreenAd::Reset() {
    Loaded.Clear();
    LoadFailed.Clear();
    OpenFailed.Clear();
    Closed.Clear();
    Revenue.Clear();
    loaded_ = loading_ = showing_ = closeOffered_ = false;
    loadCalls_ = showCalls_ = 0;
    lastShownPlacement_.clear();
}

} // namespace Platform::Services::AdMediation
