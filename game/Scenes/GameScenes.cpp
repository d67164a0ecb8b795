#include "game/Scenes/GameScenes.h"

#include "foundation/ads/AdsNodeTemplate.h"
#include "game/Code/Core/Ads/StickwrightAdsEnvironment.h"
#include "game/Code/Features/Board/FullScreenAdWatch.h"
#include "game/Scenes/GameLifetimeScopeTemplate.h"
#include "game/Scenes/TitleScene.h"

#if __has_include("game/Scenes/BoardScene.h")
#include "game/Scenes/BoardScene.h"
#define STICKWRIGHT_HAS_BOARD_SCENE 1
#endif

namespace Marrowfen::Stickwright {

void RegisterGameScenes() {
    Scenes::GameLifetimeScopeTemplate::Register();
    ::Ads::AdsNodeTemplate::Register([](Platform::Engine::SceneObject& node) {
        node.AddComponent<Core::Ads::StickwrightAdsEnvironment>();
        // The adapter reports the ads it puts on screen to a component of its own object.
        node.AddComponent<Features::Board::FullScreenAdWatch>();
    });
    Scenes::TitleScene::Register();
#ifdef STICKWRIGHT_HAS_BOARD_SCENE
    Scenes::RegisterBoardScene();
#endif
}

} // namespace Marrowfen::Stickwright
