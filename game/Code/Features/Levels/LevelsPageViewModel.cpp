/*
 * Answers the level pages' questions straight from the level list's reactive values, with no copy
 * kept here, and starts a level through the shared progress model. Construct has to run first,
 * since the other methods use the two models without a null check.
 */
#include "game/Code/Features/Levels/LevelsPageViewModel.h"

#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/SceneManager.h"

namespace Marrowfen::Stickwright::Features::Levels {

void LevelsPageViewModel::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.Resolve<LevelsViewModel>(), resolver.Resolve<Core::GameDataModel>());
}

void LevelsPageViewModel::Construct(std::shared_ptr<LevelsViewModel> levelsViewModel,
                                    std::shared_ptr<Core::GameDataModel> gameDataModel) {
    levelsViewModel_ = std::move(levelsViewModel);
    gameDataModel_ = std::move(gameDataModel);
}

bool LevelsPageViewModel::IsLevelOpened(int levelNumber) const {
    // With PlayerLevel at 5, levels 1 to 5 are open and 6 is not.
    return levelsViewModel_->PlayerLevel.Value() >= levelNumber;
}

int LevelsPageViewModel::TotalLevels() const {
    return levelsViewModel_->Levels.Value();
}

int LevelsPageViewModel::PlayerLevel() const {
    return levelsViewModel_->PlayerLevel.Value();
}

void LevelsPageViewModel::Play(int levelNumber) {
    // CurrentLevel counts from 0, so level 1 is stored as 0. It is written before the load is
    // requested.
    gameDataModel_->CurrentLevel = levelNumber - 1;
    Platform::Engine::SceneManager::LoadScene(BoardSceneName);
}

} // namespace Marrowfen::Stickwright::Features::Levels
