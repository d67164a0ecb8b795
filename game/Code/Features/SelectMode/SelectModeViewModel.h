#pragma once
// The mode screen: choosing a mode sets it on the progress model and opens the level list.
#include <memory>

#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/ModeSelectorType.h"
#include "game/Code/Core/Navigation/INavigationService.h"
#include "game/Code/Core/Navigation/IViewModel.h"
#include "platform/DI/IInjectable.h"

namespace Marrowfen::Stickwright::Features::SelectMode {

class SelectModeViewModel : public Core::Navigation::IViewModel, public Platform::DI::IInjectable {
public:
    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Construct(std::shared_ptr<Core::Navigation::INavigationService> navigationService,
                   std::shared_ptr<Core::GameDataModel> gameDataModel);

    void SelectMode(Core::ModeSelectorType mode);
    void OnEsc();

private:
    std::shared_ptr<Core::Navigation::INavigationService> navigationService_;
    std::shared_ptr<Core::GameDataModel> gameDataModel_;
};

} // namespace Marrowfen::Stickwright::Features::SelectMode
