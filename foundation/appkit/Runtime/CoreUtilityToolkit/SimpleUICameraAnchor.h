#pragma once
// Pins a world object to a corner, edge or centre of a camera's view, plus an offset in pixels.
// It follows after every frame's updates and whenever its settings change.
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SimpleUIMask.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Render/Camera.h"

namespace App::CoreUtilityToolkit {

class SimpleUICameraAnchor : public Platform::Engine::Component {
public:
    // The cameras here have no clipping planes of their own; this is the usual near plane.
    static constexpr float NearClipDistance = 0.3f;

    void Start() override;
    void LateUpdate() override;
    // In the editor: take the main camera while playing.
    void Reset();

    SimpleUIMask::Anchor AnchorPoint() const { return _anchorPoint; }
    void SetAnchorPoint(SimpleUIMask::Anchor anchor);
    Platform::Engine::Vector2 AnchorOffsetPixels() const { return _offsetPixels; }
    void SetAnchorOffsetPixels(Platform::Engine::Vector2 offset);
    Platform::Engine::Ref<Platform::Render::Camera> AnchorCamera() const { return _anchorCamera; }
    void SetAnchorCamera(Platform::Engine::Ref<Platform::Render::Camera> camera);

    void ForceUpdateTransform() { UpdateTransform(); }

private:
    void UpdateTransform();

    SimpleUIMask::Anchor _anchorPoint = SimpleUIMask::Anchor::UpperLeft;
    Platform::Engine::Vector2 _offsetPixels{0, 0};
    Platform::Engine::Ref<Platform::Render::Camera> _anchorCamera;
};

} // namespace App::CoreUtilityToolkit
