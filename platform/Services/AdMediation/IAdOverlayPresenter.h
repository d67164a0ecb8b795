#pragma once
// What the SDK shows on screen: the full-screen test advertisement and the banner strips.
// The SDK drives it; a presenter only draws and reports the player's close press.
#include <functional>
#include <string>

#include "platform/Services/AdMediation/AdTypes.h"

namespace Platform::Services::AdMediation {

class IAdOverlayPresenter {
public:
    virtual ~IAdOverlayPresenter() = default;

    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;
    // The countdown of the shown ad has ended: offer the close button, which calls close.
    virtual void OfferClose(std::function<void()> close) = 0;
    // Removes the full-screen overlay.
    virtual void Close() = 0;

    virtual void ShowBanner(int bannerId, BannerSize size, int position) = 0;
    virtual void HideBanner(int bannerId) = 0;
};

} // namespace Platform::Services::AdMediation
