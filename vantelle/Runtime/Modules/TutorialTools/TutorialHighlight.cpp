/*
 * Turns a target rectangle in screen pixels into the normalized values the cutout material reads,
 * and fades the dim in. Show places the hole and starts the fade, and Update advances it.
 * SetTargetRect leaves the fade alone, so it can be called every frame while one runs.
 */
#include "vantelle/Runtime/Modules/TutorialTools/TutorialHighlight.h"

#include <algorithm>

#include "platform/Core/Errors.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/Time.h"

namespace Marrowfen::Vantelle::TutorialTools {

void TutorialHighlight::Awake() {
    ResolveReferences();
}

void TutorialHighlight::ResolveReferences() {
    if (!overlayImage)
        overlayImage = GetComponentInChildren<CutoutImage>(true);
    if (!overlayImage)
        return;
    // The image draws with the highlight's material; without one the highlight takes the image's.
    if (!cutoutMaterial)
        cutoutMaterial = overlayImage->material;
    else
        overlayImage->material = cutoutMaterial;
}

// Asks the image for its material instead of using cutoutMaterial, so values reach the one that is
// drawn even if the image was given another since.
CutoutMaterial* TutorialHighlight::RenderingMaterial() const {
    return overlayImage ? overlayImage->material.get() : nullptr;
}

void TutorialHighlight::Configure(Platform::Engine::Ref<CutoutImage> image,
                                  std::shared_ptr<CutoutMaterial> material) {
    // Both arguments are checked before any field changes, so a call that throws keeps the earlier
    // pair.
    if (!image)
        throw Platform::ArgumentNullError("image");
    if (!material)
        throw Platform::ArgumentNullError("material");
    overlayImage = image;
    cutoutMaterial = std::move(material);
    overlayImage->material = cutoutMaterial;
}

void TutorialHighlight::Show(const Platform::Engine::Rect& screenRect) {
    // Repeated here to pick up references assigned after Awake.
    ResolveReferences();
    if (!overlayImage || !cutoutMaterial)
        return;
    overlayImage->SetEnabled(true);
    SetTargetRect(screenRect);
    // Stops a fade left from an earlier Show, which would otherwise go on changing the alpha set
    // below.
    fading_ = false;
    if (!animateOnShow) {
        SetAlpha(overlayAlpha);
        return;
    }
    if (fadeInDuration <= 0) {
        SetAlpha(overlayAlpha);
        return;
    }
    elapsed_ = 0;
    SetAlpha(0);
    fading_ = true;
}

void TutorialHighlight::Update() {
    if (!fading_)
        return;
    // With an alpha of 0.7 and a duration of 0.3, 0.15 seconds give 0.7 * 0.5 = 0.35. The clamp
    // holds a long frame at full alpha, and the Update after that ends the fade.
    if (elapsed_ < fadeInDuration) {
        elapsed_ += Platform::Engine::Time::unscaledDeltaTime();
        SetAlpha(overlayAlpha * std::clamp(elapsed_ / fadeInDuration, 0.0f, 1.0f));
        return;
    }
    SetAlpha(overlayAlpha);
    fading_ = false;
}

void TutorialHighlight::SetTargetRect(const Platform::Engine::Rect& screenRect) {
    if (!overlayImage || !cutoutMaterial)
        return;
    const float screenWidth = static_cast<float>(Platform::Engine::Screen::Width());
    const float screenHeight = static_cast<float>(Platform::Engine::Screen::Height());
    // Padding counts on both sides: a target 200 wide with padding 10 gives 220, which is 0.22 on
    // a screen 1000 wide. The centre does not move.
    const float width = screenRect.width + 2 * padding;
    const float height = screenRect.height + 2 * padding;
    const Platform::Engine::Vector2 centre = screenRect.Center();
    if (CutoutMaterial* rendering = RenderingMaterial()) {
        const CutoutMaterial::Properties& ids = CutoutMaterial::CutoutProperties();
        rendering->SetVector(ids.center, {centre.x / screenWidth, centre.y / screenHeight, 0, 0});
        rendering->SetVector(ids.size, {width / screenWidth, height / screenHeight, 0, 0});
        rendering->SetInt(ids.shape, static_cast<int>(cutoutShape));
        rendering->SetFloat(ids.cornerRadius, cornerRadius / screenWidth);
    }
    if (highlightFrame) {
        // The overlay canvas's world units are screen pixels.
        highlightFrame->SetPosition({centre.x, centre.y, 0});
        highlightFrame->SetSizeWithCurrentAnchors(Platform::Engine::UIRect::Axis::Horizontal, width);
        highlightFrame->SetSizeWithCurrentAnchors(Platform::Engine::UIRect::Axis::Vertical, height);
    }
}

void TutorialHighlight::Hide() {
    // Without this, Update would keep raising the alpha of a hidden image.
    fading_ = false;
    if (overlayImage)
        overlayImage->SetEnabled(false);
}

void TutorialHighlight::OnValidate() {
    // SetAlpha uses the image unchecked, so it is tested here. During a fade the next Update
    // replaces this alpha.
    if (Platform::Engine::Application::IsPlaying() && overlayImage)
        SetAlpha(overlayAlpha);
}

void TutorialHighlight::SetAlpha(float alpha) {
    // The same alpha goes into the image's colour and the material's property, so the two stay
    // equal.
    overlayImage->color = overlayColor.WithAlpha(alpha);
    if (CutoutMaterial* rendering = RenderingMaterial())
        rendering->SetFloat(CutoutMaterial::CutoutProperties().alpha, alpha);
}

} // namespace Marrowfen::Vantelle::TutorialTools
