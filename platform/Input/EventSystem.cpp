/*
 * Turns the polled pointer state into handler calls. Each pass makes one raycast whose top hit is
 * shared by the three buttons; every button then goes through press, move and release on its own
 * PointerEventData, and hover is brought up to date last. Pressed, dragged and hovered objects are
 * held as Ref because a handler may destroy them, and a destroyed one then reads as null. Update
 * processes input only for the instance in the static current slot, and hover is kept once per
 * instance, not once per button.
 */
#include "platform/Input/EventSystem.h"

#include <algorithm>

#include "platform/Engine/Input.h"

namespace Platform::Input {

namespace {
// Hands out the pointer by reference so callers can assign the slot as well as read it. It starts
// null and does not own the instance.
EventSystem*& CurrentSlot() {
    static EventSystem* current = nullptr;
    return current;
}
std::function<void()>& BeforeRaycast() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

EventSystem* EventSystem::Current() {
    return CurrentSlot();
}

void EventSystem::SetBeforeRaycastHook(std::function<void()> hook) {
    BeforeRaycast() = std::move(hook);
}

void EventSystem::OnEnable() {
    if (CurrentSlot() == nullptr)
        CurrentSlot() = this;
}

void EventSystem::OnDisable() {
    // Cancelling comes before the slot is cleared, so handlers it runs still find this instance
    // through Current if it was the current one.
    CancelAll();
    if (CurrentSlot() == this)
        CurrentSlot() = nullptr;
}

void EventSystem::Update() {
    // Fills a slot that another instance's OnDisable left empty, so a second enabled system takes
    // over at its next Update.
    if (CurrentSlot() == nullptr)
        CurrentSlot() = this;
    if (CurrentSlot() == this)
        Process();
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& event) const {
    // Calling an empty std::function throws, so a hook that was not set is skipped.
    if (BeforeRaycast())
        BeforeRaycast()();
    std::vector<RaycastResult> results;
    auto raycasters = RaycasterRegistry::All(); // a raycaster may unregister while casting
    for (IRaycaster* r : raycasters)
        r->Raycast(event, results);
    // The sort is stable: hits that rank equal keep the registration order of their raycasters
    // and, within one raycaster, the order it appended them.
    std::stable_sort(results.begin(), results.end(), IsAbove);
    return results;
}

void EventSystem::Process() {
    Vector2 position = Engine::Input::PointerPosition();
    // Without an earlier position the first pass reports zero movement, not a jump from the
    // default position.
    Vector2 delta = hasLast_ ? position - lastPosition_ : Vector2{};
    lastPosition_ = position;
    hasLast_ = true;

    PointerEventData probe;
    probe.position = position;
    auto hits = RaycastAll(probe);
    RaycastResult top = hits.empty() ? RaycastResult{} : hits.front();

    for (int b = 0; b < static_cast<int>(pointers_.size()); ++b) {
        PointerEventData& data = pointers_[b];
        data.pointerId = 0;
        data.button = static_cast<PointerButton>(b);
        data.position = position;
        data.delta = delta;
        data.pointerCurrentRaycast = top;
        data.used = false;
        // Press, move, release in this order lets a button that goes down and up within one frame
        // still get a whole press.
        if (Engine::Input::GetPointerButtonDown(b))
            ProcessPress(data, b, top);
        if (!data.pointerPress.IsMissing() || !data.pointerDrag.IsMissing())
            ProcessMove(data);
        if (Engine::Input::GetPointerButtonUp(b))
            ProcessRelease(data, top);
    }
    // Hover follows the left pointer; a held press keeps its object entered like a touch would.
    UpdateHover(pointers_[0], top.object.Get());
}

void EventSystem::ProcessPress(PointerEventData& data, int, const RaycastResult& hit) {
    SceneObject* target = hit.object.Get();
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = hit;
    data.rawPointerPress = target;
    if (target == nullptr) {
        data.pointerPress = nullptr;
        data.pointerDrag = nullptr;
        return;
    }
    // Enter is delivered before down, so a handler is not pressed before it was entered.
    UpdateHover(data, target);
    SceneObject* press =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(target, data, ExecuteEvents::pointerDownHandler);
    // Without a down handler the nearest click handler takes the press, so a component that
    // implements only click can still be clicked. The drag handler is looked up separately and may
    // be a different ancestor.
    if (press == nullptr)
        press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    data.pointerPress = press;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
}

void EventSystem::ProcessMove(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.Get();
    if (drag == nullptr)
        return;
    if (!data.dragging) {
        Vector2 moved = data.position - data.pressPosition;
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squared lengths. With the default of 10, a move of (6, 7) gives 85 < 100 and
        // waits, while (6, 8) gives 100 and starts the drag.
        if (moved.SqrMagnitude() < threshold * threshold)
            return;
        data.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, ExecuteEvents::beginDragHandler);
        // The begin handler may have destroyed the object or cleared pointerDrag, so it is read
        // again.
        drag = data.pointerDrag.Get();
    }
    if (drag == nullptr)
        return;
    // A press turned into a drag of another object is no longer a press: release it, no click.
    if (SceneObject* press = data.pointerPress.Get(); press != nullptr && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, ExecuteEvents::pointerUpHandler);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, data, ExecuteEvents::dragHandler);
}

