/*
 * Resizes a sprite so that it covers the camera's view. Fit does all the work: OnEnable forces it,
 * and LateUpdate calls it after each frame's updates, where it stops early unless the screen or
 * the view has changed.
 */
#include "game/Code/Features/Board/FillScreen.h"

#include <algorithm>

#include "platform/Engine/Math.h"
#include "platform/Engine/Screen.h"

namespace Marrowfen::Stickwright::Features::Board {

using Platform::Engine::Mathf::Approximately;

void FillScreen::OnEnable() {
    Fit(true);
}

void FillScreen::LateUpdate() {
    Fit(false);
}

void FillScreen::Fit(bool force) {
    if (!spriteRenderer)
        spriteRenderer = GetComponent<Platform::Render::SpriteRenderer>();
    if (!targetCamera)
        targetCamera = Platform::Render::Camera::Main();
    if (!spriteRenderer || !targetCamera)
        return;
    const int width = Platform::Engine::Screen::Width();
    const int height = Platform::Engine::Screen::Height();
    // A screen without height is not recorded as fitted, so the next frame tries again.
    if (height <= 0)
        return;
    const float size = targetCamera->orthographicSize;
    const float aspect = targetCamera->Aspect();
    if (!force && width == lastScreenWidth_ && height == lastScreenHeight_ &&
        Approximately(size, lastOrthographicSize_) && Approximately(aspect, lastAspect_))
        return;
    // The view covered whole, the picture keeping its own shape: a window of another shape than
    // the picture's crops its edges instead of stretching its pattern.
    const Platform::Engine::Vector2 view{aspect * 2 * size, 2 * size};
    Platform::Engine::Vector2 drawn = view;
    if (spriteRenderer->sprite) {
        const Platform::Engine::Vector2 own = spriteRenderer->sprite->Size();
        if (own.x > 0 && own.y > 0) {
            // The larger of the two ratios covers both sides. With aspect 0.5 and orthographic
            // size 10 the view is 10 by 20; an 8 by 8 sprite has ratios 1.25 and 2.5, is drawn 20
            // by 20 and loses 5 units on the left and right.
            const float cover = std::max(view.x / own.x, view.y / own.y);
            drawn = {own.x * cover, own.y * cover};
        }
    }
    spriteRenderer->drawMode = Platform::Render::SpriteRenderer::DrawMode::Sliced;
    spriteRenderer->size = drawn;
    lastScreenWidth_ = width;
    lastScreenHeight_ = height;
    lastOrthographicSize_ = size;
    lastAspect_ = aspect;
}

} // namespace Marrowfen::Stickwright::Features::Board
