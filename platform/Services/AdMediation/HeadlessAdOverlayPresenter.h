#pragma once
// The presenter of a run without a screen. Nobody can press close, so it closes the ad as soon
// as the close button is offered; it keeps what would be visible for tests and logs to read.
#include <set>

#include "platform/Services/AdMediation/IAdOverlayPresenter.h"

namespace Platform::Services::AdMediation {

class HeadlessAdOverlayPresenter : public IAdOverlayPresenter {
public:
    void ShowInterstitial(const std::string& placement) override;
    void ShowRewarded(const std::string& placement) override;
    void OfferClose(std::function<void()> close) override;
    void Close() override;
    void ShowBanner(int bannerId, BannerSize size, int position) override;
    void HideBanner(int bannerId) override;

    bool FullScreenShowing() const { return fullScreenShowing_; }
    const std::set<int>& VisibleBanners() const { return visibleBanners_; }

private:
    bool fullScreenShowing_ = false;
    std::set<int> visibleBanners_;
};

} // namespace Platform::Services::AdMediation
