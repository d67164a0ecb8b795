#pragma once
// The scene "Board": one puzzle on the grid with its screen, its overlays and the Board scope.
#include "platform/DI/ContainerScope.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Scene.h"

namespace Marrowfen::Stickwright::Scenes {

class BoardScene {
public:
    static constexpr const char* Name = "Board";
    // Height kept free at the bottom for the banner.
    static constexpr float BannerReserve = 180;
    // The square boards' root sits this far below the screen's middle (before the board's fit).
    static constexpr int GameBoardYShift = 0;
    // The play area: what the top row (buttons, caption, counter) and the hand row leave free.
    static constexpr float PlayAreaTop = 230;
    static constexpr float PlayAreaBottom = BannerReserve + 140;
    // The level caption and the counter sit between the pause and the restart buttons.
    static constexpr float CaptionWidth = 370;

    // The whole scene under the root scope (made from its template when there is none yet).
    static void Build(Platform::Engine::Scene& scene);
    // The scene's contents under a given parent scope, for hosts that bring their own root.
    static void BuildUnder(Platform::Engine::Ref<Platform::DI::ContainerScope> parent);
    // Registers the scene and the board's templates with the engine.
    static void Register();
};

// Registers the scene "Board" and its templates; call once at start-up.
void RegisterBoardScene();

} // namespace Marrowfen::Stickwright::Scenes
