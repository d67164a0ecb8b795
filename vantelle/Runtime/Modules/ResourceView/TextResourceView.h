/*
 * Stores a value plus optional presentation states that can overlap, such as unlimited, duration
 * and override. Clearing one brings back whatever the others call for, because they are stored
 * separately. The label and icon references are optional; absent ones are skipped.
 */
#pragma once
// A value shown as text, with a timer label for durations, an optional overlay text on the
// icon, an infinity sign for unlimited resources and hiding at zero.
#include <limits>
#include <string>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceDurationPresentation.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceUnlimitedPresentation.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceValueTextOverride.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceView.h"

namespace Platform::UI {
class Text;
}

namespace Marrowfen::Vantelle::ResourceView {

class TextResourceView final : public Platform::Engine::Component,
                               public IResourceView,
                               public IResourceValueTextOverride,
                               public IResourceUnlimitedPresentation,
                               public IResourceDurationPresentation {
public:
    static constexpr const char* InfinityText = "\u221E";

    // Assigning these public fields does not redraw anything; call Refresh afterwards.
    Platform::Engine::Ref<Platform::UI::Text> text;
    Platform::Engine::Ref<Platform::Engine::SceneObject> counterLabel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> timerLabel;
    Platform::Engine::Ref<Platform::UI::Text> timerText;
    Platform::Engine::Ref<Platform::UI::Text> iconOverlayText;
    // Has an effect only when an overlay text is assigned; otherwise the value stays in the main
    // text.
    bool useIconOverlayForValue = false;
    // When assigned, it replaces the infinity character for unlimited resources.
    Platform::Engine::Ref<Platform::Engine::SceneObject> infinitySignIcon;
    bool hideWhenZero = false;

    int Value() const override { return value_; }
    void SetValue(int value) override;
    int MaxValue() const override { return maxValue_; }
    void SetMaxValue(int maxValue) override;
    // Compares the stored numbers only, so the unlimited state and overrides do not matter. With a
    // limit of 5, both 5 and 6 count as filled.
    bool IsFilled() const override { return value_ >= maxValue_; }
    // Hides the counter, the timer and the infinity icon together, while the stored state is kept.
    void SetTextVisible(bool visible) override;

    void SetValueTextOverride(const std::string& text) override;
    void ClearValueTextOverride() override;
    void SetUnlimitedPresentation(bool isUnlimited) override;
    void SetDurationText(const std::string& text) override;
    void ClearDurationText() override;

    void Refresh();

private:
    bool disabled_ = false;
    bool hasDurationText_ = false;
    bool hasTextOverride_ = false;
    bool isUnlimited_ = false;
    std::string durationText_;
    std::string textOverride_;
    // Until a limit is set, the largest int keeps ordinary values from counting as filled.
    int maxValue_ = std::numeric_limits<int>::max();
    int value_ = 0;
};

} // namespace Marrowfen::Vantelle::ResourceView
