#pragma once
// TutorialHighlight: a dimmed full-screen overlay with a rectangular or circular cutout around
// the target, drawn by the cutout shader from the properties it is fed every frame. Fades in on
// unscaled time when shown.
#include <memory>

#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/UIRect.h"
#include "platform/UI/Image.h"
#include "vantelle/Runtime/Modules/TutorialTools/CutoutMaterial.h"

namespace Marrowfen::Vantelle::TutorialTools {

class TutorialHighlight : public Platform::Engine::Component {
public:
    enum class CutoutShape { Circle = 0, Rectangle = 1 };

    std::shared_ptr<CutoutMaterial> cutoutMaterial;
    Platform::Engine::Ref<Platform::UI::Image> overlayImage; // the first image below when empty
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
    void Configure(Platform::Engine::Ref<Platform::UI::Image> image,
                   std::shared_ptr<CutoutMaterial> material);

private:
    void ResolveReferences();
    void SetAlpha(float alpha);

    bool fading_ = false;
    float elapsed_ = 0;
};

} // namespace Marrowfen::Vantelle::TutorialTools
