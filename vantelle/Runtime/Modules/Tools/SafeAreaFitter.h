#pragma once
// SafeAreaFitter: anchors its rect to the screen's safe area (a rect with zero offsets then covers
// exactly the safe area). Offsets are left to the designer.
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/UIRect.h"

namespace Marrowfen::Vantelle {

class SafeAreaFitter : public Platform::Engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    void Apply();

    Platform::Engine::Rect last_; // the area last applied; all zero at first
    Platform::Engine::Ref<Platform::Engine::UIRect> rt_;
};

} // namespace Marrowfen::Vantelle
