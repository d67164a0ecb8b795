#pragma once
// FadeScaleWindowTransition: fades a group alpha in or out while the window's scale pops from
// slightly small to full size (with an overshoot) on the way in and shrinks a little on the way out.
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Transform.h"
#include "platform/Tweening/Easing.h"
#include "platform/Tweening/TweenHandle.h"
#include "platform/UI/GroupAlpha.h"
#include "vantelle/Runtime/Core/ITransition.h"

namespace Marrowfen::Vantelle::Transitions {

class FadeScaleWindowTransition : public Platform::Engine::Component, public Core::ITransition {
public:
    // Designer fields.
    // None means the target's own group alpha (added when it has none), remembered here.
    Platform::Engine::Ref<Platform::UI::GroupAlpha> canvasGroup;
    float fadeInDuration = 0.25f;
    float fadeOutDuration = 0.2f;
    Platform::Tweening::Ease fadeInEase = Platform::Tweening::Ease::OutCubic;
    Platform::Tweening::Ease fadeOutEase = Platform::Tweening::Ease::InCubic;
    bool enableScale = true;
    // None means the target, remembered here.
    Platform::Engine::Ref<Platform::Engine::Transform> scaleTarget;
    float scaleInDuration = 0.25f;
    float scaleOutDuration = 0.2f;
    float startScale = 0.96f;
    float endScale = 0.98f;
    Platform::Tweening::Ease scaleInEase = Platform::Tweening::Ease::OutBack;
    float scaleInOvershoot = 1.15f;
    Platform::Tweening::Ease scaleOutEase = Platform::Tweening::Ease::InCubic;
    bool ignoreTimeScale = true;

    Platform::Async::FrameTask<> PlayInAsync(Platform::Engine::Ref<Platform::Engine::Transform> target,
                                             Platform::Async::StopToken cancellationToken = {}) override;
    Platform::Async::FrameTask<> PlayOutAsync(Platform::Engine::Ref<Platform::Engine::Transform> target,
                                              Platform::Async::StopToken cancellationToken = {}) override;

private:
    // Resolves the group and the scale target; false when a needed one is missing.
    bool ResolveParts(const Platform::Engine::Ref<Platform::Engine::Transform>& target);
    void KillTweens();

    Platform::Tweening::TweenHandle sequence_;
};

} // namespace Marrowfen::Vantelle::Transitions
