/*
 * Lays out the active root canvases, but only those where a flat list of floats describing the
 * subtree differs from the list stored after the last pass. Describe builds that list by walking
 * the objects, and Snapshots holds it between calls to RebuildAll. The work of a pass is done by
 * InputUp and SetDown, which ForceRebuildLayoutImmediate runs once per axis. The list is taken
 * again after a pass, so the pass's own writes don't count as a change next time.
 */
#include "platform/UI/LayoutRebuilder.h"

#include <unordered_map>
#include <vector>

#include "platform/Engine/SceneObject.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/ILayoutElement.h"
#include "platform/UI/LayoutElement.h"

namespace Platform::UI {

namespace {

// Counts only the passes started by RebuildAll; direct calls to ForceRebuildLayoutImmediate leave
// it as it is.
std::uint64_t passes = 0;

// What each root canvas's layout last read and wrote, by the canvas's instance id.
std::unordered_map<std::int64_t, std::vector<float>>& Snapshots() {
    static std::unordered_map<std::int64_t, std::vector<float>> snapshots;
    return snapshots;
}

void Push(std::vector<float>& out, Engine::Vector2 v) {
    out.push_back(v.x);
    out.push_back(v.y);
}

// Appends what a layout pass over the subtree depends on and sets. False when a controller
// cannot describe its inputs.
bool Describe(const Engine::SceneObject& object, std::vector<float>& out) {
    const bool active = object.ActiveInHierarchy();
    // Written before the early return, so switching an object on or off changes the list even
    // though nothing below an inactive object is recorded.
    out.push_back(active ? 1.0f : 0.0f);
    if (!active)
        return true; // the pass skips it, and everything below
    if (const Engine::UIRect* r = object.GetUIRect()) {
        Push(out, r->AnchorMin());
        Push(out, r->AnchorMax());
        Push(out, r->Pivot());
        Push(out, r->SizeDelta());
        Push(out, r->AnchoredPosition());
    }
    bool described = true;
    for (Engine::Component* c : object.Components()) {
        // Instance ids are never reused, so a replaced component shows as a change. Floats hold
        // 24 bits exactly.
        out.push_back(static_cast<float>(c->InstanceId() & 0xFFFFFF));
        // The id is split because one float would round it: 16777217 would become 16777216, but is
        // stored here as 1 and 1.
        out.push_back(static_cast<float>(c->InstanceId() >> 24));
        out.push_back(c->Enabled() ? 1.0f : 0.0f);
        if (!c->Enabled())
            continue;
        if (auto* e = dynamic_cast<const ILayoutElement*>(c))
            out.insert(out.end(),
                       {e->MinWidth(), e->PreferredWidth(), e->FlexibleWidth(), e->MinHeight(),
                        e->PreferredHeight(), e->FlexibleHeight(), static_cast<float>(e->LayoutPriority())});
        if (auto* l = dynamic_cast<const LayoutElement*>(c))
            out.push_back(l->ignoreLayout ? 1.0f : 0.0f);
        // The call stands left of && so that it still appends its inputs after an earlier
        // controller has returned false.
        if (auto* controller = dynamic_cast<const ILayoutController*>(c))
            described = controller->DescribeLayoutInputs(out) && described;
    }
    const auto children = object.Children();
    // The count keeps differently nested trees apart: a parent with two leaves gives 2, 0, 0, a
    // chain of three gives 1, 1, 0.
    out.push_back(static_cast<float>(children.size()));
    for (const Engine::SceneObject* child : children)
        described = Describe(*child, out) && described;
    return described;
}

template <class F> void ForEnabled(Engine::SceneObject& object, F&& f) {
    for (Engine::Component* c : object.Components())
        if (c->Enabled())
            f(*c);
}

void InputUp(Engine::SceneObject& object, bool horizontal) {
    if (!object.ActiveInHierarchy())
        return;
    // Children go first, so that a parent's element can add up sizes its children have just
    // calculated.
    for (Engine::SceneObject* child : object.Children())
        InputUp(*child, horizontal);
    ForEnabled(object, [horizontal](Engine::Component& c) {
        if (auto* e = dynamic_cast<ILayoutElement*>(&c)) {
            if (horizontal)
                e->CalculateLayoutInputHorizontal();
            else
                e->CalculateLayoutInputVertical();
        }
    });
}

void SetDown(Engine::SceneObject& object, bool horizontal) {
    if (!object.ActiveInHierarchy())
        return;
    // A fitter sizes the object before a group on it places the children inside.
    auto controllers = object.GetComponents<ILayoutController>();
    // Pass 0 runs the controllers that are not layout elements themselves, pass 1 those that are.
    // Enabled is tested right before each call, so a controller switched off by an earlier one is
    // skipped.
    for (int pass = 0; pass < 2; ++pass)
        for (ILayoutController* l : controllers) {
            auto* c = dynamic_cast<Engine::Component*>(l);
            if (c == nullptr || !c->Enabled())
                continue;
            bool isGroup = dynamic_cast<ILayoutElement*>(l) != nullptr;
            if (isGroup != (pass == 1))
                continue;
            if (horizontal)
                l->SetLayoutHorizontal();
            else
                l->SetLayoutVertical();
        }
    for (Engine::SceneObject* child : object.Children())
        SetDown(*child, horizontal);
}

} // namespace

// Widths must be final before the second InputUp: a wrapping Text, for one, works out its
// preferred height from its rect's current width.
void LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::UIRect& rect) {
    Engine::SceneObject& root = rect.Object();
    InputUp(root, true);
    SetDown(root, true);
    InputUp(root, false);
    SetDown(root, false);
}

void LayoutRebuilder::RebuildAll() {
    auto& snapshots = Snapshots();
    std::unordered_map<std::int64_t, std::vector<float>> seen;
    std::vector<float> now;
    for (Canvas* canvas : Engine::FindObjectsOfType<Canvas>()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas())
            continue;
        // Must come before describe, so that a new screen size already shows in the list.
        canvas->UpdateRootRect();
        auto* rect = canvas->Object().GetUIRect();
        if (rect == nullptr)
            continue;
        const auto describe = [&] {
            now.clear();
            Push(now, rect->GetRect().Size());
            return Describe(canvas->Object(), now);
        };
        std::vector<float>* last = nullptr;
        if (auto it = snapshots.find(canvas->InstanceId()); it != snapshots.end())
            last = &it->second;
        // describe has to run first, since it fills the list that is compared. A NaN in the list
        // never equals itself, so such a canvas is laid out on every call.
        if (!describe() || last == nullptr || *last != now) {
            ForceRebuildLayoutImmediate(*rect);
            ++passes;
            describe();
        }
        seen.emplace(canvas->InstanceId(), now);
    }
    // Canvases gone or switched off drop their snapshot and start afresh.
    snapshots = std::move(seen);
}

std::uint64_t LayoutRebuilder::Passes() {
    return passes;
}

} // namespace Platform::UI
