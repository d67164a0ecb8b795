#pragma once
// Knows whether a full-screen ad covers the game. It sits on the ad node's object, where the
// network adapter reports each ad it shows and closes; the board screen asks it so that the back
// key, which a phone hands to the ad while it is up, opens nothing under the ad.
#include "foundation/ads/IAdNetworkCallbacks.h"
#include "platform/Engine/Component.h"

namespace Marrowfen::Stickwright::Features::Board {

class FullScreenAdWatch : public Platform::Engine::Component, public ::Ads::IAdNetworkCallbacks {
public:
    // Whether an interstitial or a rewarded ad is on screen now.
    static bool IsShowing();

    void OnAdRevenue(const ::Ads::AdRevenue&) override {}
    void OnAdPresentationChanged(::Ads::AdFormat format, bool isShowing) override;
    void OnDestroy() override;

private:
    bool interstitial_ = false;
    bool rewarded_ = false;
};

} // namespace Marrowfen::Stickwright::Features::Board
