#pragma once
// The game's ad settings, on the "AdsNode" template's object: ads are always muted.
#include "foundation/ads/IAdsEnvironment.h"
#include "platform/Engine/Component.h"

namespace Marrowfen::Stickwright::Core::Ads {

class StickwrightAdsEnvironment : public Platform::Engine::Component, public ::Ads::IAdsEnvironment {
public:
    bool IsMuted() const override { return true; }
    // True while the current language is "Russian".
    bool UseExtraNetwork() const override;
    bool ForceUseExtraNetwork() const override;
};

} // namespace Marrowfen::Stickwright::Core::Ads
