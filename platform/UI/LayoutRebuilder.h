#pragma once
// Runs the layout pass: layout inputs are gathered from the leaves up and sizes are set from
// the root down, first for widths, then for heights (which may depend on widths).
#include "platform/Engine/UIRect.h"

namespace Platform::UI {

class LayoutRebuilder {
public:
    // Lays out the subtree of rect now.
    static void ForceRebuildLayoutImmediate(Engine::UIRect& rect);
    // Sizes every root canvas to its screen area and lays out all of them. The frame renderer
    // and the event system call it before drawing and before hit tests.
    static void RebuildAll();
};

} // namespace Platform::UI
