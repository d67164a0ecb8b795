#pragma once
// Sizes a sliced sprite after a layout group's rectangle, within limits; the layout pass calls
// its horizontal step, then its vertical step.
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/UIRect.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/UI/ILayoutElement.h"
#include "platform/UI/LayoutGroup.h"

namespace App::CoreUtilityToolkit {

class SpriteRendererLayoutFollower : public Platform::Engine::Component,
                                     public Platform::UI::ILayoutController {
public:
    Platform::Engine::Ref<Platform::Render::SpriteRenderer> spriteRenderer;
    Platform::Engine::Ref<Platform::UI::LayoutGroup> targetLayout;
    Platform::Engine::Vector2 offset;
    float minWidth = 0;
    float minHeight = 0;
    float maxWidth = 0; // 0 or less: no cap
    float maxHeight = 0;

    void Awake() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // A negative minimum counts as 0; a maximum of 0 or less sets no cap, and never cuts below
    // the minimum.
    static float ApplyConstraints(float value, float minimum, float maximum);

private:
    Platform::Engine::UIRect* LayoutRect();

    Platform::Engine::Ref<Platform::Engine::UIRect> layoutRect;
};

} // namespace App::CoreUtilityToolkit
