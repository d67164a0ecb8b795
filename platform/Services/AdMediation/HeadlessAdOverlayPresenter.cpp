/*
 * Stands in for the ad screen without drawing, only recording whether a full-screen ad is up and
 * which banners are visible.
 */
#include "platform/Services/AdMediation/HeadlessAdOverlayPresenter.h"

namespace Platform::Services::AdMediation {

void HeadlessAdOverlayPresenter::ShowInterstitial(const std::string&) {
    fullScreenShowing_ = true;
}

void HeadlessAdOverlayPresenter::ShowRewarded(const std::string&) {
    fullScreenShowing_ = true;
}

void HeadlessAdOverlayPresenter::OfferClose(std::function<void()> close) {
    // Closes at once, with no player to press; FullScreenAd's callback calls Close below before
    // this returns.
    if (close)
        close();
}

void HeadlessAdOverlayPresenter::Close() {
    fullScreenShowing_ = false;
}

void HeadlessAdOverlayPresenter::ShowBanner(int bannerId, BannerSize, int) {
    visibleBanners_.insert(bannerId);
}

void HeadlessAdOverlayPresenter::HideBanner(int bannerId) {
    visibleBanners_.erase(bannerId);
}

} // namespace Platform::Services::AdMediation
