/*
 * Holds one platform's ad ids as plain strings, empty until set.
 */
#pragma once
#include <string>

namespace Ads::AdMobAdapter {

struct AdMobIds {
    bool isDesignedForFamilies = true;
    std::string bannerId;
    std::string interstitialId;
    std::string rewardedAdId;
};

} // namespace Ads::AdMobAdapter
