/*
 * Copies each usable sprite renderer under a root into a UI image inside a new container, and
 * returns the container's rect. All checks that can end in an empty result come before the first
 * object is created, so a refused call leaves nothing behind. The renderers are gathered and
 * sorted first, because the order in which images are created becomes their sibling order. Size,
 * position and rotation then depend on whether the canvas lies in world space; scale and flipping
 * are handled alike for both.
 */
#include "vantelle/Runtime/Modules/Tools/SpriteToUIRuntime.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Engine/SceneObject.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"

namespace Marrowfen::Vantelle {

using Platform::Engine::Quaternion;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::Transform;
using Platform::Engine::UIRect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Render::Camera;
using Platform::Render::SpriteRenderer;
using Platform::UI::Canvas;

namespace {

bool Usable(const Ref<SpriteRenderer>& renderer) {
    return !renderer.IsMissing() && renderer->sprite != nullptr;
}

// With a camera, depth in its view space, where the camera looks down -z: farther renderers come
// first and so draw behind nearer ones.
float DepthOf(const SpriteRenderer& renderer, const Ref<Camera>& cam) {
    const Vector3 position = renderer.GetTransform().Position();
    if (cam.IsMissing())
        return position.z;
    return -cam->GetTransform().InverseTransformPoint(position).z;
}

// Takes only the size from magnitude; the sign comes wholly from the flag, so an already negative
// input is not negated twice.
float Signed(float magnitude, bool negative) {
    return negative ? -std::fabs(magnitude) : std::fabs(magnitude);
}

} // namespace

Ref<UIRect> SpriteToUIRuntime::ConvertToUIUnder(Ref<Transform> root, Ref<UIRect> parent, Ref<Camera> cam,
                                                bool disableOriginalSR, bool raycastTarget) {
    if (root.IsMissing() || parent.IsMissing())
        return {};
    Canvas* canvas = parent->Object().GetComponentInParent<Canvas>(true);
    if (canvas == nullptr)
        return {};
    // The true argument takes in inactive objects as well, so hidden parts of the hierarchy are
    // converted too.
    const auto found = root->Object().GetComponentsInChildren<SpriteRenderer>(true);
    if (found.empty())
        return {};

    struct Entry {
        Ref<SpriteRenderer> renderer;
        float depth;
    };
    // Renderers without a sprite are left out here. If none remain, the call still goes on and
    // returns an empty container.
    std::vector<Entry> entries;
    for (SpriteRenderer* renderer : found)
        if (Usable(renderer))
            entries.push_back({renderer, DepthOf(*renderer, cam)});
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.depth < b.depth; });

    const Ref<Canvas> canvasRef = canvas;
    auto& container = SceneObject::CreateUI(root->Object().Name() + "_UI");
    UIRect& containerRect = *container.GetUIRect();
    containerRect.SetParent(parent.Get(), false);
    containerRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    containerRect.SetPivot({0.5f, 0.5f});
    containerRect.SetAnchoredPosition({0, 0});
    // Keeps the x and y that the anchoring produced and clears only the depth, so the container
    // lies in the parent's plane.
    containerRect.SetLocalPosition({containerRect.LocalPosition().x, containerRect.LocalPosition().y, 0});
    containerRect.SetLocalRotation(Quaternion::Identity());
    containerRect.SetLocalScale(Vector3::One());

    for (const Entry& entry : entries) {
        if (!Usable(entry.renderer))
            continue;
        const SpriteRenderer& renderer = *entry.renderer;
        const auto& sprite = *renderer.sprite;
        const Transform& source = renderer.GetTransform();

        auto& object = SceneObject::CreateUI(renderer.Object().Name());
        UIRect& rect = *object.GetUIRect();
        rect.SetParent(&containerRect, false);
        auto& image = object.AddComponent<Platform::UI::Image>();
        image.sprite = renderer.sprite;
        image.color = renderer.color;
        image.raycastTarget = raycastTarget;
        const Vector2 spriteSize = sprite.rect.Size();
        rect.SetPivot(sprite.pivot); // already normalized within the sprite's region

        if (canvasRef->EffectiveRenderMode() == Canvas::RenderMode::WorldSpace) {
            // World-space canvases use world units: a sprite 128 pixels wide at 100 pixels per
            // unit becomes 1.28 wide. Position and rotation can then be copied unchanged.
            rect.SetSizeDelta(spriteSize / sprite.pixelsPerUnit);
            rect.SetPosition(source.Position());
            rect.SetRotation(source.Rotation());
        } else {
            // The preferred size is derived from the image's sprite, so the sprite has to be
            // assigned before this line.
            rect.SetSizeDelta({image.PreferredWidth(), image.PreferredHeight()});
            // The caller's camera wins over the canvas's own. With neither, the world x and y are
            // taken directly as the screen point.
            const Camera* projector = cam ? cam.Get() : canvasRef->EventCamera();
            const Vector3 world = source.Position();
            const Vector2 screen = projector ? projector->WorldToScreenPoint(world).XY() : world.XY();
            Vector2 local;
            Platform::UI::ScreenPointToLocalPointInRectangle(*parent, screen, local);
            // Expressed relative to the container, whose anchored position was set to zero above.
            rect.SetAnchoredPosition(local - containerRect.AnchoredPosition());
            // Only the turn about z is kept, so the image stays flat in the canvas plane.
            rect.SetLocalRotation(Quaternion::Euler(0, 0, source.EulerAngles().z));
        }

        const Vector3 lossy = source.LossyScale();
        // A negative scale and a flip each mirror the sprite, and two mirrorings cancel out. A
        // scale of -2 with flipX gives 2, while 2 with flipX gives -2.
        rect.SetLocalScale({Signed(lossy.x, (lossy.x < 0) != renderer.flipX),
                            Signed(lossy.y, (lossy.y < 0) != renderer.flipY), 1});
        // Done last, once the copy is complete. Renderers that were left out for having no sprite
        // keep their enabled state.
        if (disableOriginalSR)
            entry.renderer->SetEnabled(false);
    }
    return containerRect;
}

} // namespace Marrowfen::Vantelle