void EventSystem::ProcessRelease(PointerEventData& data, const RaycastResult& hit) {
    SceneObject* current = hit.object.Get();
    if (SceneObject* press = data.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, ExecuteEvents::pointerUpHandler);
        SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        // The nearest click handler of the object now under the pointer must be the pressed
        // object, so a press on one child of a button and a release over another can still click
        // the button. The last test drops the click if the up handler destroyed the object.
        if (data.eligibleForClick && clickHandler == press && !data.pointerPress.IsMissing()) {
            ++data.clickCount;
            ExecuteEvents::Execute<IPointerClickHandler>(press, data, ExecuteEvents::pointerClickHandler);
        }
    }
    if (data.dragging)
        if (SceneObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, data, ExecuteEvents::endDragHandler);
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

// Replaces the entered chain with the target and its ancestors, notifying only the difference:
// going from C to D, both children of B, exits C and enters D while B hears nothing.
void EventSystem::UpdateHover(PointerEventData& data, SceneObject* target) {
    // A null target with objects still listed must go on: the hovered object may have been
    // destroyed while its ancestors still wait for their exit.
    if (target == hover_.Get() && (target != nullptr || hovered_.empty()))
        return;
    std::vector<SceneObject*> chain;
    for (SceneObject* o = target; o != nullptr; o = o->Parent())
        chain.push_back(o);
    auto inChain = [&chain](SceneObject* o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };
    // Exit the old objects that the new hover is not inside, innermost first; a destroyed one gets nothing.
    std::vector<Ref<SceneObject>> kept;
    for (auto& ref : hovered_) {
        SceneObject* o = ref.Get();
        if (o == nullptr)
            continue;
        if (inChain(o)) {
            kept.push_back(ref);
            continue;
        }
        data.pointerEnter = o;
        ExecuteEvents::Execute<IPointerExitHandler>(o, data, ExecuteEvents::pointerExitHandler);
    }
    // Enter the new ones, outermost first.
    std::vector<Ref<SceneObject>> entered;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SceneObject* o = *it;
        bool already =
            std::any_of(kept.begin(), kept.end(), [o](const Ref<SceneObject>& k) { return k.Get() == o; });
        // Kept objects are listed too, and inserting at the front while walking outermost first
        // restores the innermost-first order the exit loop relies on.
        entered.insert(entered.begin(), Ref<SceneObject>(o));
        if (already)
            continue;
        data.pointerEnter = target;
        ExecuteEvents::Execute<IPointerEnterHandler>(o, data, ExecuteEvents::pointerEnterHandler);
    }
    hovered_ = std::move(entered);
    hover_ = target;
    data.pointerEnter = target;
}

void EventSystem::CancelAll() {
    for (auto& data : pointers_) {
        if (SceneObject* press = data.pointerPress.Get())
            ExecuteEvents::Execute<IPointerCancelHandler>(press, data, ExecuteEvents::pointerCancelHandler);
        if (data.dragging)
            if (SceneObject* drag = data.pointerDrag.Get())
                ExecuteEvents::Execute<IEndDragHandler>(drag, data, ExecuteEvents::endDragHandler);
        // Wipes the press and drag state, so a later button release finds nothing to notify.
        data = PointerEventData{};
    }
    UpdateHover(pointers_[0], nullptr);
}

} // namespace Platform::Input
