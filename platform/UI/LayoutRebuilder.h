#pragma once
// Runs the layout pass: layout inputs are gathered from the leaves up and sizes are set from
// the root down, first for widths, then for heights (which may depend on widths).
#include <cstdint>

#include "platform/Engine/UIRect.h"

namespace Platform::UI {

class LayoutRebuilder {
public:
    // Lays out the subtree of rect now.
    static void ForceRebuildLayoutImmediate(Engine::UIRect& rect);
    // Sizes every root canvas to its screen area and lays out those whose layout may have
    // changed. The frame renderer and the event system call it before drawing and before hit
    // tests. A canvas is laid out again when anything its pass reads or writes differs from what
    // it left: an object's activity, rect or components, a child added, removed or moved, the
    // sizes an element reports, a controller's settings, or the canvas's own size.
    static void RebuildAll();
    // The passes RebuildAll has run since the program started (for tests).
    static std::uint64_t Passes();
};

} // namespace Platform::UI
