#pragma once
// TutorialHighlight: a dimmed full-screen overlay with a rectangular or circular cutout around
// the target. It feeds the target's rectangle to the overlay image's material every frame, and the
// image (a CutoutImage) draws the dim with the hole. Fades in on unscaled time when shown.
#include <memory>

#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/UIRect.h"
#include "vantelle/Runtime/Modules/TutorialTools/CutoutImage.h"
#include "vantelle/Runtime/Modules/TutorialTools/CutoutMaterial.h"

namespace Marrowfen::Vantelle::TutorialTools {

class TutorialHighlight : public Platform::Engine::Component {
public:
    enum class CutoutShape { Circle = 0, Rectangle = 1 };

    std::shared_ptr<CutoutMaterial> cutoutMaterial;  // the overlay image's when empty
    Platform::Engine::Ref<CutoutImage> overlayImage; // the first cutout image below when empty
    Platform::Engine::Ref<Platform::Engine::UIRect> highlightFrame;
    float overlayAlpha = 0.7f; // 0 to 1
    Platform::Engine::Color overlayColor = Platform::Engine::Color::Black();
    CutoutShape cutoutShape = CutoutShape::Rectangle;
    float padding = 10;
    float cornerRadius = 10; // 0 to 50
    float fadeInDuration = 0.3f;
    bool animateOnShow = true;

    void Awake() override;
    void Update() override;
    // After a designer edit while playing.
    void OnValidate();

    void Show(const Platform::Engine::Rect& screenRect);
    void SetTargetRect(const Platform::Engine::Rect& screenRect);
    void Hide();
    // Draws the overlay with image, and image with material.
    void Configure(Platform::Engine::Ref<CutoutImage> image, std::shared_ptr<CutoutMaterial> material);

private:
    void ResolveReferences();
    CutoutMaterial* RenderingMaterial() const;
    void SetAlpha(float alpha);

    bool fading_ = false;
    float elapsed_ = 0;
};

} // namespace Marrowfen::Vantelle::TutorialTools
