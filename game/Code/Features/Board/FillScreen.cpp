#include "game/Code/Features/Board/FillScreen.h"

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
    if (height <= 0)
        return;
    const float size = targetCamera->orthographicSize;
    const float aspect = targetCamera->Aspect();
    if (!force && width == lastScreenWidth_ && height == lastScreenHeight_ &&
        Approximately(size, lastOrthographicSize_) && Approximately(aspect, lastAspect_))
        return;
    spriteRenderer->drawMode = Platform::Render::SpriteRenderer::DrawMode::Sliced;
    spriteRenderer->size = {aspect * 2 * size, 2 * size};
    lastScreenWidth_ = width;
    lastScreenHeight_ = height;
    lastOrthographicSize_ = size;
    lastAspect_ = aspect;
}

} // namespace Marrowfen::Stickwright::Features::Board
