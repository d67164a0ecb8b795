#pragma once
// The Title scene's entry point: a cold start opens the title screen, a return from a board the
// level list of the mode last played.
#include <memory>

#include "game/Code/Core/Navigation/INavigationService.h"
#include "game/Code/Features/Levels/LevelsViewModel.h"
#include "game/Code/Features/SelectMode/SelectModeViewModel.h"
#include "game/Code/Features/Title/TitleViewModel.h"
#include "platform/DI/IInjectable.h"
#include "platform/DI/IStartupEntry.h"

namespace Marrowfen::Stickwright::Core {

class LevelsStarter : public Platform::DI::IStartupEntry, public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Construct(std::shared_ptr<Features::Levels::LevelsViewModel> levelsViewModel,
                   std::shared_ptr<Features::SelectMode::SelectModeViewModel> selectModeViewModel,
                   std::shared_ptr<Features::Title::TitleViewModel> titleViewModel,
                   std::shared_ptr<Navigation::INavigationService> navigationService);

    void Start() override;

private:
    std::shared_ptr<Features::Levels::LevelsViewModel> levelsViewModel_;
    std::shared_ptr<Features::SelectMode::SelectModeViewModel> selectModeViewModel_;
    std::shared_ptr<Features::Title::TitleViewModel> titleViewModel_;
    std::shared_ptr<Navigation::INavigationService> navigationService_;
};

} // namespace Marrowfen::Stickwright::Core
