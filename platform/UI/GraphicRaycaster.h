#pragma once
// GraphicRaycaster: casts the pointer against the graphics of its canvas (and of the nested
// overriding canvases that have no raycaster of their own). Graphics with raycastTarget off,
// under a group that does not block, outside a mask, or on objects in blockingMask's excluded
// list are not hit.
#include "platform/Engine/Component.h"
#include "platform/Input/IRaycaster.h"

namespace Platform::UI {

class Canvas;

class GraphicRaycaster : public Engine::Component, public Input::IRaycaster {
public:
    bool ignoreReversedGraphics = true;
    // Whether world pointer targets in front of a camera or world canvas block it.
    enum class BlockingObjects { None, TwoD };
    BlockingObjects blockingObjects = BlockingObjects::None;

    void OnEnable() override;
    void OnDisable() override;
    void Raycast(const Input::PointerEventData& event, std::vector<Input::RaycastResult>& results) override;

private:
    void RaycastBatch(Canvas& batch, int batchIndex, const Input::PointerEventData& event,
                      std::vector<Input::RaycastResult>& results);
};

} // namespace Platform::UI
