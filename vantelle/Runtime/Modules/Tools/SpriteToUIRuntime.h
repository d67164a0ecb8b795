#pragma once
// SpriteToUIRuntime: rebuilds a hierarchy of sprite renderers as UI images under a canvas, so
// world art can be shown in a window. The images are siblings under one container, ordered back
// to front by depth.
#include "platform/Engine/Ref.h"
#include "platform/Engine/Transform.h"
#include "platform/Engine/UIRect.h"
#include "platform/Render/Camera.h"

namespace Marrowfen::Vantelle {

class SpriteToUIRuntime {
public:
    // The container's rect, or none (creating nothing) when root or parent is missing, parent is
    // under no canvas, or root holds no sprite renderer. cam may be none: the canvas's camera
    // then projects screen-space canvases.
    static Platform::Engine::Ref<Platform::Engine::UIRect>
    ConvertToUIUnder(Platform::Engine::Ref<Platform::Engine::Transform> root,
                     Platform::Engine::Ref<Platform::Engine::UIRect> parent,
                     Platform::Engine::Ref<Platform::Render::Camera> cam, bool disableOriginalSR,
                     bool raycastTarget);
};

} // namespace Marrowfen::Vantelle
