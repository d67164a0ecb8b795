#pragma once
// CanvasScaler: how a root screen canvas maps its units to pixels. ScaleWithScreenSize fits a
// reference resolution (1080 x 1920 portrait) to the window: Fit keeps the reference's whole area
// visible and letterboxes the rest; Expand grows the canvas to fill the window; MatchWidthOrHeight
// blends between matching the width (0) and the height (1).
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"

namespace Platform::UI {

class CanvasScaler : public Engine::Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { Fit, Expand, MatchWidthOrHeight };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1; // constant pixel size
    Engine::Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Fit;
    float matchWidthOrHeight = 0;

    struct Fitting {
        float scale = 1;   // pixels per canvas unit
        Engine::Rect area; // pixels the canvas covers
    };
    // The fitting for a screen area in pixels.
    Fitting Fit(const Engine::Rect& screenArea) const;
};

} // namespace Platform::UI
