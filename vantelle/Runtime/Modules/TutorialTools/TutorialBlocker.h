#pragma once
// TutorialBlocker: a full-screen blocker on a canvas of its own above everything. It swallows
// every pointer event and forwards exactly one press, the first that starts inside the current
// target's screen rectangle, to the target.
#include <climits>
#include <memory>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Input/EventHandlers.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/GraphicRaycaster.h"
#include "vantelle/Runtime/Modules/TutorialTools/ITutorialBlocker.h"
#include "vantelle/Runtime/Modules/TutorialTools/TutorialHighlight.h"

namespace Marrowfen::Vantelle::TutorialTools {

class TutorialBlocker : public Platform::Engine::Component,
                        public ITutorialBlocker,
                        public Platform::Input::IPointerDownHandler,
                        public Platform::Input::IPointerUpHandler,
                        public Platform::Input::IDragHandler,
                        public Platform::Input::IPointerCancelHandler {
public:
    static constexpr int NoPointer = INT_MIN;

    Platform::Engine::Ref<TutorialHighlight> highlight;              // found below when empty
    Platform::Engine::Ref<Platform::UI::Canvas> blockerCanvas;       // the object's own when empty
    Platform::Engine::Ref<Platform::UI::GraphicRaycaster> raycaster; // the object's own when empty
    int sortOrder = 9999;
    bool allowTargetInteraction = true;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    bool Show(std::shared_ptr<ITutorialTarget> target) override;
    void Hide() override;
    bool IsActive() const override { return Object().ActiveInHierarchy(); }

    void OnPointerDown(Platform::Input::PointerEventData& event) override;
    void OnDrag(Platform::Input::PointerEventData& event) override;
    void OnPointerUp(Platform::Input::PointerEventData& event) override;
    void OnPointerCancel(Platform::Input::PointerEventData& event) override;

private:
    static bool TryGetValidScreenRect(ITutorialTarget& target, Platform::Engine::Rect& rect);
    static bool Contains(const Platform::Engine::Rect& rect, Platform::Engine::Vector2 point);
    bool IsInsideTarget(Platform::Engine::Vector2 point) const;
    void CancelPress();
    void EndPress();

    std::shared_ptr<ITutorialTarget> currentTarget_;
    Platform::Input::PointerEventData lastPointerEventData_;
    int activePointerId_ = NoPointer;
    bool pointerPressed_ = false;
    bool pressEligible_ = false;
};

} // namespace Marrowfen::Vantelle::TutorialTools
