/*
 * Builds a quad from the size, anchor and depth into the object's mesh filter, then fits or
 * removes the box collider. While playing, OnEnable builds it and Start builds again only if the
 * mesh is still missing or empty. ReshapeBounds changes the size and position and rebuilds at
 * once.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SimpleUIMask.h"

#include <cmath>
#include <limits>

#include "platform/Engine/Application.h"
#include "platform/Engine/SceneObject.h"

namespace App::CoreUtilityToolkit {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

Vector2 SimpleUIMask::Fractions(Anchor anchor) {
    int value = static_cast<int>(anchor);
    if (value < 0 || value > 8)
        return {0, 0};
    // The anchors run row by row from the bottom, three to a row: UpperCenter is 7, so 7 % 3 = 1
    // gives 0.5 across and 7 / 3 = 2 gives 1 up.
    return {static_cast<float>(value % 3) * 0.5f, static_cast<float>(value / 3) * 0.5f};
}

Vector3 SimpleUIMask::AnchorOffset() const {
    Vector2 f = Fractions(anchor);
    // Puts the anchor point at the object's origin: a 4 by 2 quad anchored at its centre starts at
    // (-2, -1).
    return {-f.x * size.x, -f.y * size.y, 0};
}

void SimpleUIMask::Fill(Mesh& mesh) const {
    Vector3 o = AnchorOffset();
    // The corner order, lower left, lower right, upper left, upper right, must match kUV and the
    // indices in kTri.
    mesh.vertices = {{o.x, o.y, -depth},
                     {o.x + size.x, o.y, -depth},
                     {o.x, o.y + size.y, -depth},
                     {o.x + size.x, o.y + size.y, -depth}};
    mesh.uv.assign(kUV.begin(), kUV.end());
    mesh.triangles.assign(kTri.begin(), kTri.end());
    mesh.bounds = {{o.x + size.x / 2, o.y + size.y / 2, 0}, {size.x, size.y, 0}};
}

MeshFilter* SimpleUIMask::Filter() {
    if (_mf.IsMissing())
        _mf = Platform::Engine::Ref<MeshFilter>(GetComponent<MeshFilter>());
    return _mf.Get();
}

void SimpleUIMask::Build() {
    auto* filter = Filter();
    if (filter == nullptr)
        return;
    // A mesh already in the filter is refilled in place and is not taken into mesh_, so only a
    // mesh made here counts as the mask's own.
    if (!filter->mesh) {
        mesh_ = std::make_shared<Mesh>();
        mesh_->dynamic = true;
        mesh_->dontSave = true;
        filter->mesh = mesh_;
    } else {
        filter->mesh->Clear();
    }
    Fill(*filter->mesh);
    if (createBoxCollider) {
        if (_bc.IsMissing())
            _bc = Platform::Engine::Ref<Platform::Render::BoxCollider2D>(
                GetComponent<Platform::Render::BoxCollider2D>());
        if (_bc.IsMissing())
            _bc = Platform::Engine::Ref<Platform::Render::BoxCollider2D>(
                Object().AddComponent<Platform::Render::BoxCollider2D>());
        // Fill has to run first, as the collider's centre comes from the bounds it writes.
        const auto& bounds = filter->mesh->bounds;
        // The collider is flat: the quad's depth has no place in it.
        _bc->offset = {bounds.center.x, bounds.center.y};
        _bc->size = size;
    } else {
        // Removes the box collider found on the object, even one that was not added here.
        if (auto* existing = GetComponent<Platform::Render::BoxCollider2D>())
            Platform::Engine::Destroy(existing);
        _bc.Reset();
    }
}

void SimpleUIMask::OnEnable() {
    if (Platform::Engine::Application::IsPlaying())
        Build();
}

void SimpleUIMask::Start() {
    if (!Platform::Engine::Application::IsPlaying())
        return;
    auto* filter = Filter();
    if (filter != nullptr && (!filter->mesh || filter->mesh->IsEmpty()))
        Build();
}

void SimpleUIMask::OnDestroy() {
    // The filter is emptied only if it still holds the mask's own mesh; one put there by other
    // code stays.
    if (auto* filter = _mf.Get(); filter != nullptr && mesh_ && filter->mesh == mesh_)
        filter->mesh.reset();
    mesh_.reset();
}

void SimpleUIMask::ReshapeBounds(Vector2 dMin, Vector2 dMax) {
    Vector2 f = Fractions(anchor);
    Vector2 oldSize = size;
    Vector3 shift{0, 0, 0};
    for (std::size_t axis = 0; axis < 2; ++axis) {
        float old = oldSize[axis];
        float tolerance = std::max(0.000001f * std::fabs(old), 8 * std::numeric_limits<float>::min());
        bool flat = std::fabs(old) < tolerance;
        shift[axis] = flat ? dMin[axis] - f[axis] * old : dMin[axis] + f[axis] * (dMax[axis] - dMin[axis]);
    }
    size = {oldSize.x + dMax.x - dMin.x, oldSize.y + dMax.y - dMin.y};
    // The anchor point moves with the corners, along the object's own axes.
    auto& transform = GetTransform();
    // With a centre anchor and width 4, moving only the right edge by 2 shifts the object by 1 and
    // makes the width 6, so the left edge stays put.
    transform.SetLocalPosition(transform.LocalPosition() + transform.LocalRotation() * shift);
    Build();
}

} // namespace App::CoreUtilityToolkit
