#pragma once
// A page indicator of the level list: its active mark shows on the current page's indicator.
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "vantelle/Runtime/Modules/HorizontalPageSlider/ICustomizableIndicator.h"

namespace Marrowfen::Stickwright::Features::Levels {

class LevelsPageIndicatorView : public Platform::Engine::Component,
                                public Vantelle::HorizontalPageSlider::ICustomizableIndicator {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> activeIndicator;

    void Customize(bool isActive) override;
};

} // namespace Marrowfen::Stickwright::Features::Levels
