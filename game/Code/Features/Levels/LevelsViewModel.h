#pragma once
// The level list: how many levels the current mode has and which one the player plays next.
// Both are read again each time the list is shown.
#include <memory>

#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/Navigation/INavigationService.h"
#include "game/Code/Core/Navigation/IViewModel.h"
#include "platform/DI/IInjectable.h"
#include "platform/Reactive/ReactiveValue.h"
#include "platform/Reactive/Subscription.h"

namespace Marrowfen::Stickwright::Features::Levels {

class LevelsViewModel : public Core::Navigation::IViewModel, public Platform::DI::IInjectable {
public:
    LevelsViewModel();

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Construct(std::shared_ptr<Core::Navigation::INavigationService> navigationService,
                   std::shared_ptr<Core::GameDataModel> gameDataModel);

    // The number of levels of the current mode.
    Platform::Reactive::ReactiveValue<int> Levels{0};
    // The 1-based number of the player's next level.
    Platform::Reactive::ReactiveValue<int> PlayerLevel{0};

    void OnEsc();
    void Build();

private:
    std::shared_ptr<Core::Navigation::INavigationService> navigationService_;
    std::shared_ptr<Core::GameDataModel> gameDataModel_;
    Platform::Reactive::Subscription isVisible_;
};

} // namespace Marrowfen::Stickwright::Features::Levels
