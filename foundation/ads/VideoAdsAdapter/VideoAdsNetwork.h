#pragma once
// A network with nothing behind it, kept for builds that pick it: a placement is ready once a
// load report named it, and showing uses it up. The ad node never selects it.
#include <set>
#include <string>

#include "foundation/ads/IAdNetwork.h"
#include "foundation/ads/VideoAdsAdapter/VideoAdsIds.h"
#include "platform/Engine/Component.h"

namespace Ads::VideoAdsAdapter {

class VideoAdsNetwork : public Platform::Engine::Component, public IAdNetwork {
public:
    std::set<std::string> loaded;
    VideoAdsIds androidIds;
    VideoAdsIds iosIds;

    const VideoAdsIds& Ids() const { return androidIds; }

    void Init() override;
    void ShowRewardedAd() override;
    void ShowRewardedAd(const std::string& placementId) override;
    void LoadRewardedAd() override {}
    void LoadInterstitial() override {}
    void ShowInterstitial() override;
    bool IsRewardedAdLoaded() const override { return loaded.contains(Ids().rewardedAdId); }
    bool IsAdLoadedWithId(const std::string& placementId) const override {
        return loaded.contains(placementId);
    }
    bool IsInterstitialLoaded() const override { return loaded.contains(Ids().interstitialId); }
    void SetApplicationMuted(bool) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void RequestBanner() override;
    void LoadRewardedAd(const std::string&) override {}

    // The network's reports.
    void OnVideoAdsAdLoaded(const std::string& placementId);
    void OnVideoAdsShowStart(const std::string&) {}
    void OnVideoAdsShowClick(const std::string&) {}
    void OnBannerLoaded();
    void OnBannerError(const std::string& message);
};

} // namespace Ads::VideoAdsAdapter
