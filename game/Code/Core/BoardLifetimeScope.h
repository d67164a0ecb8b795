#pragma once
// The scope of the scene "Board": the board screen's and overlays' view models, the puzzle
// loader, a fresh board view model per puzzle, the scene's views, and its entry point.
#include "game/Code/Features/Board/BoardDebugView.h"
#include "game/Code/Features/Board/BoardObsoleteView.h"
#include "game/Code/Features/Board/BoardView.h"
#include "game/Code/Features/Brief/BriefView.h"
#include "game/Code/Features/Grid/AbstractGridView.h"
#include "game/Code/Features/Grid/MatchstickControl.h"
#include "game/Code/Features/Grid/TriangleGridSettings.h"
#include "game/Code/Features/Pause/PauseView.h"
#include "game/Code/Features/Solution/SolutionView.h"
#include "game/Code/Features/Victory/VictoryView.h"
#include "platform/DI/ContainerScope.h"
#include "platform/Engine/Ref.h"

#include <memory>

namespace Marrowfen::Stickwright::Core {

class BoardLifetimeScope : public Platform::DI::ContainerScope {
public:
    // Set with the scene.
    Platform::Engine::Ref<Features::Board::BoardObsoleteView> boardObsoleteView;
    Platform::Engine::Ref<Features::Board::BoardView> boardView;
    Platform::Engine::Ref<Features::Pause::PauseView> pauseView;
    Platform::Engine::Ref<Features::Brief::BriefView> briefView;
    Platform::Engine::Ref<Features::Solution::SolutionView> solutionView;
    Platform::Engine::Ref<Features::Victory::VictoryView> victoryView;
    Platform::Engine::Ref<Features::Grid::AbstractGridView> gridView;
    Platform::Engine::Ref<Features::Grid::MatchstickControl> matchstickControl;
    Platform::Engine::Ref<Features::Board::BoardDebugView> boardDebugView;
    // The scene's data asset; registered as it is, nothing injects it.
    std::shared_ptr<Features::Grid::TriangleGridSettings> triangleGridSettings;

protected:
    void Configure(Platform::DI::ScopeBuilder& builder) override;
};

} // namespace Marrowfen::Stickwright::Core
