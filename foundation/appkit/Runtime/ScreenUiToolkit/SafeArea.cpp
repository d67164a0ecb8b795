/*
 * Fits a panel to the safe area by turning the area's pixels into anchors. Awake finds the panel
 * and applies the first fit; Update compares the screen with the last seen values and refreshes
 * only on a difference.
 */
#include "foundation/appkit/Runtime/ScreenUiToolkit/SafeArea.h"

#include "platform/Engine/SceneObject.h"

namespace ScreenUiToolkit {

using Platform::Engine::Rect;
using Platform::Engine::Screen;

void SafeArea::Awake() {
    _panel = Platform::Engine::Ref<Platform::Engine::UIRect>(Object().EnsureUIRect());
    Refresh();
}

void SafeArea::Update() {
    if (!(Screen::SafeArea() == _lastSafeArea) || Screen::Orientation() != _lastOrientation)
        Refresh();
}

void SafeArea::Refresh() {
    _lastSafeArea = Screen::SafeArea();
    _lastOrientation = Screen::Orientation();
    ApplySafeArea(_lastSafeArea);
}

void SafeArea::ApplySafeArea(Rect area) {
    auto* panel = _panel.Get();
    float width = static_cast<float>(Screen::Width());
    float height = static_cast<float>(Screen::Height());
    if (panel == nullptr || width <= 0 || height <= 0)
        return;
    // Anchors are fractions of the screen: at height 2000, an area with y 100 and height 1800
    // spans 0.05 to 0.95.
    panel->SetAnchors({area.x / width, area.y / height},
                      {(area.x + area.width) / width, (area.y + area.height) / height});
    // With zero offsets the panel's edges lie exactly on its anchors.
    panel->SetOffsetMin({0, 0});
    panel->SetOffsetMax({0, 0});
}

} // namespace ScreenUiToolkit
