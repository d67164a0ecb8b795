#include "vantelle/Runtime/Modules/TutorialTools/TutorialHighlight.h"

#include <algorithm>

#include "platform/Core/Errors.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/Time.h"

namespace Marrowfen::Vantelle::TutorialTools {

namespace {

struct PropertyIds {
    int center = CutoutMaterial::PropertyToId("_CutoutCenter");
    int size = CutoutMaterial::PropertyToId("_CutoutSize");
    int shape = CutoutMaterial::PropertyToId("_CutoutShape");
    int cornerRadius = CutoutMaterial::PropertyToId("_CornerRadius");
    int alpha = CutoutMaterial::PropertyToId("_Alpha");
};

const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

} // namespace

void TutorialHighlight::Awake() {
    ResolveReferences();
}

void TutorialHighlight::ResolveReferences() {
    if (!overlayImage)
        overlayImage = GetComponentInChildren<Platform::UI::Image>(true);
}

void TutorialHighlight::Configure(Platform::Engine::Ref<Platform::UI::Image> image,
                                  std::shared_ptr<CutoutMaterial> material) {
    if (!image)
        throw Platform::ArgumentNullError("image");
    if (!material)
        throw Platform::ArgumentNullError("material");
    overlayImage = image;
    cutoutMaterial = std::move(material);
}

void TutorialHighlight::Show(const Platform::Engine::Rect& screenRect) {
    ResolveReferences();
    if (!overlayImage || !cutoutMaterial)
        return;
    overlayImage->SetEnabled(true);
    SetTargetRect(screenRect);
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
    const float width = screenRect.width + 2 * padding;
    const float height = screenRect.height + 2 * padding;
    const Platform::Engine::Vector2 centre = screenRect.Center();
    const PropertyIds& ids = Ids();
    cutoutMaterial->SetVector(ids.center, {centre.x / screenWidth, centre.y / screenHeight, 0, 0});
    cutoutMaterial->SetVector(ids.size, {width / screenWidth, height / screenHeight, 0, 0});
    cutoutMaterial->SetInt(ids.shape, static_cast<int>(cutoutShape));
    cutoutMaterial->SetFloat(ids.cornerRadius, cornerRadius / screenWidth);
    if (highlightFrame) {
        // The overlay canvas's world units are screen pixels.
        highlightFrame->SetPosition({centre.x, centre.y, 0});
        highlightFrame->SetSizeWithCurrentAnchors(Platform::Engine::UIRect::Axis::Horizontal, width);
        highlightFrame->SetSizeWithCurrentAnchors(Platform::Engine::UIRect::Axis::Vertical, height);
    }
}

void TutorialHighlight::Hide() {
    fading_ = false;
    if (overlayImage)
        overlayImage->SetEnabled(false);
}

void TutorialHighlight::OnValidate() {
    if (Platform::Engine::Application::IsPlaying() && overlayImage)
        SetAlpha(overlayAlpha);
}

void TutorialHighlight::SetAlpha(float alpha) {
    overlayImage->color = overlayColor.WithAlpha(alpha);
    if (cutoutMaterial)
        cutoutMaterial->SetFloat(Ids().alpha, alpha);
}

} // namespace Marrowfen::Vantelle::TutorialTools
