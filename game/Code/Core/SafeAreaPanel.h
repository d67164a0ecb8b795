#pragma once
// Keeps a full-screen UI rect inside the screen's safe area (notches, rounded corners), so the
// screens' controls stay reachable while the background still fills the screen.
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"

namespace Marrowfen::Stickwright::Core {

class SafeAreaPanel : public Platform::Engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    void Apply();

    Platform::Engine::Rect applied_{-1, -1, -1, -1};
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

} // namespace Marrowfen::Stickwright::Core
