/*
 * Each setter stores one piece of state and calls Refresh, which works out every label and icon
 * again from all of it. The result therefore does not depend on the order in which the setters
 * were called.
 */
#include "vantelle/Runtime/Modules/ResourceView/TextResourceView.h"

#include <algorithm>

#include "platform/UI/Text.h"

namespace Marrowfen::Vantelle::ResourceView {

namespace {
void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}
} // namespace

void TextResourceView::SetValue(int value) {
    value_ = value;
    Refresh();
}

void TextResourceView::SetMaxValue(int maxValue) {
    // Negative limits become zero, so -5 is stored as 0.
    maxValue_ = std::max(0, maxValue);
    Refresh();
}

void TextResourceView::SetTextVisible(bool visible) {
    disabled_ = !visible;
    Refresh();
}

void TextResourceView::SetValueTextOverride(const std::string& value) {
    // A separate flag lets an empty text count as an override.
    hasTextOverride_ = true;
    textOverride_ = value;
    Refresh();
}

void TextResourceView::ClearValueTextOverride() {
    hasTextOverride_ = false;
    textOverride_.clear();
    Refresh();
}

void TextResourceView::SetUnlimitedPresentation(bool isUnlimited) {
    isUnlimited_ = isUnlimited;
    Refresh();
}

void TextResourceView::SetDurationText(const std::string& value) {
    hasDurationText_ = true;
    durationText_ = value;
    Refresh();
}

void TextResourceView::ClearDurationText() {
    hasDurationText_ = false;
    durationText_.clear();
    Refresh();
}

void TextResourceView::Refresh() {
    Platform::Engine::Ref<Platform::UI::Text> valueText =
        useIconOverlayForValue && iconOverlayText ? iconOverlayText : text;
    // A duration uses the timer label only if that is a different text from the value label;
    // otherwise it is written into the value label.
    const bool showTimer =
        hasDurationText_ && !isUnlimited_ && timerText && !(timerText == valueText) && !disabled_;
    // With hiding on, a value of 0 disappears unless an override, a duration or the unlimited
    // state gives something to show.
    const bool worthShowing = isUnlimited_ || hasTextOverride_ || hasDurationText_ || !hideWhenZero || value_ != 0;
    const bool showCounter = worthShowing && !disabled_ && !showTimer;

    SetActive(counterLabel, showCounter);
    if (valueText) {
        const bool infinityIcon = static_cast<bool>(infinitySignIcon);
        // Order of precedence: infinity sign, duration, override, number. With value 7, override
        // "x3" and no duration, the label reads "x3".
        if (isUnlimited_ && !infinityIcon)
            valueText->SetText(InfinityText);
        else if (hasDurationText_)
            valueText->SetText(durationText_);
        else if (hasTextOverride_)
            valueText->SetText(textOverride_);
        else
            valueText->SetText(std::to_string(value_));
        // When an infinity icon exists it stands in for the text, so the two are not shown
        // together.
        valueText->Object().SetActive(showCounter && !(isUnlimited_ && infinityIcon));
    }
    SetActive(timerLabel, showTimer);
    if (timerText) {
        if (hasDurationText_)
            timerText->SetText(durationText_);
        // If both fields name the same text, its visibility was decided above, and setting it
        // again here would hide it.
        if (!(timerText == valueText))
            timerText->Object().SetActive(showTimer);
    }
    SetActive(infinitySignIcon, showCounter && isUnlimited_);
}

} // namespace Marrowfen::Vantelle::ResourceView
