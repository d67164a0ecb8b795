#pragma once
// The board screen model with its level flow: start, load, restart, win and the next level.
// The boards and the screen's views see it as the BoardViewModel it extends.
#include <memory>

#include "game/Code/Features/Board/BoardViewModel.h"
#include "platform/DI/IDisposable.h"
#include "platform/DI/IInjectable.h"
#include "platform/Engine/Ref.h"
#include "platform/Reactive/SubscriptionBag.h"

namespace Platform::DI {
class ServiceResolver;
}
namespace Marrowfen::Stickwright::Core {
class AchievementsService;
class GameDataModel;
} // namespace Marrowfen::Stickwright::Core
namespace Marrowfen::Stickwright::Core::Ads {
class AdsPolicyService;
}
namespace Marrowfen::Stickwright::Core::Firebase {
class AnalyticsService;
}
namespace Marrowfen::Stickwright::Features::Brief {
class BriefViewModel;
}
namespace Marrowfen::Stickwright::Features::Grid {
class AbstractGridView;
}
namespace Marrowfen::Stickwright::Features::Pause {
class PauseViewModel;
}

namespace Marrowfen::Stickwright::Features::Board {

class BoardLevelFlow : public BoardViewModel,
                       public Platform::DI::IInjectable,
                       public Platform::DI::IDisposable {
public:
    static constexpr const char* ComingSoonMessage = "New levels are coming soon!";
    // The term the brief shows for a level whose file is missing or can't be read.
    static constexpr const char* UnavailableLevelTerm = "levelCantOpen";

    BoardLevelFlow(std::shared_ptr<Victory::VictoryViewModel> victoryViewModel,
                   std::shared_ptr<BoardDataModel> boardDataModel);
    ~BoardLevelFlow() override;

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Construct(std::shared_ptr<Brief::BriefViewModel> briefViewModel,
                   std::shared_ptr<Core::GameDataModel> gameDataModel,
                   std::shared_ptr<Core::Firebase::AnalyticsService> analyticsService,
                   std::shared_ptr<Core::AchievementsService> achievementsService,
                   std::shared_ptr<Core::Ads::AdsPolicyService> adsPolicyService,
                   Platform::Engine::Ref<Grid::AbstractGridView> gridView,
                   std::shared_ptr<Pause::PauseViewModel> pauseViewModel,
                   const std::shared_ptr<Platform::DI::ServiceResolver>& resolver,
                   std::shared_ptr<BoardDataModel> boardDataModel,
                   std::shared_ptr<Victory::VictoryViewModel> victoryViewModel);

    void StartGame();
    void LoadPuzzle();
    void Load() { LoadPuzzle(); }
    void Restart();
    void OnVictoryViewClosed();
    void OpenInfo();
    void OpenPause();
    // The back key: the pause, unless the victory, the solution or a full-screen ad has the
    // screen; each of those is closed by its own tap.
    void OnEsc();
    void Dispose() override;

    // Whether the level on screen could not be opened (its board stays empty).
    bool IsLevelUnavailable() const { return levelUnavailable_; }

private:
    void Clear();
    void CloseOverlays();
    void BindBoard(const std::shared_ptr<Grid::AbstractGridViewModel>& board);
    void BuildBoardOfMode(Platform::DI::ServiceResolver& scope);
    void ShowUnavailable(const std::string& reason);
    void ReturnToShownLevel();

    std::shared_ptr<Brief::BriefViewModel> briefViewModel;
    std::shared_ptr<Core::GameDataModel> gameDataModel;
    std::shared_ptr<Core::Firebase::AnalyticsService> analyticsService;
    std::shared_ptr<Core::AchievementsService> achievementsService;
    std::shared_ptr<Core::Ads::AdsPolicyService> adsPolicyService;
    Platform::Engine::Ref<Grid::AbstractGridView> gridView;
    std::shared_ptr<Pause::PauseViewModel> pauseViewModel;
    // Weak: the scope that resolves the boards also owns this model.
    std::weak_ptr<Platform::DI::ServiceResolver> resolver;
    std::shared_ptr<BoardDataModel> boardDataModel;
    std::shared_ptr<Victory::VictoryViewModel> victoryViewModel;
    Platform::Reactive::SubscriptionBag _disposables;
    bool levelUnavailable_ = false;
};

} // namespace Marrowfen::Stickwright::Features::Board
