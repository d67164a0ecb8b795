/*
 * Computes the pixels per canvas unit and the screen area covered, from the mode and the reference
 * resolution.
 */
#include "platform/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

CanvasScaler::Fitting CanvasScaler::Fit(const Engine::Rect& screen) const {
    // A reference side of zero or less would break the divisions below, so it is treated as
    // constant pixel size.
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return {scaleFactor > 0 ? scaleFactor : 1, screen};
    float sx = screen.width / referenceResolution.x;
    float sy = screen.height / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Fit: {
        // The smaller ratio keeps both sides inside the screen; the leftover is split evenly to
        // centre the area.
        float s = std::min(sx, sy);
        Engine::Vector2 size = referenceResolution * s;
        return {s, Engine::Rect(screen.x + (screen.width - size.x) / 2,
                                screen.y + (screen.height - size.y) / 2, size.x, size.y)};
    }
    case ScreenMatchMode::Expand:
        return {std::min(sx, sy), screen};
    case ScreenMatchMode::MatchWidthOrHeight: {
        float t = Engine::Mathf::Clamp01(matchWidthOrHeight);
        // Blending logarithms treats doubling and halving as equal steps: ratios 2 and 0.5 at t =
        // 0.5 give 1, not 1.25.
        float s = std::pow(2.0f, std::log2(sx) * (1 - t) + std::log2(sy) * t);
        return {s, screen};
    }
    }
    return {1, screen};
}

} // namespace Platform::UI
