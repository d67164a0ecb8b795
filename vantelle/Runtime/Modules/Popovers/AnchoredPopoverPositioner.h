#pragma once
// AnchoredPopoverPositioner: places a popover's panel beside an anchor inside bounds, and its
// pointer between the two. Works in the popover root's local space (x right, y up), across
// canvases and cameras. The preferred side wins when the panel fits there, else the other side
// when it fits there, else the roomier side (a tie goes below).
#include <array>

#include "platform/Engine/Transform.h"
#include "platform/Engine/UIRect.h"
#include "platform/Render/Camera.h"
#include "vantelle/Runtime/Modules/Popovers/AnchoredPopoverPositionSettings.h"

namespace Marrowfen::Vantelle::Popovers {

class AnchoredPopoverPositioner {
public:
    // False, with an empty placement, when root, bounds, panel or anchor is missing.
    bool Reposition(Platform::Engine::UIRect* root, Platform::Engine::UIRect* bounds,
                    Platform::Engine::UIRect* panel, Platform::Engine::UIRect* pointer,
                    Platform::Engine::Transform* anchor, const AnchoredPopoverPositionSettings& settings,
                    AnchoredPopoverPlacement& placement, Platform::Render::Camera* anchorCamera = nullptr);

    // The camera that sees a canvas's elements: none for no canvas or an overlay canvas.
    static Platform::Render::Camera* CameraOfCanvasAbove(const Platform::Engine::SceneObject& object);

private:
    void FitPanelWidth(Platform::Engine::UIRect& panel, const Platform::Engine::Rect& bounds, float margin,
                       float preferredWidth);
    Platform::Engine::Vector2 ToRootSpace(Platform::Engine::UIRect& root,
                                          Platform::Render::Camera* rootCamera,
                                          const Platform::Engine::Transform& anchor,
                                          Platform::Render::Camera* anchorCamera,
                                          Platform::Engine::Vector3 world) const;
    static void PlacePointer(Platform::Engine::UIRect& root, Platform::Engine::UIRect& panel,
                             Platform::Engine::UIRect& pointer, Platform::Engine::Vector2 anchorCenter,
                             bool below);

    std::array<Platform::Engine::Vector3, 4> anchorCorners_;
    std::array<Platform::Engine::Vector3, 4> boundsCorners_;
};

} // namespace Marrowfen::Vantelle::Popovers
