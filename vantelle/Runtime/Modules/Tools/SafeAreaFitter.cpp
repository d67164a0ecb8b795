#include "vantelle/Runtime/Modules/Tools/SafeAreaFitter.h"

#include "platform/Engine/Screen.h"

namespace Marrowfen::Vantelle {

using Platform::Engine::Screen;

void SafeAreaFitter::Awake() {
    rt_ = Object().GetUIRect();
    Apply();
}

// The platform has no rect-resize notification; the safe area only moves with the screen, so a
// per-frame check that applies nothing while the area stands serves in its place.
void SafeAreaFitter::LateUpdate() {
    Apply();
}

void SafeAreaFitter::Apply() {
    if (rt_.IsMissing())
        rt_ = Object().GetUIRect();
    if (rt_.IsMissing())
        return;
    const Platform::Engine::Rect area = Screen::SafeArea();
    if (area == last_)
        return;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // A screen with no size yet has no proportions to anchor to.
    if (width <= 0 || height <= 0)
        return;
    last_ = area;
    rt_->SetAnchorMin({area.x / width, area.y / height});
    rt_->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
}

} // namespace Marrowfen::Vantelle
