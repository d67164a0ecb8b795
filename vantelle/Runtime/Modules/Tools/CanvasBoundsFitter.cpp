/*
 * Recomputes, on waking, on enabling and in every LateUpdate, the anchors and offsets that make
 * this rect cover the root canvas. Refresh takes the canvas corners from world space into the
 * parent's space and expresses their bounds as offsets from the parent's edges. It writes only
 * when the rect differs from that result, so a settled layout costs a comparison and no changes.
 * The root canvas is cached until the parent changes.
 */
#include "vantelle/Runtime/Modules/Tools/CanvasBoundsFitter.h"

#include <algorithm>
#include <limits>

namespace Marrowfen::Vantelle {

using Platform::Engine::UIRect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {
constexpr float AnchorTolerance = 1e-10f;
constexpr float OffsetTolerance = 1e-6f;

bool Near(Vector2 a, Vector2 b, float sqrTolerance) {
    return (a - b).SqrMagnitude() < sqrTolerance;
}
} // namespace

void CanvasBoundsFitter::Awake() {
    rectTransform_ = Object().GetUIRect();
    lastParent_ = Object().Parent();
    Refresh();
}

void CanvasBoundsFitter::OnEnable() {
    rectTransform_ = Object().GetUIRect();
    Refresh();
}

void CanvasBoundsFitter::LateUpdate() {
    // A new parent may sit under another canvas, so the cached root is dropped and Refresh looks
    // it up again.
    if (!(lastParent_ == Platform::Engine::Ref<Platform::Engine::SceneObject>(Object().Parent()))) {
        lastParent_ = Object().Parent();
        rootCanvas_.Reset();
    }
    Refresh();
}

void CanvasBoundsFitter::Refresh() {
    // Stops recursion if setting the rect below leads back into Refresh.
    if (isApplying_)
        return;
    if (rectTransform_.IsMissing())
        rectTransform_ = Object().GetUIRect();
    if (rectTransform_.IsMissing())
        return;
    auto* parent = dynamic_cast<UIRect*>(rectTransform_->Parent());
    if (parent == nullptr)
        return;
    if (rootCanvas_.IsMissing()) {
        auto* nearest = GetComponentInParent<Platform::UI::Canvas>(true);
        if (nearest == nullptr)
            return;
        rootCanvas_ = &nearest->RootCanvas();
    }
    auto* canvasRect = rootCanvas_->Object().GetUIRect();
    if (canvasRect == nullptr)
        return;

    boundsCorners_ = canvasRect->GetWorldCorners();
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    // Taking minimum and maximum over all four corners gives an upright box in the parent's space,
    // even if the parent is rotated or mirrored against the canvas.
    for (const Vector3& corner : boundsCorners_) {
        const Vector3 local = parent->InverseTransformPoint(corner);
        minX = std::min(minX, local.x);
        minY = std::min(minY, local.y);
        maxX = std::max(maxX, local.x);
        maxY = std::max(maxY, local.y);
    }
    const auto rect = parent->GetRect();
    const Vector2 anchorMin{0, 0};
    const Vector2 anchorMax{1, 1};
    // With anchors at 0 and 1 the offsets are measured from the parent's own edges. If the parent
    // spans x from -400 to 400 and the canvas -960 to 960, offsetMin.x is -560 and offsetMax.x is
    // 560.
    const Vector2 offsetMin{minX - rect.xMin(), minY - rect.yMin()};
    const Vector2 offsetMax{maxX - rect.xMax(), maxY - rect.yMax()};

    UIRect& own = *rectTransform_;
    if (Near(own.AnchorMin(), anchorMin, AnchorTolerance) &&
        Near(own.AnchorMax(), anchorMax, AnchorTolerance) &&
        Near(own.OffsetMin(), offsetMin, OffsetTolerance) &&
        Near(own.OffsetMax(), offsetMax, OffsetTolerance))
        return;

    isApplying_ = true;
    try {
        own.SetAnchorMin(anchorMin);
        own.SetAnchorMax(anchorMax);
        own.SetOffsetMin(offsetMin);
        own.SetOffsetMax(offsetMax);
    } catch (...) {
        // Without this, one exception would leave the flag set and turn every later Refresh into a
        // no-op.
        isApplying_ = false;
        throw;
    }
    isApplying_ = false;
}

} // namespace Marrowfen::Vantelle
