/*
 * Refits the image on waking and again in each late update, so a new screen shape or sprite is
 * picked up without a call from outside.
 */
#include "game/Scenes/CoverParent.h"

#include <algorithm>

#include "platform/Engine/SceneObject.h"
#include "platform/Engine/UIRect.h"
#include "platform/UI/Image.h"

namespace Marrowfen::Stickwright::Scenes {

void CoverParent::Fit() {
    auto* rect = Object().GetUIRect();
    auto* image = GetComponent<Platform::UI::Image>();
    if (rect == nullptr || image == nullptr || !image->sprite)
        return;
    const Platform::Engine::Vector2 own = image->sprite->Size();
    const Platform::Engine::Vector2 room = rect->ParentRect().Size();
    if (own.x <= 0 || own.y <= 0 || room.x <= 0 || room.y <= 0)
        return;
    // The larger ratio covers both sides. A 1000 x 2000 picture in a 1080 x 1920 room has ratios
    // 1.08 and 0.96; 1.08 makes it 1080 x 2160, with 120 units cropped at the top and at the
    // bottom.
    const float cover = std::max(room.x / own.x, room.y / own.y);
    // With both anchors on one point the size delta is the full size, not a difference from the
    // parent's.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({own.x * cover, own.y * cover});
}

} // namespace Marrowfen::Stickwright::Scenes
