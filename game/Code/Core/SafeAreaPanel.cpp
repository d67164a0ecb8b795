/*
 * Turns the safe area in pixels into relative anchors, checking every update but touching the rect
 * only after a change.
 */
#include "game/Code/Core/SafeAreaPanel.h"

#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/UIRect.h"

namespace Marrowfen::Stickwright::Core {

using Platform::Engine::Screen;

void SafeAreaPanel::Awake() {
    Apply();
}

void SafeAreaPanel::Update() {
    Apply();
}

void SafeAreaPanel::Apply() {
    const auto safe = Screen::SafeArea();
    const int w = Screen::Width();
    const int h = Screen::Height();
    // Prevents a division by zero below; nothing is stored yet, so the next update tries again.
    if (w <= 0 || h <= 0)
        return;
    if (safe.x == applied_.x && safe.y == applied_.y && safe.width == applied_.width &&
        safe.height == applied_.height && w == screenWidth_ && h == screenHeight_)
        return;
    applied_ = safe;
    screenWidth_ = w;
    screenHeight_ = h;
    auto& rect = Object().EnsureUIRect();
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    // On a 1000 by 2000 screen, a safe area at (0, 100) sized 1000 by 1800 gives anchors (0, 0.05)
    // and (1, 0.95).
    rect.SetAnchors({safe.x / fw, safe.y / fh}, {(safe.x + safe.width) / fw, (safe.y + safe.height) / fh});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

} // namespace Marrowfen::Stickwright::Core
