/*
 * Sets the object's own rect to its minimum or preferred layout size, one axis per call, with 0
 * for the width and 1 for the height.
 */
#include "platform/UI/ContentSizeFitter.h"

#include "platform/Engine/SceneObject.h"
#include "platform/UI/LayoutUtility.h"

namespace Platform::UI {

void ContentSizeFitter::Awake() {
    Object().EnsureUIRect();
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis is not written, so it keeps its present size.
    if (mode == FitMode::Unconstrained)
        return;
    Engine::UIRect& rect = Object().EnsureUIRect();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                          : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(
        axis == 0 ? Engine::UIRect::Axis::Horizontal : Engine::UIRect::Axis::Vertical, size);
}

} // namespace Platform::UI
