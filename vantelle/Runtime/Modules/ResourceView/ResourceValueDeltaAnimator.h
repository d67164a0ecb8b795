/*
 * Declares the component and the counting state that its methods share. A caller runs Configure
 * first, then SetTarget for a stepped change or SetImmediate for a jump, and may await the end of
 * the count; the engine's Update drives the steps.
 */
#pragma once
// Counts a display's value toward a target in timed steps, at most one step a frame, with a
// small shake and colour pulse per step. The shown value plus the shelved part is the target.
#include <optional>

#include "platform/Async/FrameTask.h"
#include "platform/Async/FrameTaskSource.h"
#include "platform/Async/StopToken.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Tweening/TweenId.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceView.h"

namespace Platform::UI {
class Image;
}

namespace Marrowfen::Vantelle::ResourceView {

class ResourceValueDeltaAnimator final : public Platform::Engine::Component {
public:
    ~ResourceValueDeltaAnimator() override;

    void Configure(Platform::Engine::Ref<IResourceView> resourceView, Platform::Engine::Ref<Platform::Engine::Transform> root,
                   Platform::Engine::Ref<Platform::UI::Image> image, double intervalStep1, double intervalOther,
                   int stepUnits, float shakeYOffset, Platform::Engine::Color pulseColor,
                   float maxApplyDurationSeconds);
    void SetImmediate(int value);
    void SetTarget(int targetValue);
    Platform::Async::FrameTask<> WaitUntilSettledAsync(Platform::Async::StopToken token = {});
    bool IsFeedbackPlaying() const;

    int ShelvedValue() const { return shelvedValue_; }
    int ApplyStep() const { return applyStep_; }

    void Update() override;
    void OnDestroy() override;

private:
    void ApplyStepNow();
    void PlayFeedback();
    void StopFeedback();
    void CompleteSettled();

    Platform::Engine::Ref<IResourceView> resourceView_;
    Platform::Engine::Ref<Platform::Engine::Transform> root_;
    Platform::Engine::Ref<Platform::UI::Image> image_;
    // Unique per component, so killing by id leaves the tweens of other displays alone.
    Platform::Tweening::TweenId feedbackTweenId_ = Platform::Tweening::TweenId::Unique();
    // Signed part of the change not yet shown; zero means settled.
    int shelvedValue_ = 0;
    // Size of one step, at least 1; its direction comes from the sign of shelvedValue_.
    int applyStep_ = 1;
    double secondsSinceLastApply_ = 0;
    // Holds a value while a count is unfinished and is emptied when it settles.
    std::optional<Platform::Async::FrameTaskSource<>> settledSource_;
    // Seconds between steps of size 1; larger steps use intervalOther_.
    double intervalStep1_ = 0.05;
    double intervalOther_ = 0.02;
    int stepUnits_ = 50;
    float shakeYOffset_ = 10;
    Platform::Engine::Color pulseColor_{0.607f, 0.604f, 0.796f, 1};
    float maxApplyDurationSeconds_ = 2;
};

} // namespace Marrowfen::Vantelle::ResourceView
