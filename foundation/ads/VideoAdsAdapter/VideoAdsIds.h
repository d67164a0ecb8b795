#pragma once
#include <string>

namespace Ads::VideoAdsAdapter {

// The placement ids of the video-ads network, set per platform as data.
struct VideoAdsIds {
    std::string gameId;
    std::string bannerId = "banner";
    std::string interstitialId = "video";
    std::string rewardedAdId = "rewardedVideo";
};

} // namespace Ads::VideoAdsAdapter
