#pragma once
// EventSystem: each frame it casts the pointer against every registered raycaster (UI first,
// then the world), and turns Input's pointer state into enter, exit, down, up, click and drag
// events on the hit objects. The mouse's left button (or a touch) is pointer 0; the right
// button is button 1 of the same pointer. One instance is current; the app keeps one alive.
#include <array>
#include <functional>
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Input/ExecuteEvents.h"
#include "platform/Input/IRaycaster.h"

namespace Platform::Input {

class EventSystem : public Engine::Component {
public:
    // Pixels the pointer must travel while pressed before a drag begins.
    int pixelDragThreshold = 10;

    static EventSystem* Current();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Every hit at the position, topmost first.
    std::vector<RaycastResult> RaycastAll(const PointerEventData& event) const;
    // The object under the pointer now (after this frame's update), or null.
    SceneObject* CurrentHover() const { return hover_.Get(); }
    bool IsPointerOverGameObject() const { return !hover_.IsMissing(); }

    // Runs before each raycast so layouts are current when hits are tested (the UI sets it).
    static void SetBeforeRaycastHook(std::function<void()> hook);

    // Processes the pointer as Input reports it now; Update calls it once per frame.
    void Process();

private:
    void ProcessPress(PointerEventData& data, int button, const RaycastResult& hit);
    void ProcessMove(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, const RaycastResult& hit);
    void UpdateHover(PointerEventData& data, SceneObject* target);
    void CancelAll();

    std::array<PointerEventData, 3> pointers_{}; // by button
    Ref<SceneObject> hover_;
    std::vector<Ref<SceneObject>> hovered_; // the hover object and its ancestors that got enter
    Vector2 lastPosition_;
    bool hasLast_ = false;
};

} // namespace Platform::Input
