#pragma once
#include "platform/Engine/Ref.h"
#include "platform/Engine/UIRect.h"

namespace Marrowfen::Vantelle::Core {

// The five layer roots everything of the framework hangs under. A root the scene left unassigned
// is returned missing; there is no fallback from one root to another.
class IUIRoot {
public:
    virtual ~IUIRoot() = default;
    virtual Platform::Engine::Ref<Platform::Engine::UIRect> ScreensRoot() const = 0;
    virtual Platform::Engine::Ref<Platform::Engine::UIRect> ModalsRoot() const = 0;
    virtual Platform::Engine::Ref<Platform::Engine::UIRect> PopoversRoot() const = 0;
    virtual Platform::Engine::Ref<Platform::Engine::UIRect> OverlayRoot() const = 0;
    virtual Platform::Engine::Ref<Platform::Engine::UIRect> ProjectilesRoot() const = 0;
};

} // namespace Marrowfen::Vantelle::Core
