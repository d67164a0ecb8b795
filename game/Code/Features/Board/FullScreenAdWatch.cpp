/*
 * Keeps one flag for each of two ad formats, set by the presentation reports, and answers for the
 * whole game by asking the watches found in the scenes.
 */
#include "game/Code/Features/Board/FullScreenAdWatch.h"

#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Stickwright::Features::Board {

bool FullScreenAdWatch::IsShowing() {
    for (auto* watch : Platform::Engine::FindObjectsOfType<FullScreenAdWatch>())
        if (watch->interstitial_ || watch->rewarded_)
            return true;
    return false;
}

void FullScreenAdWatch::OnAdPresentationChanged(::Ads::AdFormat format, bool isShowing) {
    // Reports of other formats change neither flag.
    if (format == ::Ads::AdFormat::Interstitial)
        interstitial_ = isShowing;
    else if (format == ::Ads::AdFormat::Rewarded)
        rewarded_ = isShowing;
}

void FullScreenAdWatch::OnDestroy() {
    interstitial_ = false;
    rewarded_ = false;
}

} // namespace Marrowfen::Stickwright::Features::Board
