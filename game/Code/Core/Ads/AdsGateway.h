#pragma once
// The game's way to the one ad node: finds it (or makes it from the "AdsNode" template) and
// forwards the four calls the ad policy needs.
#include "foundation/ads/AdsNode.h"
#include "platform/Engine/Ref.h"

namespace Marrowfen::Stickwright::Core::Ads {

class AdsGateway {
public:
    static constexpr const char* AdsNodeResourcePath = "AdsNode";

    virtual ~AdsGateway() = default;

    // The cached node while it lives; else one among the loaded scenes; else a copy of the
    // "AdsNode" template. InvalidOperationError ("AdsGateway: ...") when the template is missing or
    // carries no ad node.
    static ::Ads::AdsNode& Node();

    virtual void Initialize();
    virtual void ShowBanner();
    // Requests an interstitial when none is loaded.
    virtual void EnsureInterstitialLoaded();
    virtual void ShowInterstitial();

private:
    inline static Platform::Engine::Ref<::Ads::AdsNode> node_;
};

} // namespace Marrowfen::Stickwright::Core::Ads
