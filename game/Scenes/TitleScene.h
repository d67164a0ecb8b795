#pragma once
// The scene "Title": the title, mode and level-list screens under the Title scope.
#include "platform/Engine/Scene.h"

namespace Marrowfen::Stickwright::Scenes {

class TitleScene {
public:
    static constexpr const char* Name = "Title";
    // Height kept free at the bottom of the screens for the banner.
    static constexpr float BannerReserve = 180;

    static void Build(Platform::Engine::Scene& scene);
    static void Register();
};

} // namespace Marrowfen::Stickwright::Scenes
