#pragma once
// What a network adapter reports to a host component on its own object.
#include "foundation/ads/AdRevenue.h"

namespace Ads {

class IAdNetworkCallbacks {
public:
    virtual ~IAdNetworkCallbacks() = default;
    virtual void OnAdRevenue(const AdRevenue& revenue) = 0;
    virtual void OnAdPresentationChanged(AdFormat format, bool isShowing) = 0;
};

} // namespace Ads
