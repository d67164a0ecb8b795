#pragma once
// Shared by every level page: which levels are open, and starting one.
#include <memory>

#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Features/Levels/LevelsViewModel.h"
#include "platform/DI/IInjectable.h"

namespace Marrowfen::Stickwright::Features::Levels {

class LevelsPageViewModel : public Platform::DI::IInjectable {
public:
    static constexpr const char* BoardSceneName = "Board";

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Construct(std::shared_ptr<LevelsViewModel> levelsViewModel,
                   std::shared_ptr<Core::GameDataModel> gameDataModel);

    // The page index given to the page customized last.
    int PageIndex = 0;

    bool IsLevelOpened(int levelNumber) const;
    int TotalLevels() const;
    int PlayerLevel() const;
    // Loads the scene "Board" at once with the level (1-based).
    void Play(int levelNumber);

private:
    std::shared_ptr<LevelsViewModel> levelsViewModel_;
    std::shared_ptr<Core::GameDataModel> gameDataModel_;
};

} // namespace Marrowfen::Stickwright::Features::Levels
