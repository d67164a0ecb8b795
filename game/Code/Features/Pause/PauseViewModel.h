/*
 * Declares the model behind the pause overlay, whose view listens to the inherited IsVisible and
 * forwards clicks here. The types it works with are only forward declared, which suffices for
 * shared pointers and keeps their headers out of this one.
 */
#pragma once
// The pause overlay's state and actions: back to the level list, show the solution, continue,
// and the solution unlocked by a rewarded ad.
#include <memory>

#include "game/Code/Core/Navigation/IViewModel.h"

namespace Marrowfen::Stickwright::Core {
class GameDataModel;
}
namespace Marrowfen::Stickwright::Core::Ads {
class AdsPolicyService;
}
namespace Marrowfen::Stickwright::Core::Navigation {
class INavigationService;
}
namespace Marrowfen::Stickwright::Features::Solution {
class SolutionViewModel;
}

namespace Marrowfen::Stickwright::Features::Pause {

class PauseViewModel : public Core::Navigation::IViewModel {
public:
    static constexpr const char* LevelsScene = "Title";

    // A null argument is accepted and switches off the steps that use it.
    void Construct(std::shared_ptr<Solution::SolutionViewModel> solutionViewModel,
                   std::shared_ptr<Core::Navigation::INavigationService> navigationService,
                   std::shared_ptr<Core::GameDataModel> gameDataModel,
                   std::shared_ptr<Core::Ads::AdsPolicyService> adsPolicyService);

    void OpenLevels();
    // Hides the overlay and shows the solution in its place; the two are not open together.
    void OpenSolution();
    void Close();
    // Called by the view on an ad reward, not by a button, and leaves visibility as it is.
    void UnlockSolution();

private:
    // These pointers stay null until Construct, which is why the actions test them.
    std::shared_ptr<Solution::SolutionViewModel> solutionViewModel;
    std::shared_ptr<Core::Navigation::INavigationService> navigationService;
    std::shared_ptr<Core::GameDataModel> gameDataModel;
    std::shared_ptr<Core::Ads::AdsPolicyService> adsPolicyService;
};

} // namespace Marrowfen::Stickwright::Features::Pause
