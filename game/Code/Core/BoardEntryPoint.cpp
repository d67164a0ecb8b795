/*
 * Connects the container to the board: Inject resolves three shared services and hands them to
 * Construct, and Start then uses them, so injection has to come first. Start may move the model to
 * another puzzle before it lets the board flow begin.
 */
#include "game/Code/Core/BoardEntryPoint.h"

#include <algorithm>

#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/StickwrightConfig.h"
#include "game/Code/Features/Board/BoardLevelFlow.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/Application.h"

namespace Marrowfen::Stickwright::Core {

void BoardEntryPoint::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.Resolve<Features::Board::BoardLevelFlow>(), resolver.Resolve<GameDataModel>(),
              resolver.Resolve<StickwrightConfig>());
}

void BoardEntryPoint::Construct(std::shared_ptr<Features::Board::BoardLevelFlow> boardViewModel,
                                std::shared_ptr<GameDataModel> gameDataModel,
                                std::shared_ptr<StickwrightConfig> config) {
    boardViewModel_ = std::move(boardViewModel);
    gameDataModel_ = std::move(gameDataModel);
    config_ = std::move(config);
}

void BoardEntryPoint::Start() {
    // A null config just skips the override; the model and the board flow are used unchecked and
    // must be there.
    if (Platform::Engine::Application::IsEditor() && config_ &&
        config_->GameEditorSettings.OverrideBoardStartLevelInEditor()) {
        // The setting counts from 1 and is held within the current mode's puzzles, while
        // CurrentLevel counts from 0: in Shapes, 0 becomes 1 and gives index 0, and 500 becomes
        // 160 and gives index 159.
        const std::int32_t number = std::min(std::max(config_->GameEditorSettings.BoardStartLevelNumber(), 1),
                                             gameDataModel_->TotalPuzzlesNumber());
        gameDataModel_->CurrentLevel = number - 1;
    }
    boardViewModel_->StartGame();
}

} // namespace Marrowfen::Stickwright::Core
