/*
 * Carries one placement request into the positioner and its outcome back out. The constructor
 * raises a negative margin or gap to 0, so the positioner can subtract both without checking
 * signs.
 */
#pragma once
// The values the positioner works with: its settings and its report.
#include <algorithm>

#include "platform/Engine/Math.h"

namespace Marrowfen::Vantelle::Popovers {

enum class AnchoredPopoverHorizontalPlacement { CenterOnAnchor = 0, TowardBoundsCenter = 1 };

class AnchoredPopoverPositionSettings {
public:
    // A preferredPanelWidth of 0 or less is kept as given and means no preferred width, so fitting
    // may then only shrink the panel.
    AnchoredPopoverPositionSettings(float edgeMargin, float anchorGap, bool preferBelow,
                                    AnchoredPopoverHorizontalPlacement horizontalPlacement,
                                    bool useAnchorRect, bool fitPanelWidth = false,
                                    float preferredPanelWidth = 0)
        : EdgeMargin(std::max(0.0f, edgeMargin)), AnchorGap(std::max(0.0f, anchorGap)),
          PreferBelow(preferBelow), HorizontalPlacement(horizontalPlacement), UseAnchorRect(useAnchorRect),
          FitPanelWidth(fitPanelWidth), PreferredPanelWidth(preferredPanelWidth) {}

    float EdgeMargin;
    float AnchorGap;
    bool PreferBelow;
    AnchoredPopoverHorizontalPlacement HorizontalPlacement;
    bool UseAnchorRect;
    bool FitPanelWidth;
    float PreferredPanelWidth;
};

// Where the positioner put the panel, in the popover root's local space.
struct AnchoredPopoverPlacement {
    Platform::Engine::Rect BoundsRect;
    Platform::Engine::Rect AnchorRect;
    // Where the panel's pivot went, not its corner or centre.
    Platform::Engine::Vector2 PanelPosition;
    float PanelWidth = 0;
    // The side chosen before clamping; a panel that fits on neither side may still overlap the
    // anchor.
    bool PanelIsBelowAnchor = false;
};

} // namespace Marrowfen::Vantelle::Popovers
