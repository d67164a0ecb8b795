/*
 * Runs a banner through scripted loads, visibility and paid impressions. Load, Show, Hide and
 * Destroy only change flags, and UpdateScreen compares these with what is on screen and calls the
 * presenter when the two differ. Show may therefore come before the load finishes; the strip then
 * appears when the creative arrives.
 */
#include "platform/Services/AdMediation/BannerView.h"

#include "platform/Services/AdMediation/MediationSdk.h"

namespace Platform::Services::AdMediation {

void BannerView::Load() {
    if (destroyed_)
        return;
    ++loadCalls_;
    // Queued callbacks hold a weak pointer, so they neither keep the view alive nor touch it once
    // it is gone.
    std::weak_ptr<BannerView> weak = weak_from_this();
    if (!sdk_.IsSdkInitialized()) {
        sdk_.After(0, [weak] {
            if (auto self = weak.lock(); self && !self->destroyed_)
                self->LoadFailed.Raise(AdError(AdErrorCode::NotInitialized, "SDK is not initialized"));
        });
        return;
    }
    // A call during a pending load is counted in loadCalls_ but starts nothing and raises no event
    // of its own.
    if (loading_)
        return;
    loading_ = true;
    sdk_.After(sdk_.Script().banner.fillDelaySeconds, [weak] {
        auto self = weak.lock();
        if (!self || self->destroyed_)
            return;
        self->loading_ = false;
        AdScript& script = self->sdk_.Script().banner;
        if (script.failLoads > 0) {
            --script.failLoads;
            self->LoadFailed.Raise(AdError(AdErrorCode::NoFill, "No fill"));
            return;
        }
        self->loaded_ = true;
        self->impressionPaid_ = false; // a fresh creative
        self->UpdateScreen();
        self->Loaded.Raise();
    });
}

void BannerView::Show() {
    if (destroyed_)
        return;
    wantsVisible_ = true;
    UpdateScreen();
}

void BannerView::Hide() {
    if (destroyed_)
        return;
    wantsVisible_ = false;
    UpdateScreen();
}

void BannerView::Destroy() {
    if (destroyed_)
        return;
    wantsVisible_ = false;
    // Takes the strip down if it is up; afterwards destroyed_ makes callbacks still in the queue
    // return silently.
    UpdateScreen();
    destroyed_ = true;
    Loaded.Clear();
    LoadFailed.Clear();
    Revenue.Clear();
}

void BannerView::UpdateScreen() {
    bool visible = wantsVisible_ && loaded_;
    if (visible == onScreen_)
        return;
    onScreen_ = visible;
    if (!visible) {
        sdk_.Presenter().HideBanner(id_);
        return;
    }
    sdk_.Presenter().ShowBanner(id_, size_, position_);
    // Hiding and showing the same creative again does not pay twice.
    if (impressionPaid_)
        return;
    impressionPaid_ = true;
    std::weak_ptr<BannerView> weak = weak_from_this();
    sdk_.After(0, [weak, revenue = sdk_.Script().banner.revenue] {
        if (auto self = weak.lock(); self && !self->destroyed_)
            self->Revenue.Raise(revenue);
    });
}

} // namespace Platform::Services::AdMediation
