#pragma once
// VerticalSplitSlideTransition: hides a window by sliding its top panel up and its bottom panels
// down, and shows it by sliding them back to where they stood at the first play. The first show
// after creation snaps into place; a host can park the panels off screen for a show it starts
// later (PrepareForDeferredPlayIn, then PlayDeferredInAsync).
#include <utility>
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/UIRect.h"
#include "platform/Tweening/Easing.h"
#include "platform/Tweening/TweenHandle.h"
#include "vantelle/Runtime/Core/ITransition.h"

namespace Marrowfen::Vantelle::Transitions {

class VerticalSplitSlideTransition : public Platform::Engine::Component, public Core::ITransition {
public:
    // Designer fields.
    Platform::Engine::Ref<Platform::Engine::UIRect> topRoot;
    Platform::Engine::Ref<Platform::Engine::UIRect> bottomRoot;
    std::vector<Platform::Engine::Ref<Platform::Engine::UIRect>> additionalBottomRoots;
    float travelDistance = 350;
    float showDuration = 0.25f;
    float hideDuration = 0.2f;
    Platform::Tweening::Ease showEase = Platform::Tweening::Ease::OutCubic;
    Platform::Tweening::Ease hideEase = Platform::Tweening::Ease::InCubic;
    bool ignoreTimeScale = true;

    // The next show parks the panels hidden instead of showing them.
    void PrepareForDeferredPlayIn() { deferNextPlayIn_ = true; }

    Platform::Async::FrameTask<> PlayInAsync(Platform::Engine::Ref<Platform::Engine::Transform> target,
                                             Platform::Async::StopToken cancellationToken = {}) override;
    // Slides in the panels that a deferred show parked; completes at once when none was parked.
    Platform::Async::FrameTask<>
    PlayDeferredInAsync(Platform::Engine::Ref<Platform::Engine::Transform> target,
                        Platform::Async::StopToken cancellationToken = {});
    Platform::Async::FrameTask<> PlayOutAsync(Platform::Engine::Ref<Platform::Engine::Transform> target,
                                              Platform::Async::StopToken cancellationToken = {}) override;

private:
    using Vector2 = Platform::Engine::Vector2;

    // Records the shown positions once, at the first play; false while a main panel is missing.
    bool TryCachePositions();
    void KillTweens();
    Vector2 TopHidden() const { return topShownPosition_ + Vector2(0, travelDistance); }
    Vector2 BottomHidden() const { return bottomShownPosition_ + Vector2(0, -travelDistance); }
    // Each existing additional panel with its target position.
    std::vector<std::pair<Platform::Engine::Ref<Platform::Engine::UIRect>, Vector2>>
    AdditionalTargets(bool hidden) const;
    void Place(bool hidden);
    Platform::Async::FrameTask<> PlayAsync(Platform::Engine::Ref<Platform::Engine::Transform> target,
                                           Vector2 topTarget, Vector2 bottomTarget,
                                           bool hideAdditionalBottomRoots, float duration,
                                           Platform::Tweening::Ease ease,
                                           Platform::Async::StopToken cancellationToken);

    Vector2 topShownPosition_;
    Vector2 bottomShownPosition_;
    std::vector<Vector2> additionalBottomShownPositions_;
    bool positionsCached_ = false;
    bool deferNextPlayIn_ = false;
    bool deferredPlayInPrepared_ = false;
    bool hasPlayedOut_ = false;
    Platform::Tweening::TweenHandle sequence_;
};

} // namespace Marrowfen::Vantelle::Transitions
