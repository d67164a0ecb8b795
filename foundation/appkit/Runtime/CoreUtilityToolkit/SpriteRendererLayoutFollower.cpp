/*
 * Each layout step reads one side of the target group's rectangle, adds the offset, applies the
 * limits and writes that side of the sprite's size. Both steps do nothing while the rectangle or
 * the sprite is missing.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SpriteRendererLayoutFollower.h"

#include <algorithm>

#include "platform/Engine/SceneObject.h"

namespace App::CoreUtilityToolkit {

void SpriteRendererLayoutFollower::Awake() {
    LayoutRect();
}

Platform::Engine::UIRect* SpriteRendererLayoutFollower::LayoutRect() {
    // The rectangle is kept once found, so a later change of targetLayout has no effect while the
    // old one still exists.
    if (layoutRect.IsMissing()) {
        if (auto* group = targetLayout.Get())
            layoutRect = Platform::Engine::Ref<Platform::Engine::UIRect>(group->Object().GetUIRect());
    }
    return layoutRect.Get();
}

float SpriteRendererLayoutFollower::ApplyConstraints(float value, float minimum, float maximum) {
    minimum = std::max(0.0f, minimum);
    value = std::max(value, minimum);
    // The minimum wins over a smaller maximum: value 50 with limits 80 and 60 gives 80.
    if (maximum > 0)
        value = std::min(value, std::max(maximum, minimum));
    return value;
}

void SpriteRendererLayoutFollower::SetLayoutHorizontal() {
    auto* rect = LayoutRect();
    auto* sprite = spriteRenderer.Get();
    if (rect == nullptr || sprite == nullptr)
        return;
    sprite->size.x = ApplyConstraints(rect->GetRect().width + offset.x, minWidth, maxWidth);
}

void SpriteRendererLayoutFollower::SetLayoutVertical() {
    auto* rect = LayoutRect();
    auto* sprite = spriteRenderer.Get();
    if (rect == nullptr || sprite == nullptr)
        return;
    sprite->size.y = ApplyConstraints(rect->GetRect().height + offset.y, minHeight, maxHeight);
}

} // namespace App::CoreUtilityToolkit
