/*
 * Finds the graphics under the pointer for the canvas on the same object and for nested overriding
 * canvases that have no raycaster of their own. Raycast picks the batches that belong here;
 * RaycastBatch walks each one and appends a result per graphic hit. It registers with the
 * RaycasterRegistry only while enabled. Results are appended in drawing order, with priority,
 * sorting order and depth filled in for ranking.
 */
#include "platform/UI/GraphicRaycaster.h"

#include <algorithm>

#include "platform/Engine/SceneObject.h"
#include "platform/Render/BoxCollider2D.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasWalker.h"

namespace Platform::UI {

void GraphicRaycaster::OnEnable() {
    Input::RaycasterRegistry::Add(*this);
}

void GraphicRaycaster::OnDisable() {
    Input::RaycasterRegistry::Remove(*this);
}

void GraphicRaycaster::Raycast(const Input::PointerEventData& event,
                               std::vector<Input::RaycastResult>& results) {
    Canvas* own = GetComponent<Canvas>();
    if (own == nullptr || !own->IsActiveAndEnabled())
        return;
    // This covers all batches, not just this canvas's, so the index passed on is a place in the
    // overall order and can be compared between raycasters.
    auto batches = CanvasWalker::Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        Canvas* batch = batches[i];
        // A batch belongs to this raycaster when it is this canvas, or a nested overriding canvas
        // under it whose nearest raycaster is this one.
        bool mine = batch == own;
        if (!mine && batch->Object().GetComponent<GraphicRaycaster>() == nullptr) {
            // The nearest enabled raycaster that shares an object with a canvas owns the batch,
            // and the search stops there even when it is another one. That way two raycasters do
            // not both report the same graphic.
            for (Engine::SceneObject* o = batch->Object().Parent(); o != nullptr; o = o->Parent())
                if (auto* r = o->GetComponent<GraphicRaycaster>();
                    r && r->Enabled() && o->GetComponent<Canvas>()) {
                    mine = r == this;
                    break;
                }
        }
        if (mine)
            RaycastBatch(*batch, static_cast<int>(i), event, results);
    }
}

void GraphicRaycaster::RaycastBatch(Canvas& batch, int batchIndex, const Input::PointerEventData& event,
                                    std::vector<Input::RaycastResult>& results) {
    Canvas::RenderMode mode = batch.EffectiveRenderMode();
    Render::Camera* camera = batch.EventCamera();
    // Overlay canvases have no camera; the other modes need one, and the pointer must lie inside
    // its pixel rect.
    if (mode != Canvas::RenderMode::ScreenSpaceOverlay && camera == nullptr)
        return;
    if (mode != Canvas::RenderMode::ScreenSpaceOverlay && !camera->PixelRect().Contains(event.position))
        return;
    Vector3 world = batch.ScreenToWorld(event.position);
    if (blockingObjects == BlockingObjects::TwoD && camera != nullptr) {
        float canvasDistance =
            mode == Canvas::RenderMode::WorldSpace
                ? batch.RootCanvas().GetTransform().Position().z - camera->GetTransform().Position().z
                : batch.RootCanvas().planeDistance;
        for (auto* collider : Engine::FindObjectsOfType<Render::BoxCollider2D>()) {
            // A collider under the pointer and nearer than the canvas blocks the whole batch. With
            // the camera at z -10 and a world canvas at 0, the canvas distance is 10: a collider
            // at -5 has d = 5 and blocks, one at 3 has d = 13 and does not.
            float d = collider->GetTransform().Position().z - camera->GetTransform().Position().z;
            if (collider->IsActiveAndEnabled() && d < canvasDistance && collider->OverlapPoint(world.XY()))
                return;
        }
    }
    int index = 0;
    int priority = mode == Canvas::RenderMode::ScreenSpaceOverlay ? 2 : 1;
    CanvasWalker::Visitor visitor;
    visitor.graphic = [&](Graphic& g, const WalkState& state) {
        // Counted before the filters, so the index follows drawing order whether or not earlier
        // graphics can be hit.
        ++index;
        if (!g.raycastTarget || !state.raycastable)
            return;
        // The clip is in screen pixels, so the pointer position is tested as it is.
        if (state.clip && !state.clip->Contains(event.position))
            return;
        Engine::UIRect& rect = g.RectTransform();
        if (ignoreReversedGraphics) {
            auto c = rect.GetWorldCorners();
            // The cross product of two edges gives the side the rect shows; it changes sign when
            // the rect is turned over.
            Vector3 normal = Vector3::Cross(c[1] - c[0], c[3] - c[0]);
            if (normal.z > 0)
                return; // facing away
        }
        // In the rect's own space the hit test also works for rotated or scaled graphics.
        Vector2 local = rect.InverseTransformPoint(world).XY();
        if (!g.IsRaycastLocationValid(local))
            return;
        Input::RaycastResult hit;
        hit.object = &g.Object();
        hit.module = this;
        hit.priority = priority;
        hit.sortingOrder = batch.EffectiveSortingOrder();
        // Batch 3, graphic 7 gives 3000007, so a later batch ranks above an earlier one as long as
        // no batch holds more than a million graphics.
        hit.depth = batchIndex * 1000000 + index;
        hit.worldPosition = world;
        hit.screenPosition = event.position;
        results.push_back(hit);
    };
    CanvasWalker::Walk(batch, visitor);
}

} // namespace Platform::UI
