/*
 * Runs a level from loading to winning. A load takes down the previous board and the overlays,
 * reads the puzzle of CurrentLevel, builds the grid it calls for, ties it to the view and opens
 * the brief; an exception during the build ends in a state without a board and with a brief of its
 * own. Closing the victory view completes the level, moves CurrentLevel on and loads again, until
 * the puzzle files run out. Construct has to run before StartGame or Restart, because loading
 * relies on both data models being set. CurrentLevel counts from 0, PuzzleNumber and the file
 * numbers from 1.
 */
#include "game/Code/Features/Board/BoardLevelFlow.h"

#include "game/Code/Core/AchievementsService.h"
#include "game/Code/Core/Ads/AdsPolicyService.h"
#include "game/Code/Core/Firebase/AnalyticsService.h"
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Features/Board/BoardDataModel.h"
#include "game/Code/Features/Board/FullScreenAdWatch.h"
#include "game/Code/Features/Brief/BriefViewModel.h"
#include "game/Code/Features/Grid/AbstractGridView.h"
#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/NumbersGridViewModel.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "game/Code/Features/Pause/PauseViewModel.h"
#include "game/Code/Features/Solution/SolutionViewModel.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "game/Code/Utils/Localization.h"
#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"
#include "platform/DI/ServiceResolver.h"

