#pragma once
// Holds the ids of a network this build does not serve; it is not an IAdNetwork.
#include "foundation/ads/AdMobAdapter/AdMobIds.h"
#include "platform/Engine/Component.h"

namespace Ads::AdMobAdapter {

class AdMob : public Platform::Engine::Component {
public:
    AdMobIds androidIds;
    AdMobIds iosIds;
};

} // namespace Ads::AdMobAdapter
