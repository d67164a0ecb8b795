#pragma once
#include "platform/Engine/Math.h"
#include "platform/Input/PointerEventData.h"

namespace Marrowfen::Vantelle::TutorialTools {

// What a tutorial blocker shows through its cutout and forwards one press to.
class ITutorialTarget {
public:
    virtual ~ITutorialTarget() = default;
    // In screen pixels, origin bottom-left.
    virtual bool TryGetScreenRect(Platform::Engine::Rect& screenRect) = 0;
    virtual void PointerDown(Platform::Input::PointerEventData& eventData) = 0;
    virtual void PointerMove(Platform::Input::PointerEventData& eventData, bool isInside) = 0;
    virtual void PointerUp(Platform::Input::PointerEventData& eventData, bool isInside) = 0;
    virtual void PointerCancel(Platform::Input::PointerEventData& eventData) = 0;
};

} // namespace Marrowfen::Vantelle::TutorialTools
