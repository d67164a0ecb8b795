#pragma once
#include "platform/Engine/Component.h"
#include "vantelle/Runtime/Core/IUIRoot.h"

namespace Marrowfen::Vantelle::Core {

// Holds the five layer roots that the host's scene assigns. The draw order of the layers is the
// order of those objects in the hierarchy.
class UIRootBehaviour : public Platform::Engine::Component, public IUIRoot {
public:
    Platform::Engine::Ref<Platform::Engine::UIRect> screensRoot;
    Platform::Engine::Ref<Platform::Engine::UIRect> modalsRoot;
    Platform::Engine::Ref<Platform::Engine::UIRect> popoversRoot;
    Platform::Engine::Ref<Platform::Engine::UIRect> overlayRoot;
    Platform::Engine::Ref<Platform::Engine::UIRect> projectilesRoot;

    Platform::Engine::Ref<Platform::Engine::UIRect> ScreensRoot() const override { return screensRoot; }
    Platform::Engine::Ref<Platform::Engine::UIRect> ModalsRoot() const override { return modalsRoot; }
    Platform::Engine::Ref<Platform::Engine::UIRect> PopoversRoot() const override { return popoversRoot; }
    Platform::Engine::Ref<Platform::Engine::UIRect> OverlayRoot() const override { return overlayRoot; }
    Platform::Engine::Ref<Platform::Engine::UIRect> ProjectilesRoot() const override {
        return projectilesRoot;
    }
};

} // namespace Marrowfen::Vantelle::Core