namespace Marrowfen::Stickwright::Features::Board {

using Core::ModeSelectorType;

BoardLevelFlow::BoardLevelFlow(std::shared_ptr<Victory::VictoryViewModel> victoryViewModel_,
                               std::shared_ptr<BoardDataModel> boardDataModel_)
    : BoardViewModel(victoryViewModel_, boardDataModel_) {}

BoardLevelFlow::~BoardLevelFlow() = default;

void BoardLevelFlow::Inject(Platform::DI::ServiceResolver& r) {
    Construct(r.Resolve<Brief::BriefViewModel>(), r.Resolve<Core::GameDataModel>(),
              r.Resolve<Core::Firebase::AnalyticsService>(), r.Resolve<Core::AchievementsService>(),
              r.Resolve<Core::Ads::AdsPolicyService>(), r.Resolve<Grid::AbstractGridView>().get(),
              r.Resolve<Pause::PauseViewModel>(), r.Resolve<Platform::DI::ServiceResolver>(),
              r.Resolve<BoardDataModel>(), r.Resolve<Victory::VictoryViewModel>());
}

void BoardLevelFlow::Construct(std::shared_ptr<Brief::BriefViewModel> briefViewModel_,
                               std::shared_ptr<Core::GameDataModel> gameDataModel_,
                               std::shared_ptr<Core::Firebase::AnalyticsService> analyticsService_,
                               std::shared_ptr<Core::AchievementsService> achievementsService_,
                               std::shared_ptr<Core::Ads::AdsPolicyService> adsPolicyService_,
                               Platform::Engine::Ref<Grid::AbstractGridView> gridView_,
                               std::shared_ptr<Pause::PauseViewModel> pauseViewModel_,
                               const std::shared_ptr<Platform::DI::ServiceResolver>& resolver_,
                               std::shared_ptr<BoardDataModel> boardDataModel_,
                               std::shared_ptr<Victory::VictoryViewModel> victoryViewModel_) {
    briefViewModel = std::move(briefViewModel_);
    gameDataModel = std::move(gameDataModel_);
    analyticsService = std::move(analyticsService_);
    achievementsService = std::move(achievementsService_);
    adsPolicyService = std::move(adsPolicyService_);
    gridView = std::move(gridView_);
    pauseViewModel = std::move(pauseViewModel_);
    // Held weakly, so the board does not keep its own scope alive; users of it lock it first and
    // handle a scope that is gone.
    resolver = resolver_;
    boardDataModel = std::move(boardDataModel_);
    victoryViewModel = std::move(victoryViewModel_);
    // Drops the earlier subscription when Construct runs again. With two handlers, closing the
    // victory view once would complete and advance twice.
    _disposables.Clear();
    if (victoryViewModel)
        victoryViewModel->VictoryViewClosed.Subscribe([this] { OnVictoryViewClosed(); }).AddTo(_disposables);
}

void BoardLevelFlow::StartGame() {
    Platform::Log::Info("StartGame");
    if (analyticsService)
        analyticsService->LogStartGame();
    LoadPuzzle();
}

// PuzzleNumber is left alone here: it keeps naming the last level shown until the next build or
// ShowUnavailable sets it.
void BoardLevelFlow::Clear() {
    IsMovesCountVisible.SetValue(false);
    StackSize.SetValue(0);
    if (gridViewModel) {
        gridViewModel->ClearBoard();
        gridViewModel.reset();
    }
}

// Called before the board is built, so the view already holds the board when its slots are filled,
// and a build that throws leaves gridViewModel set for ShowUnavailable to take down.
void BoardLevelFlow::BindBoard(const std::shared_ptr<Grid::AbstractGridViewModel>& board) {
    gridViewModel = board;
    if (gridView)
        gridView->Initialize(board);
}

// Nothing shown over the board outlives its level.
void BoardLevelFlow::CloseOverlays() {
    if (pauseViewModel)
        pauseViewModel->IsVisible.SetValue(false);
    if (victoryViewModel)
        victoryViewModel->IsVisible.SetValue(false);
    if (auto scope = resolver.lock())
        if (auto solution = scope->TryResolve<Solution::SolutionViewModel>())
            solution->IsVisible.SetValue(false);
}

void BoardLevelFlow::LoadPuzzle() {
    Clear();
    CloseOverlays();
    const auto mode = gameDataModel->Mode;
    // This check and the scope check stay outside the try below: they are errors in the setup
    // rather than in a level file, so they reach the caller instead of showing the unavailable
    // brief.
    if (mode != ModeSelectorType::Shapes && mode != ModeSelectorType::Numbers)
        throw Platform::ArgumentOutOfRangeError("Mode", "Unknown game mode.");
    auto scope = resolver.lock();
    if (!scope)
        throw Platform::InvalidOperationError("The board scope is gone.");
    // Reset before the build, because OpenInfo runs at the end of it and picks its text by this
    // flag.
    levelUnavailable_ = false;
    // A level file that is missing or broken must not end the game: the caption keeps the level's
    // number, the brief says the level can't be opened, and the pause still leads on.
    try {
        BuildBoardOfMode(*scope);
    } catch (const std::exception& failure) {
        ShowUnavailable(failure.what());
        return;
    }
    // Reached only after a successful build, so a level that can't be opened is not tracked as
    // started.
    if (analyticsService)
        analyticsService->TrackLevelStart();
}

void BoardLevelFlow::BuildBoardOfMode(Platform::DI::ServiceResolver& scope) {
    const std::int32_t number = gameDataModel->CurrentLevel + 1;
    // Has to come first: the shape or number puzzle read below is what this call loads for the
    // current level.
    boardDataModel->InitPuzzle();
    if (gameDataModel->Mode == ModeSelectorType::Shapes) {
        std::shared_ptr<const Domain::Puzzle> puzzle = boardDataModel->ShapePuzzle.Value();
        if (!puzzle)
            throw Platform::InvalidOperationError("No puzzle record for level " + std::to_string(number) +
                                                  ".");
        std::shared_ptr<Grid::AbstractGridViewModel> board;
        // Triangle puzzles have a grid of their own; the other shape modes share the square one.
        if (puzzle->ShapeMode == Domain::Puzzle::ShapeModeType::TRIANGLE) {
            board = scope.TryResolve<Grid::NewTriangleGridViewModel>();
            if (!board)
                throw Platform::InvalidOperationError("Failed to resolve NewTriangleGridViewModel");
        } else {
            board = scope.Resolve<Grid::SquareGridViewModel>();
        }
        BindBoard(board);
        board->Build(puzzle);
        PuzzleNumber.SetValue(number);
        MovesMax.SetValue(puzzle->GameModeValue);
        OpenInfo();
        return;
    }
    if (!boardDataModel->NumberPuzzle)
        throw Platform::InvalidOperationError("No number puzzle record for level " + std::to_string(number) +
                                              ".");
    auto board = scope.Resolve<Grid::NumbersGridViewModel>();
    BindBoard(board);
    board->BuildNumbersGrid(*boardDataModel->NumberPuzzle);
    PuzzleNumber.SetValue(number);
    OpenInfo();
}

// The reason goes to the log only; the player gets the localized text through OpenInfo, which is
// why the flag is set before that call.
void BoardLevelFlow::ShowUnavailable(const std::string& reason) {
    const std::int32_t number = gameDataModel->CurrentLevel + 1;
    Platform::Log::Error("[BoardViewModel] Level " + std::to_string(number) + " can't be opened: " + reason);
    // Whatever the failed build left is taken down, and no half-read puzzle stays behind.
    if (gridViewModel) {
        gridViewModel->ClearBoard();
        gridViewModel.reset();
    }
    // The view may have been given the failed board already, so it gets null instead of keeping a
    // board that was taken down.
    if (gridView)
        gridView->Initialize(nullptr);
    boardDataModel->NumberPuzzle.reset();
    boardDataModel->ShapePuzzle.SetValue(nullptr);
    levelUnavailable_ = true;
    StackSize.SetValue(0);
    MovesMax.SetValue(0);
    IsMovesCountVisible.SetValue(false);
    PuzzleNumber.SetValue(number);
    OpenInfo();
}

// After the mode's last level CurrentLevel points past it while that level stays on screen;
// what acts on "this level" then means the level shown.
void BoardLevelFlow::ReturnToShownLevel() {
    // With 30 levels and the last one won, PuzzleNumber is 30, shown is 29 and CurrentLevel is 30;
    // file 31 does not exist, so CurrentLevel goes back to 29. If the file exists, CurrentLevel
    // stays. Before a level has been shown, a PuzzleNumber of 0 gives -1 and nothing changes.
    const std::int32_t shown = PuzzleNumber.Value() - 1;
    if (shown >= 0 && shown != gameDataModel->CurrentLevel &&
        !boardDataModel->HasPuzzleFile(gameDataModel->CurrentLevel + 1))
        gameDataModel->CurrentLevel = shown;
}

void BoardLevelFlow::Restart() {
    ReturnToShownLevel();
    LoadPuzzle();
    if (adsPolicyService)
        adsPolicyService->OnLevelRestarted();
}

void BoardLevelFlow::OnVictoryViewClosed() {
    ReturnToShownLevel();
    const std::int32_t won = gameDataModel->CurrentLevel;
    // Completion is recorded before the achievements are synced, so that the sync can count this
    // level.
    gameDataModel->OnCompleteLevel(won);
    if (achievementsService)
        achievementsService->SyncAchievements();
    // Set from the saved index. With won = 4, level 5 is done, CurrentLevel becomes 5 and the next
    // file is number 6, hence won + 2 below. If that file is absent, the finished board stays on
    // screen and no ad is tried.
    gameDataModel->CurrentLevel = won + 1;
    // Only the end of the mode's files ends the levels; a broken next file is a level that
    // can't be opened.
    if (!boardDataModel->HasPuzzleFile(won + 2)) {
        ShowNonLocalizedMessage(ComingSoonMessage);
        return;
    }
    LoadPuzzle();
    if (adsPolicyService)
        adsPolicyService->TryShowInterstitialAd();
}

void BoardLevelFlow::OpenInfo() {
    if (briefViewModel)
        briefViewModel->Open(levelUnavailable_ ? Utils::Localization::Get(UnavailableLevelTerm)
                                               : GetPuzzleDescription());
}

void BoardLevelFlow::OpenPause() {
    if (pauseViewModel)
        pauseViewModel->IsVisible.SetValue(true);
}

// Opens the pause only when no victory view, solution view or full-screen ad is showing. It never
// closes the pause: a second press just sets the same value again.
void BoardLevelFlow::OnEsc() {
    if (victoryViewModel && victoryViewModel->IsVisible.Value())
        return;
    if (auto scope = resolver.lock())
        if (auto solution = scope->TryResolve<Solution::SolutionViewModel>();
            solution && solution->IsVisible.Value())
            return;
    if (FullScreenAdWatch::IsShowing())
        return;
    OpenPause();
}

// Ends the victory subscription, whose handler captures this and so must not outlive the object.
void BoardLevelFlow::Dispose() {
    _disposables.Dispose();
}

} // namespace Marrowfen::Stickwright::Features::Board
