#pragma once
// Walks the graphics of one canvas batch in drawing order: a root canvas with its plain nested
// canvases, or a nested canvas that overrides sorting. Nested overriding canvases are batches
// of their own and are skipped. Each graphic comes with the group alpha, pointer blocking and
// mask clip (screen pixels) that apply to it.
#include <functional>
#include <optional>
#include <vector>

#include "platform/Engine/Math.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Graphic.h"

namespace Platform::UI {

struct WalkState {
    float alpha = 1;
    bool raycastable = true;          // no group above blocks pointer hits
    std::optional<Engine::Rect> clip; // screen pixels
};

class CanvasWalker {
public:
    // Enter and leave bracket each masked subtree so a renderer can set its clip.
    struct Visitor {
        std::function<void(Graphic&, const WalkState&)> graphic;
        std::function<void(const WalkState&)> enterMask;
        std::function<void(const WalkState&)> leaveMask;
    };
    static void Walk(Canvas& batch, const Visitor& visitor);
    // Every batch of the loaded scenes, in drawing order within each render mode.
    static std::vector<Canvas*> Batches();
};

} // namespace Platform::UI
