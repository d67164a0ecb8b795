/*
 * Keeps the level count and the player's next level in step with the progress model by rereading
 * both when the list becomes visible. The constructor ties Build to IsVisible, so Construct has to
 * supply the models before the list is first shown.
 */
#include "game/Code/Features/Levels/LevelsViewModel.h"

#include <string>

#include "game/Code/Features/SelectMode/SelectModeViewModel.h"
#include "platform/Core/Log.h"
#include "platform/DI/ServiceResolver.h"

namespace Marrowfen::Stickwright::Features::Levels {

LevelsViewModel::LevelsViewModel() {
    isVisible_ = IsVisible.Subscribe([this](const bool& visible) {
        // Hiding skips Build, so the values of the last showing stay in place.
        if (visible)
            Build();
    });
}

void LevelsViewModel::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.Resolve<Core::Navigation::INavigationService>(),
              resolver.Resolve<Core::GameDataModel>());
}

void LevelsViewModel::Construct(std::shared_ptr<Core::Navigation::INavigationService> navigationService,
                                std::shared_ptr<Core::GameDataModel> gameDataModel) {
    navigationService_ = std::move(navigationService);
    gameDataModel_ = std::move(gameDataModel);
}

void LevelsViewModel::OnEsc() {
    navigationService_->TransitionToView<SelectMode::SelectModeViewModel>(*this);
}

void LevelsViewModel::Build() {
    const int saved = gameDataModel_->PlayerLevel();
    Platform::Log::Info(" LevelsViewModel Build" + std::to_string(saved));
    // PlayerLevel goes first because the view's handler for Levels reads it to choose a page. A
    // saved 4 is published as 5.
    PlayerLevel.SetValue(saved + 1);
    Levels.SetValue(gameDataModel_->TotalPuzzlesNumber());
}

} // namespace Marrowfen::Stickwright::Features::Levels
