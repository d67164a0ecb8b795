#pragma once
// A value shown as a fill bar toward a maximum with a "value/max" text. The fill moves at a
// fixed speed, and an opened bar first shows a little more than its value and settles down.
#include <string>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceValueTextOverride.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceView.h"

namespace Platform::UI {
class Image;
class Text;
} // namespace Platform::UI

namespace Marrowfen::Vantelle::ResourceView {

class ProgressBarResourceView final : public Platform::Engine::Component,
                                      public IResourceView,
                                      public IResourceValueTextOverride {
public:
    static constexpr float OpeningFillOffset = 0.1f;
    static constexpr float OpeningAnimationDuration = 0.4f;

    Platform::Engine::Ref<Platform::UI::Image> fillImage;
    Platform::Engine::Ref<Platform::UI::Text> percentageText;

    int Value() const override { return value_; }
    void SetValue(int value) override;
    int MaxValue() const override { return maxValue_; }
    void SetMaxValue(int maxValue) override;
    bool IsFilled() const override { return value_ >= maxValue_; }
    void SetTextVisible(bool visible) override;
    void SetValueTextOverride(const std::string& text) override;
    void ClearValueTextOverride() override;

    float FillAnimationDuration() const { return fillAnimationDuration_; }
    void SetFillAnimationDuration(float seconds);
    // Completes once the visual fill is within 0.001 of the target fill.
    Platform::Async::FrameTask<> WaitUntilVisualAtTargetAsync(Platform::Async::StopToken token = {});

    float TargetFill() const;
    float VisualFill() const { return visualFill_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RefreshText();
    void InputsChanged();
    void EnsureFillState();
    void SetVisualFill(float fill);
    void PrepareOpening();

    float fillAnimationDuration_ = 1;
    int maxValue_ = 10;
    bool hasTextOverride_ = false;
    std::string textOverride_;
    int value_ = 0;

    Platform::Engine::Ref<Platform::UI::Image> initializedFillImage_;
    bool fillStateInitialized_ = false;
    bool usesSlicedWidthFill_ = false;
    float visualFill_ = 0;
    float slicedFillAnchorSpan_ = 0;
    float slicedFillWidthOffset_ = 0;

    bool openingPending_ = true;
    bool openingAnimating_ = false;
    float openingStart_ = 0;
    float openingTarget_ = 0;
    float openingElapsed_ = 0;
};

} // namespace Marrowfen::Vantelle::ResourceView
