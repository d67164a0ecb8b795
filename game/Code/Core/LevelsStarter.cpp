/*
 * Decides which of three screens is visible when the scene starts. Inject resolves the view models
 * and the navigation service and passes them to Construct. Start then reads one flag and writes
 * all three IsVisible values, so the pointers must be set before it runs.
 */
#include "game/Code/Core/LevelsStarter.h"

#include "platform/Core/Log.h"
#include "platform/DI/ServiceResolver.h"

namespace Marrowfen::Stickwright::Core {

void LevelsStarter::Inject(Platform::DI::ServiceResolver& resolver) {
    Construct(resolver.Resolve<Features::Levels::LevelsViewModel>(),
              resolver.Resolve<Features::SelectMode::SelectModeViewModel>(),
              resolver.Resolve<Features::Title::TitleViewModel>(),
              resolver.Resolve<Navigation::INavigationService>());
}

void LevelsStarter::Construct(std::shared_ptr<Features::Levels::LevelsViewModel> levelsViewModel,
                              std::shared_ptr<Features::SelectMode::SelectModeViewModel> selectModeViewModel,
                              std::shared_ptr<Features::Title::TitleViewModel> titleViewModel,
                              std::shared_ptr<Navigation::INavigationService> navigationService) {
    levelsViewModel_ = std::move(levelsViewModel);
    selectModeViewModel_ = std::move(selectModeViewModel);
    titleViewModel_ = std::move(titleViewModel);
    navigationService_ = std::move(navigationService);
}

void LevelsStarter::Start() {
    const bool fromBoard = navigationService_->IsFromBoard();
    Platform::Log::Info(std::string("navigationService.IsFromBoard = ") + (fromBoard ? "True" : "False"));
    // The hidden screens are written too, so exactly one shows whatever the values were before:
    // true gives the level list alone, false the title alone.
    levelsViewModel_->IsVisible.SetValue(fromBoard);
    selectModeViewModel_->IsVisible.SetValue(false);
    titleViewModel_->IsVisible.SetValue(!fromBoard);
}

} // namespace Marrowfen::Stickwright::Core
