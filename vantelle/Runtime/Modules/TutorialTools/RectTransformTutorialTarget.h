#pragma once
// A UI element as a tutorial target: the forwarded press becomes the element's own enter, down,
// exit, up and click events, sent to its object only. A press that left the element never clicks.
#include <array>

#include "platform/Engine/Ref.h"
#include "platform/Engine/UIRect.h"
#include "vantelle/Runtime/Modules/TutorialTools/ITutorialTarget.h"

namespace Marrowfen::Vantelle::TutorialTools {

class RectTransformTutorialTarget : public ITutorialTarget {
public:
    explicit RectTransformTutorialTarget(Platform::Engine::Ref<Platform::Engine::UIRect> target);

    bool TryGetScreenRect(Platform::Engine::Rect& screenRect) override;
    void PointerDown(Platform::Input::PointerEventData& eventData) override;
    void PointerMove(Platform::Input::PointerEventData& eventData, bool isInside) override;
    void PointerUp(Platform::Input::PointerEventData& eventData, bool isInside) override;
    void PointerCancel(Platform::Input::PointerEventData& eventData) override;

private:
    Platform::Engine::Ref<Platform::Engine::UIRect> target_;
    bool isPointerActive_ = false;
    bool isPointerInside_ = false;
};

} // namespace Marrowfen::Vantelle::TutorialTools
