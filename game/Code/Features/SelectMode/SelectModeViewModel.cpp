/*
 * Stores the chosen mode in the shared progress model and leads on to the level list or back to
 * the title. Both actions use the navigation service unchecked, so Construct has to run first.
 */
#include "game/Code/Features/SelectMode/SelectModeViewModel.h"

#include "game/Code/Features/Levels/LevelsViewModel.h"
#include "game/Code/Features/Title/TitleViewModel.h"
#include "platform/DI/ServiceResolver.h"

namespace Marrowfen::Stickwright::Features::SelectMode {

void SelectModeViewModel::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.Resolve<Core::Navigation::INavigationService>(),
              resolver.Resolve<Core::GameDataModel>());
}

void SelectModeViewModel::Construct(std::shared_ptr<Core::Navigation::INavigationService> navigationService,
                                    std::shared_ptr<Core::GameDataModel> gameDataModel) {
    navigationService_ = std::move(navigationService);
    gameDataModel_ = std::move(gameDataModel);
}

void SelectModeViewModel::SelectMode(Core::ModeSelectorType mode) {
    // The mode is set before the transition because the level list reads its level count when
    // shown, and that count depends on the mode.
    gameDataModel_->Mode = mode;
    navigationService_->TransitionToView<Levels::LevelsViewModel>(*this);
}

void SelectModeViewModel::OnEsc() {
    navigationService_->TransitionToView<Title::TitleViewModel>(*this);
}

} // namespace Marrowfen::Stickwright::Features::SelectMode
