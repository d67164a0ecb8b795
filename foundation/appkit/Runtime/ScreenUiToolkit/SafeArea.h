#pragma once
// Keeps its UI panel inside the screen's safe area, refreshing when the area or the orientation
// changes.
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/UIRect.h"

namespace ScreenUiToolkit {

class SafeArea : public Platform::Engine::Component {
public:
    void Awake() override;
    void Update() override;
    void Refresh();

private:
    void ApplySafeArea(Platform::Engine::Rect area);

    Platform::Engine::Ref<Platform::Engine::UIRect> _panel;
    Platform::Engine::Rect _lastSafeArea;
    Platform::Engine::ScreenOrientation _lastOrientation = Platform::Engine::ScreenOrientation::AutoRotation;
};

} // namespace ScreenUiToolkit
