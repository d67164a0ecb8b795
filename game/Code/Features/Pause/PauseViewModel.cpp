/*
 * Carries out the pause overlay's actions on the models and services handed to Construct. A step
 * whose dependency is null is skipped, so Close, which needs none, works even before Construct.
 * Screens change by setting IsVisible values, which the views listen to.
 */
#include "game/Code/Features/Pause/PauseViewModel.h"

#include "game/Code/Core/Ads/AdsPolicyService.h"
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/Navigation/INavigationService.h"
#include "game/Code/Features/Solution/SolutionViewModel.h"
#include "platform/Async/UnobservedFailures.h"

namespace Marrowfen::Stickwright::Features::Pause {

void PauseViewModel::Construct(std::shared_ptr<Solution::SolutionViewModel> solutionViewModel_,
                               std::shared_ptr<Core::Navigation::INavigationService> navigationService_,
                               std::shared_ptr<Core::GameDataModel> gameDataModel_,
                               std::shared_ptr<Core::Ads::AdsPolicyService> adsPolicyService_) {
    solutionViewModel = std::move(solutionViewModel_);
    navigationService = std::move(navigationService_);
    gameDataModel = std::move(gameDataModel_);
    adsPolicyService = std::move(adsPolicyService_);
}

void PauseViewModel::OpenLevels() {
    // The transition is asynchronous and not awaited, so this may return before the scene has
    // changed.
    if (navigationService)
        Platform::Async::Forget(navigationService->TransitionToSceneAsync(LevelsScene));
}

void PauseViewModel::OpenSolution() {
    // The ad policy is told before either screen changes. The overlay is hidden even when there is
    // no solution view model to show.
    if (adsPolicyService)
        adsPolicyService->OnSolutionOpened();
    IsVisible.SetValue(false);
    if (solutionViewModel)
        solutionViewModel->IsVisible.SetValue(true);
}

void PauseViewModel::Close() {
    IsVisible.SetValue(false);
}

void PauseViewModel::UnlockSolution() {
    // LevelId is read when the reward arrives, so the unlock goes to the level that is current at
    // that moment.
    if (gameDataModel)
        gameDataModel->Save.Unlock(gameDataModel->LevelId());
}

} // namespace Marrowfen::Stickwright::Features::Pause
