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
    void OnEsc() { OpenPause(); }
    void Dispose() override;

private:
    void Clear();
    void BindBoard(const std::shared_ptr<Grid::AbstractGridViewModel>& board);
    bool HasRecord(std::int32_t number) const;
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
};

} // namespace Marrowfen::Stickwright::Features::Board
