/*
 * Lets the ad node drive a network without knowing its type. An implementation is also an engine
 * component, since the node obtains this interface by casting one; the node calls Init first and
 * SetApplicationMuted right after it.
 */
#pragma once
// One ad network behind the ad node.
#include <string>

namespace Ads {

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void Init() = 0;
    virtual void ShowRewardedAd() = 0;
    virtual void ShowRewardedAd(const std::string& placementId) = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedAdLoaded() const = 0;
    virtual bool IsAdLoadedWithId(const std::string& placementId) const = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void SetApplicationMuted(bool isMuted) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void RequestBanner() = 0;
    virtual void LoadRewardedAd(const std::string& placementId) = 0;
};

} // namespace Ads
