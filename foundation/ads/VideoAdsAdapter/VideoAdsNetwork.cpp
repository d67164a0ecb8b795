/*
 * Simulates ad readiness with a set of placement ids: a load report inserts an id and passes it to
 * the ad node's signals, and a show erases it.
 */
#include "foundation/ads/VideoAdsAdapter/VideoAdsNetwork.h"

#include "foundation/ads/AdsNode.h"
#include "platform/Core/Log.h"

namespace Ads::VideoAdsAdapter {

void VideoAdsNetwork::Init() {
    Platform::Log::Info("VideoAdsNetwork: Init " + Ids().gameId);
}

void VideoAdsNetwork::ShowRewardedAd() {
    // Erasing an id that is not in the set does nothing, so showing an ad that never loaded is
    // harmless.
    loaded.erase(Ids().rewardedAdId);
}

void VideoAdsNetwork::ShowRewardedAd(const std::string& placementId) {
    loaded.erase(placementId);
}

void VideoAdsNetwork::ShowInterstitial() {
    loaded.erase(Ids().interstitialId);
}

void VideoAdsNetwork::RequestBanner() {
    Platform::Log::Info("request banner");
}

void VideoAdsNetwork::OnVideoAdsAdLoaded(const std::string& placementId) {
    loaded.insert(placementId);
    // The rewarded id raises the loaded signal twice, first under the node's default name and then
    // under its own id.
    if (placementId == Ids().rewardedAdId)
        AdsNode::OnAdRewardedLoaded();
    AdsNode::OnAdLoaded(placementId);
}

void VideoAdsNetwork::OnBannerLoaded() {
    Platform::Log::Info("OnBannerLoaded");
}

void VideoAdsNetwork::OnBannerError(const std::string& message) {
    Platform::Log::Info("OnBannerError: " + message);
}

} // namespace Ads::VideoAdsAdapter
