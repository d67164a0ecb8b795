#pragma once
// The puzzle authors' debug panel on the board screen: the precomputed solutions of the current
// shape puzzle, stepped group by group and variant by variant while the board highlights the
// slots each one touches; the puzzle's first template as a playback fallback, as the board's final
// figure, and rewritten from the board into the puzzle's source file; the puzzle's bounds; and
// level switching. Shown only in the editor with the configuration's board debug switch.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/Code/Domain/Array3D.h"
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Features/Grid/GridSlot.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "game/Code/Geometry/Utils/SolutionRecords.h"
#include "platform/Reactive/ReactiveValue.h"
#include "platform/Reactive/Subscription.h"

namespace Marrowfen::Stickwright::Core {
class GameDataModel;
class StickwrightConfig;
} // namespace Marrowfen::Stickwright::Core
namespace Marrowfen::Stickwright::Features::Grid {
class AbstractGridViewModel;
}

namespace Marrowfen::Stickwright::Features::Board {

class BoardDataModel;
class BoardViewModel;

class BoardDebugViewModel {
public:
    using GridState = Geometry::SolutionFinder::GridState;
    using Move = Geometry::SolutionFinder::Move;
    using SlotSet = std::set<Grid::GridSlot>;

    BoardDebugViewModel(std::shared_ptr<BoardDataModel> boardDataModel,
                        std::shared_ptr<BoardViewModel> boardViewModel,
                        std::shared_ptr<Core::GameDataModel> gameDataModel,
                        std::shared_ptr<Core::StickwrightConfig> stickwrightConfig);
    ~BoardDebugViewModel();
    BoardDebugViewModel(const BoardDebugViewModel&) = delete;
    BoardDebugViewModel& operator=(const BoardDebugViewModel&) = delete;

    const std::vector<GridState>& Solutions() const { return _solutions; }
    std::int32_t SolutionsCount() const { return static_cast<std::int32_t>(_solutions.size()); }
    bool HasSolutions() const { return !_solutions.empty(); }
    const std::vector<Assets::Scripts::Domain::SolutionGroup>& Groups() const { return _groups; }
    std::int32_t CurrentGroupIndex() const { return _currentGroupIndex; }
    bool IsHighlightingActive() const { return _isHighlightingActive; }
    bool IsShapeBoundsHighlightActive() const { return _isShapeBoundsHighlightActive; }
    std::int32_t IndexInGroup() const { return _indexInGroup; }
    void SetIndexInGroup(std::int32_t value);
    std::shared_ptr<Grid::AbstractGridViewModel> GridViewModel() const;

    Platform::Reactive::ReactiveValue<std::string> SolutionText;
    Platform::Reactive::ReactiveValue<std::string> SolutionGroupText;
    Platform::Reactive::ReactiveValue<std::string> IndexInGroupText;
    Platform::Reactive::ReactiveValue<bool> IsVisible{false};
    Platform::Reactive::ReactiveValue<bool> ShowSolutionText{false};
    Platform::Reactive::ReactiveValue<bool> ShowPrevButton{false};
    Platform::Reactive::ReactiveValue<SlotSet> HighlightedPositions;

    // --- solutions --------------------------------------------------------------------------
    void LoadSolutionsFromResources();
    void NextSolution();
    void PrevSolution();
    void NextSymmetricVariant();
    std::optional<GridState> GetCurrentSolution();
    void HighlightCurrentSolution();
    void ClearHighlighting();
    void ToggleShapeBoundsHighlight();
    void HighlightShapeBoundsPositions();

    // --- levels -----------------------------------------------------------------------------
    void GoToNextLevel();
    void GoToPrevLevel();
    void ReloadCurrentLevel();

    // --- playback and templates -------------------------------------------------------------
    bool TryGetSolutionForPlayback(std::optional<GridState>& solution, bool& isTemplateFallback);
    std::optional<GridState> BuildTemplateFallbackSolution() const;
    bool TryApplyTemplate1AsFinalShape();

    // Turns the board's sticks into the puzzle's first template, in its source file and in the
    // loaded puzzle. details tells what was done, or why nothing was.
    bool TryRewriteTemplateSolutionFromCurrentBoard(std::string& details);
    static std::vector<std::string> EncodeShapeStrings(const Domain::Array3D<bool>& shape,
                                                       Domain::Puzzle::ShapeModeType mode);
    // The source file of a 1-based shape level.
    static std::filesystem::path PuzzleSourcePath(std::int32_t levelNumber);

private:
    std::shared_ptr<const Domain::Puzzle> ShapePuzzle() const;
    void ResetHighlighting();
    void UpdateUIState();
    void LogGroups() const;
    void DetectShapeRotationalSymmetry() const;
    void ClearLists();
    const Assets::Scripts::Domain::SolutionGroup* CurrentGroup() const;

    std::shared_ptr<BoardDataModel> _boardDataModel;
    std::shared_ptr<BoardViewModel> _boardViewModel;
    std::shared_ptr<Core::GameDataModel> _gameDataModel;
    std::shared_ptr<Core::StickwrightConfig> _stickwrightConfig;
    std::vector<GridState> _solutions;
    std::vector<Assets::Scripts::Domain::SolutionGroup> _groups;
    std::vector<std::int32_t> _solutionToGroupMap;
    std::int32_t _currentGroupIndex = -1;
    bool _isHighlightingActive = false;
    bool _isShapeBoundsHighlightActive = false;
    std::int32_t _indexInGroup = -1;
    // Set while the rewrite hands the updated puzzle on: its solutions file is the same.
    bool _republishingPuzzle = false;
    Platform::Reactive::Subscription _puzzleSubscription;
};

} // namespace Marrowfen::Stickwright::Features::Board
