/*
 * Runs the start sequence of the ad SDK and delivers its outcome through the frame loop. Timed
 * work goes through After, which wraps the action in an epoch check and hands it to PostWhenDue;
 * that re-posts itself each Update until unscaled time reaches the due moment. Reset raises the
 * epoch, so work queued earlier runs into the check and does nothing. Banners are held weakly, so
 * their lifetime belongs to the caller of CreateBanner.
 */
#include "platform/Services/AdMediation/MediationSdk.h"

#include <memory>

#include "platform/Async/FrameScheduler.h"
#include "platform/Services/AdMediation/HeadlessAdOverlayPresenter.h"

namespace Platform::Services::AdMediation {

using Platform::Async::FramePhase;
using Platform::Async::FrameScheduler;

namespace {

// Re-posts itself each frame until its time has come: a reset scheduler drops it with the rest.
void PostWhenDue(double due, std::function<void()> action) {
    FrameScheduler::Main().Post(FramePhase::Update, [due, action = std::move(action)]() mutable {
        if (FrameScheduler::Main().Time().unscaledTime >= due)
            action();
        else
            PostWhenDue(due, std::move(action));
    });
}

} // namespace

MediationSdk& MediationSdk::Instance() {
    static MediationSdk sdk;
    return sdk;
}

MediationSdk::MediationSdk()
    : rewarded_(std::make_unique<RewardedAd>(*this)), interstitial_(std::make_unique<InterstitialAd>(*this)),
      presenter_(std::make_shared<HeadlessAdOverlayPresenter>()) {}

void MediationSdk::InitializeSdk() {
    ++startCalls_;
    // A second call during a start adds nothing but the count: the pending start raises one
    // Initialized for both. After a failed start both flags are false, so a further call tries
    // again.
    if (starting_)
        return;
    if (started_) {
        After(0, [this] { Initialized.Raise(true, nullptr); });
        return;
    }
    starting_ = true;
    privacyAtStart_ = PrivacyAtStart{childDirected_, userConsent_, doNotSell_, options_};
    After(script_.startDelaySeconds, [this] {
        starting_ = false;
        if (script_.startError) {
            // The error is copied because a handler may call Reset, which replaces script_ while
            // the handlers still hold the pointer.
            AdError error = *script_.startError;
            Initialized.Raise(false, &error);
            return;
        }
        started_ = true;
        Initialized.Raise(true, nullptr);
    });
}

std::shared_ptr<BannerView> MediationSdk::CreateBanner(BannerSize size, int position) {
    // Expired entries stay in banners_ until Reset, so size plus one gives unused ids: 1, 2, 3,
    // even if banner 1 is already gone.
    auto banner = std::make_shared<BannerView>(*this, static_cast<int>(banners_.size()) + 1, size, position);
    banners_.push_back(banner);
    return banner;
}

void MediationSdk::SetPresenter(std::shared_ptr<IAdOverlayPresenter> presenter) {
    // Null brings back the headless presenter, so Presenter() can dereference without a check.
    presenter_ = presenter ? std::move(presenter) : std::make_shared<HeadlessAdOverlayPresenter>();
}

std::size_t MediationSdk::AttachedHandlerCount() const {
    std::size_t count = Initialized.Count() + rewarded_->HandlerCount() + interstitial_->HandlerCount();
    for (const auto& weak : banners_)
        if (auto banner = weak.lock())
            count += banner->HandlerCount();
    return count;
}

void MediationSdk::Reset() {
    ++epoch_;
    Initialized.Clear();
    rewarded_->Reset();
    rewarded_->Earned.Clear();
    interstitial_->Reset();
    for (const auto& weak : banners_)
        if (auto banner = weak.lock())
            banner->Destroy();
    banners_.clear();
    presenter_ = std::make_shared<HeadlessAdOverlayPresenter>();
    script_ = {};
    childDirected_ = userConsent_ = doNotSell_ = false;
    options_ = {};
    privacyAtStart_.reset();
    started_ = starting_ = false;
    startCalls_ = 0;
}

void MediationSdk::After(double seconds, std::function<void()> action) {
    double due = FrameScheduler::Main().Time().unscaledTime + seconds;
    PostWhenDue(due, [this, epoch = epoch_, action = std::move(action)] {
        if (epoch == epoch_)
            action();
    });
}

} // namespace Platform::Services::AdMediation
