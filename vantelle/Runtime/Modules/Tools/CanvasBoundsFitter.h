#pragma once
// CanvasBoundsFitter: keeps its rect stretched exactly over the root canvas, whatever the parent
// between them, so a full-screen backdrop stays full screen inside a padded or offset layout.
#include <array>

#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/UIRect.h"
#include "platform/UI/Canvas.h"

namespace Marrowfen::Vantelle {

class CanvasBoundsFitter : public Platform::Engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    void Refresh();

private:
    std::array<Platform::Engine::Vector3, 4> boundsCorners_{};
    Platform::Engine::Ref<Platform::Engine::UIRect> rectTransform_;
    Platform::Engine::Ref<Platform::UI::Canvas> rootCanvas_;
    bool isApplying_ = false;
    // The platform reports no parent changes, so the fitter notices them itself.
    Platform::Engine::Ref<Platform::Engine::SceneObject> lastParent_;
};

} // namespace Marrowfen::Vantelle
