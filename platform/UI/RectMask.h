#pragma once
// RectMask: clips the drawing and the pointer hits of its children to its own rect (a viewport).
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"

namespace Platform::UI {

class RectMask : public Engine::Component {
public:
    void Awake() override;
    // The rect on the screen, in screen pixels.
    Engine::Rect ScreenRect() const;
};

} // namespace Platform::UI
