/*
 * Holds the state behind the debug panel: the solution groups of the current level, which group
 * and variant is chosen, and the set of board slots to highlight. A newly published puzzle
 * triggers loading of its solution file; stepping methods then move through the groups, and
 * highlighting turns the chosen solution into board slots by adding the grid's shift. Playback
 * takes the chosen saved solution or, failing that, one derived by comparing the puzzle's shape
 * with its first template. Level changes clear the old lists before the new puzzle is published,
 * since publishing fills them again.
 */
#include "game/Code/Features/Board/BoardDebugViewModel.h"

#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/StickwrightConfig.h"
#include "game/Code/Features/Board/BoardDataModel.h"
#include "game/Code/Features/Board/BoardLevelFlow.h"
#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Grid/AbstractGridViewModel.h"
#include "game/Code/Geometry/Utils/ShapeStringEncoder.h"
#include "game/Code/Geometry/Utils/ShapeSymmetryDetector.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/Resources.h"
#include "platform/Json/Json.h"

namespace Marrowfen::Stickwright::Features::Board {

using Assets::Scripts::Domain::SolutionGroup;
using Assets::Scripts::Domain::SolutionInfo;
using Assets::Scripts::Domain::SolutionsData;
using Domain::GridPosition;
using Domain::Puzzle;
using Grid::GridSlot;

namespace {

// Carries over the moves alone; the first argument of the state is left empty, so the result
// describes steps and not a full board.
BoardDebugViewModel::GridState ToGridState(const SolutionInfo& info) {
    std::vector<BoardDebugViewModel::Move> moves;
    moves.reserve(info.moves.size());
    for (const auto& m : info.moves)
        moves.push_back({m.x, m.y, m.z, m.isRemove});
    return BoardDebugViewModel::GridState(std::nullopt, std::move(moves));
}

// Callers compare sizes first because they then index the template and the shape with the same
// depth.
bool SameSize(const Domain::Array3D<bool>& a, const Domain::Array3D<bool>& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && a.Depth() == b.Depth();
}

// The pointer leads into the puzzle, so the caller has to hold its shared pointer for as long as
// the template is used.
const Domain::Array3D<bool>* FirstTemplate(const Puzzle& puzzle) {
    return puzzle.Solutions && !puzzle.Solutions->empty() ? &puzzle.Solutions->front() : nullptr;
}

} // namespace

BoardDebugViewModel::BoardDebugViewModel(std::shared_ptr<BoardDataModel> boardDataModel,
                                         std::shared_ptr<BoardViewModel> boardViewModel,
                                         std::shared_ptr<Core::GameDataModel> gameDataModel,
                                         std::shared_ptr<Core::StickwrightConfig> stickwrightConfig)
    : _boardDataModel(std::move(boardDataModel)), _boardViewModel(std::move(boardViewModel)),
      _gameDataModel(std::move(gameDataModel)), _stickwrightConfig(std::move(stickwrightConfig)) {
    // Decided once, at construction: the panel shows only in the editor, with a configuration
    // present and its board debug setting on.
    IsVisible.SetValue(Platform::Engine::Application::IsEditor() && _stickwrightConfig &&
                       _stickwrightConfig->GameEditorSettings.EnableBoardDebug());
    // Players never see the panel, so only a switched-on panel reads and groups solution files.
    if (_boardDataModel && IsVisible.Value())
        _puzzleSubscription =
            _boardDataModel->ShapePuzzle.Subscribe([this](const std::shared_ptr<const Puzzle>& puzzle) {
                // Null marks a cleared puzzle and has nothing to load. While _republishingPuzzle
                // is set, a published puzzle does not reload the file, which keeps the chosen
                // group and variant.
                if (puzzle && !_republishingPuzzle)
                    LoadSolutionsFromResources();
            });
}

BoardDebugViewModel::~BoardDebugViewModel() = default;

// Looked up anew on each call and not cached, so callers get whatever grid the board view model
// holds at that time. The result may be null.
std::shared_ptr<Grid::AbstractGridViewModel> BoardDebugViewModel::GridViewModel() const {
    return _boardViewModel ? _boardViewModel->gridViewModel : nullptr;
}

std::shared_ptr<const Puzzle> BoardDebugViewModel::ShapePuzzle() const {
    return _boardDataModel ? _boardDataModel->ShapePuzzle.Value() : nullptr;
}

// Stores the variant and refreshes its label. The value -1 means no variant is chosen and blanks
// the text; value 1 in a group of 3 shows "var: 2/3". The size comes from the current group, so
// the group index has to be right before this is called with a real variant.
void BoardDebugViewModel::SetIndexInGroup(std::int32_t value) {
    _indexInGroup = value;
    if (value == -1) {
        IndexInGroupText.SetValue("");
        return;
    }
    const SolutionGroup* group = CurrentGroup();
    const std::size_t size = group != nullptr ? group->solutions.size() : 0;
    IndexInGroupText.SetValue("var: " + std::to_string(value + 1) + "/" + std::to_string(size));
}

// Null when no group is chosen (index -1) or the index is past the list. The pointer is valid
// until the groups are cleared or reloaded.
const SolutionGroup* BoardDebugViewModel::CurrentGroup() const {
    if (_currentGroupIndex < 0 || _currentGroupIndex >= static_cast<std::int32_t>(_groups.size()))
        return nullptr;
    return &_groups[static_cast<std::size_t>(_currentGroupIndex)];
}

// --- solutions ------------------------------------------------------------------------------

void BoardDebugViewModel::ClearLists() {
    // The flat solution list and the group map are built from the groups and have matching
    // entries, so the three are emptied together.
    _solutions.clear();
    _groups.clear();
    _solutionToGroupMap.clear();
}

// Replaces the lists with the content of the level's solution file. If the file is missing or
// cannot be parsed, they end up empty, so the groups of another level cannot be shown and playback
// turns to the template.
void BoardDebugViewModel::LoadSolutionsFromResources() {
    // Files are numbered from 1, so CurrentLevel 4 reads puzzles/puzzle-5-sln. Without game data
    // the first file is used.
    const std::int32_t level = _gameDataModel ? _gameDataModel->CurrentLevel + 1 : 1;
    const std::string path = "puzzles/puzzle-" + std::to_string(level) + "-sln";
    const auto text = Platform::Engine::Resources::LoadText(path);
    if (!text) {
        Platform::Log::Info("[BoardDebugViewModel] Solutions file not found: " + path + ".json");
        ClearLists();
        ResetHighlighting();
        return;
    }
    auto data = Platform::Json::Read<SolutionsData>(*text);
    if (!data) {
        Platform::Log::Error("[BoardDebugViewModel] Failed to parse solutions: " + data.Reason());
        ClearLists();
        ResetHighlighting();
        return;
    }
    ClearLists();
    _groups = std::move(data.Value().groups);
    // Flattens the groups in order and records the group of each solution: groups of 2 and 3
    // solutions give the map 0, 0, 1, 1, 1.
    for (std::size_t g = 0; g < _groups.size(); ++g)
        for (const SolutionInfo& info : _groups[g].solutions) {
            _solutions.push_back(ToGridState(info));
            _solutionToGroupMap.push_back(static_cast<std::int32_t>(g));
        }
    // Done after the lists are filled, so the panel starts with no group chosen until a button is
    // pressed.
    ResetHighlighting();
    Platform::Log::Info("[BoardDebugViewModel] Loaded " + std::to_string(_solutions.size()) +
                        " solutions from " + path + ".json");
    LogGroups();
    DetectShapeRotationalSymmetry();
}

// Writes a summary to the log, naming just the groups whose symmetryType differs from "none".
void BoardDebugViewModel::LogGroups() const {
    Platform::Log::Info("[BoardDebugViewModel] Loaded " + std::to_string(_groups.size()) +
                        " solution group(s)");
    std::vector<const SolutionGroup*> symmetric;
    for (const SolutionGroup& group : _groups)
        if (group.symmetryType != "none")
            symmetric.push_back(&group);
    if (symmetric.empty())
        return;
    Platform::Log::Info("[BoardDebugViewModel] Found " + std::to_string(symmetric.size()) +
                        " symmetric group(s)");
    for (const SolutionGroup* group : symmetric)
        Platform::Log::Info("[BoardDebugViewModel] Group with " + std::to_string(group->solutions.size()) +
                            " solutions (" + group->symmetryType + ")");
}

// The outcome goes to the log alone and affects no state. A turn of 120 degrees fits the
// triangular grid, so for a square grid the check is skipped with a message.
void BoardDebugViewModel::DetectShapeRotationalSymmetry() const {
    const auto puzzle = ShapePuzzle();
    if (!puzzle)
        return;
    if (puzzle->ShapeMode == Puzzle::ShapeModeType::TRIANGLE) {
        if (Geometry::ShapeSymmetryDetector::HasRotationalSymmetry(puzzle.get()))
            Platform::Log::Info("[BoardDebugViewModel] ✓ Shape has ROTATIONAL SYMMETRY (120°/240°)");
        else
            Platform::Log::Info("[BoardDebugViewModel] ✗ Shape does NOT have rotational symmetry");
    } else {
        Platform::Log::Info(
            "[BoardDebugViewModel] Rotational symmetry check only supported for triangular grids");
    }
}

// Returns to the state with no group chosen and updates the labels. It does not touch the
// published slots; ClearHighlighting does that.
void BoardDebugViewModel::ResetHighlighting() {
    _isHighlightingActive = false;
    _isShapeBoundsHighlightActive = false;
    _currentGroupIndex = -1;
    UpdateUIState();
}

// Derives the labels and button visibility from the group index and the active flag, so it has to
// follow each change to them. With index 0 of 4 groups the text is "1/4".
void BoardDebugViewModel::UpdateUIState() {
    if (!_isHighlightingActive || _groups.empty()) {
        SolutionText.SetValue("");
        SolutionGroupText.SetValue("");
        ShowSolutionText.SetValue(false);
        ShowPrevButton.SetValue(false);
        return;
    }
    const std::string text = std::to_string(_currentGroupIndex + 1) + "/" + std::to_string(_groups.size());
    SolutionText.SetValue(text);
    Platform::Log::Info("SolutionText.Value = " + text);
    const SolutionGroup* group = CurrentGroup();
    // The group label appears for symmetric groups and is blanked for the rest, so text from the
    // previous group does not linger.
    if (group != nullptr && group->symmetryType != "none")
        SolutionGroupText.SetValue("group_" + std::to_string(_currentGroupIndex + 1) +
                                   " symmetryType:" + group->symmetryType);
    else
        SolutionGroupText.SetValue("");
    ShowSolutionText.SetValue(true);
    ShowPrevButton.SetValue(true);
}

void BoardDebugViewModel::NextSolution() {
    if (_groups.empty()) {
        Platform::Log::Warning("No solutions available");
        return;
    }
    // Dropping the variant makes GetCurrentSolution choose the new group's representative, instead
    // of applying an index that belonged to the group being left.
    SetIndexInGroup(-1);
    if (_isHighlightingActive) {
        // Wraps around at the end: with 3 groups, index 2 is followed by 0.
        _currentGroupIndex = (_currentGroupIndex + 1) % static_cast<std::int32_t>(_groups.size());
        Platform::Log::Info("_currentGroupIndex = " + std::to_string(_currentGroupIndex));
    } else {
        // The first press starts highlighting at the first group and does not step past it.
        _currentGroupIndex = 0;
        _isHighlightingActive = true;
    }
    UpdateUIState();
}

void BoardDebugViewModel::PrevSolution() {
    if (_groups.empty() || !_isHighlightingActive) {
        Platform::Log::Warning("No solutions available or highlighting not active");
        return;
    }
    const auto count = static_cast<std::int32_t>(_groups.size());
    // The count is added before the remainder because % keeps a negative sign in C++: with 3
    // groups, index 0 gives (0 - 1 + 3) % 3 = 2.
    _currentGroupIndex = (_currentGroupIndex - 1 + count) % count;
    UpdateUIState();
}

void BoardDebugViewModel::NextSymmetricVariant() {
    const SolutionGroup* group = CurrentGroup();
    if (group == nullptr || group->solutions.empty())
        return;
    // From -1 the first press selects variant 0. In a group of 2 the sequence is then 0, 1, 0 and
    // so on.
    SetIndexInGroup((_indexInGroup + 1) % static_cast<std::int32_t>(group->solutions.size()));
}

// Returns the chosen variant of the current group or, if none is chosen, the solution with the
// smallest AverageY. On a tie the earlier solution stays, because the comparison is strict. The
// result is empty without a current group or when the group has no solutions.
std::optional<BoardDebugViewModel::GridState> BoardDebugViewModel::GetCurrentSolution() {
    if (_groups.empty())
        return std::nullopt;
    const SolutionGroup* group = CurrentGroup();
    if (group == nullptr)
        return std::nullopt;
    const auto size = static_cast<std::int32_t>(group->solutions.size());
    if (_indexInGroup >= 0 && _indexInGroup < size)
        return ToGridState(group->solutions[static_cast<std::size_t>(_indexInGroup)]);
    // Also covers an index outside this group: it goes back to -1 and the variant label is
    // blanked, so the label agrees with the solution returned.
    SetIndexInGroup(-1);
    const SolutionInfo* best = nullptr;
    for (const SolutionInfo& info : group->solutions)
        if (best == nullptr || info.AverageY() < best->AverageY())
            best = &info;
    if (best == nullptr)
        return std::nullopt;
    return ToGridState(*best);
}

// Publishes the slots of the current solution; which group is chosen is decided beforehand by the
// stepping methods.
void BoardDebugViewModel::HighlightCurrentSolution() {
    if (!HasSolutions()) {
        Platform::Log::Warning("[BoardDebugViewModel] No solutions available to highlight");
        return;
    }
    const auto solution = GetCurrentSolution();
    if (!solution)
        return;
    Platform::Log::Info("[BoardDebugViewModel] Highlighting solution " +
                        std::to_string(_currentGroupIndex + 1) + "/" + std::to_string(_groups.size()) +
                        " with " + std::to_string(solution->Moves.size()) + " moves");
    const auto grid = GridViewModel();
    // Saved moves count from the puzzle's own corner, and the grid may place the figure further
    // in. With a column shift of 2, a move at column 1 highlights board column 3.
    const std::int32_t dx = grid ? grid->ColShift : 0;
    const std::int32_t dy = grid ? grid->RowShift : 0;
    SlotSet slots;
    for (const Move& m : solution->Moves)
        slots.insert({m.X + dx, m.Y + dy, static_cast<GridPosition>(m.Z)});
    // Taken before the set is moved away. Moves that share a slot collapse into one, so it can be
    // lower than the number of moves logged above.
    const std::size_t count = slots.size();
    // Notification is forced because sticks may have been rebuilt or deselected since, and an
    // equal set still has to be applied to the board again.
    HighlightedPositions.SetValueAndForceNotify(std::move(slots));
    // The solution has replaced any bounds highlight, so the next toggle shows the bounds again
    // instead of clearing.
    _isShapeBoundsHighlightActive = false;
    Platform::Log::Info("[BoardDebugViewModel] Highlighted " + std::to_string(count) + " positions");
}

// Publishes an empty set, on which the view deselects the board. The chosen group is kept, so
// NextSolution carries on from it.
void BoardDebugViewModel::ClearHighlighting() {
    HighlightedPositions.SetValueAndForceNotify({});
    _isShapeBoundsHighlightActive = false;
}

void BoardDebugViewModel::ToggleShapeBoundsHighlight() {
    if (_isShapeBoundsHighlightActive)
        ClearHighlighting();
    else
        HighlightShapeBoundsPositions();
}

// Selects each slot of the puzzle's rectangle, including those without a stick, to show the area
// it occupies on the board.
void BoardDebugViewModel::HighlightShapeBoundsPositions() {
    const auto grid = GridViewModel();
    const auto puzzle = ShapePuzzle();
    if (!grid || !puzzle || puzzle->Shape.Count() == 0) {
        Platform::Log::Warning("[BoardDebugViewModel] Cannot highlight shape bounds: missing grid or puzzle");
        return;
    }
    // The declared size is preferred; zero or a negative value falls back to the dimensions of the
    // shape array.
    const std::int32_t width = puzzle->shapeWidth > 0 ? puzzle->shapeWidth : puzzle->Shape.Width();
    const std::int32_t height = puzzle->shapeHeight > 0 ? puzzle->shapeHeight : puzzle->Shape.Height();
    // A square cell has 2 stick positions and a triangular one 3, so a 3 by 2 square puzzle gives
    // 3 * 2 * 2 = 12 slots.
    const std::int32_t depth = puzzle->ShapeMode == Puzzle::ShapeModeType::SQUARE ? 2 : 3;
    SlotSet slots;
    for (std::int32_t c = 0; c < width; ++c)
        for (std::int32_t r = 0; r < height; ++r)
            for (std::int32_t p = 0; p < depth; ++p)
                slots.insert({c + grid->ColShift, r + grid->RowShift, static_cast<GridPosition>(p)});
    const std::size_t count = slots.size();
    HighlightedPositions.SetValueAndForceNotify(std::move(slots));
    _isShapeBoundsHighlightActive = true;
    Platform::Log::Info("[BoardDebugViewModel] Highlighted shape bounds positions: " + std::to_string(count) +
                        " (" + std::to_string(width) + "x" + std::to_string(height) + "x" +
                        std::to_string(depth) + ")");
}

// --- levels ---------------------------------------------------------------------------------

void BoardDebugViewModel::GoToNextLevel() {
    const std::int32_t total = _gameDataModel->TotalPuzzlesNumber();
    // The last level is followed by the first: with 10 puzzles, index 9 becomes 0.
    _gameDataModel->CurrentLevel = (_gameDataModel->CurrentLevel + 1) % total;
    Platform::Log::Info("[BoardDebugViewModel] Switching to next level: " +
                        std::to_string(_gameDataModel->CurrentLevel + 1));
    ReloadCurrentLevel();
}

void BoardDebugViewModel::GoToPrevLevel() {
    const std::int32_t total = _gameDataModel->TotalPuzzlesNumber();
    // Adding the total keeps the value from going negative: with 10 puzzles, index 0 becomes (0 +
    // 10 - 1) % 10 = 9.
    _gameDataModel->CurrentLevel = (_gameDataModel->CurrentLevel + total - 1) % total;
    Platform::Log::Info("[BoardDebugViewModel] Switching to previous level: " +
                        std::to_string(_gameDataModel->CurrentLevel + 1));
    ReloadCurrentLevel();
}

// The order matters. Lists and labels are cleared first, then InitPuzzle publishes the new puzzle,
// which loads its solutions through the subscription, and last the board is built from that
// puzzle. Clearing after InitPuzzle would throw the fresh solutions away.
void BoardDebugViewModel::ReloadCurrentLevel() {
    ClearLists();
    _currentGroupIndex = -1;
    _isHighlightingActive = false;
    UpdateUIState();
    if (_boardDataModel)
        _boardDataModel->InitPuzzle();
    // The board view model is reloaded only if it also implements BoardLevelFlow; otherwise the
    // cast gives null and the board is left as it is.
    if (auto* flow = dynamic_cast<BoardLevelFlow*>(_boardViewModel.get()))
        flow->Load();
}

// --- playback and templates -----------------------------------------------------------------

bool BoardDebugViewModel::TryGetSolutionForPlayback(std::optional<GridState>& solution,
                                                    bool& isTemplateFallback) {
    // Both outputs are reset up front, so a false return leaves no solution from an earlier call
    // with the caller.
    isTemplateFallback = false;
    solution.reset();
    if (HasSolutions()) {
        // Playing without having stepped through the solutions chooses the first group and shows
        // it in the labels, so the panel names what is being played.
        if (!_isHighlightingActive) {
            _isHighlightingActive = true;
            if (_currentGroupIndex < 0)
                _currentGroupIndex = 0;
            UpdateUIState();
        }
        solution = GetCurrentSolution();
        if (solution)
            return true;
    }
    // Reached when there are no saved solutions or the current group yields none.
    solution = BuildTemplateFallbackSolution();
    isTemplateFallback = solution.has_value();
    return isTemplateFallback;
}

// Works out the moves by comparing the starting shape with the first template: a stick in the
// shape alone is a removal, one in the template alone an addition. The moves are in puzzle
// coordinates, like the saved ones.
std::optional<BoardDebugViewModel::GridState> BoardDebugViewModel::BuildTemplateFallbackSolution() const {
    const auto puzzle = ShapePuzzle();
    if (!puzzle || puzzle->Shape.Count() == 0)
        return std::nullopt;
    const Domain::Array3D<bool>* target = FirstTemplate(*puzzle);
    if (target == nullptr)
        return std::nullopt;
    if (!SameSize(*target, puzzle->Shape)) {
        Platform::Log::Warning(
            "[BoardDebugViewModel] Template fallback rejected: template size mismatch with puzzle shape");
        return std::nullopt;
    }
    const Domain::Array3D<bool>& shape = puzzle->Shape;
    const std::int32_t ox = puzzle->SolutionOffsetX;
    const std::int32_t oy = puzzle->SolutionOffsetY;
    std::vector<Move> removals;
    std::vector<Move> additions;
    for (std::int32_t c = 0; c < shape.Width(); ++c)
        for (std::int32_t r = 0; r < shape.Height(); ++r)
            for (std::int32_t p = 0; p < shape.Depth(); ++p) {
                const bool inShape = shape.Get(c, r, p);
                // The template sits shifted by the stored offset, so the offset is subtracted to
                // find its cell. With an offset of 1, shape column 3 is compared with template
                // column 2, while column 0 gives -1 and counts as empty.
                const std::int32_t tc = c - ox;
                const std::int32_t tr = r - oy;
                // The range tests come first so that Get is not reached with a shifted index
                // outside the array. Depth needs no test, as the sizes were found equal.
                const bool inTemplate = tc >= 0 && tc < target->Width() && tr >= 0 && tr < target->Height() &&
                                        target->Get(tc, tr, p);
                if (inShape && !inTemplate)
                    removals.push_back({c, r, p, true});
                else if (inTemplate && !inShape)
                    additions.push_back({c, r, p, false});
            }
    std::vector<Move> moves;
    // Only the kind of change the game mode allows is kept. In MOVE mode removals come before
    // additions, so two moved sticks yield four entries: two lifted, then two placed.
    switch (puzzle->gameMode) {
    case Puzzle::GameMode::REMOVE:
        moves = removals;
        break;
    case Puzzle::GameMode::ADD:
        moves = additions;
        break;
    case Puzzle::GameMode::MOVE:
        moves = removals;
        moves.insert(moves.end(), additions.begin(), additions.end());
        break;
    default:
        break;
    }
    // Having nothing to play is reported as no solution, so the caller does not start an empty
    // preview.
    if (moves.empty()) {
        Platform::Log::Warning("[BoardDebugViewModel] Template fallback produced 0 moves");
        return std::nullopt;
    }
    Platform::Log::Info(
        "[BoardDebugViewModel] Using template fallback solution. offset(dx=" + std::to_string(ox) +
        ",dy=" + std::to_string(oy) + "), remove=" + std::to_string(removals.size()) +
        ", add=" + std::to_string(additions.size()) + ", totalMoves=" + std::to_string(moves.size()));
    return GridState(std::nullopt, std::move(moves));
}

// Rebuilds the board as the first template. The checks come before any change, so a false return
// leaves the board as it was; once removal starts, the method returns true even if some sticks
// were skipped.
bool BoardDebugViewModel::TryApplyTemplate1AsFinalShape() {
    const auto puzzle = ShapePuzzle();
    const auto grid = GridViewModel();
    if (!puzzle || puzzle->Shape.Count() == 0 || !grid) {
        Platform::Log::Warning("[BoardDebugViewModel] Cannot apply final template: puzzle or grid is null");
        return false;
    }
    const Domain::Array3D<bool>* target = FirstTemplate(*puzzle);
    if (target == nullptr) {
        Platform::Log::Warning(
            "[BoardDebugViewModel] Cannot apply final template: puzzle has no template[0]");
        return false;
    }
    if (!SameSize(*target, puzzle->Shape)) {
        Platform::Log::Warning("[BoardDebugViewModel] Cannot apply final template: template size mismatch");
        return false;
    }
    const auto& positions = grid->GetPositions();
    if (positions.Count() == 0) {
        Platform::Log::Warning("[BoardDebugViewModel] Cannot apply final template: grid positions is null");
        return false;
    }
    // The grid is emptied completely before anything is created, so a new stick does not land in a
    // slot still held by an old one.
    for (std::int32_t x = 0; x < positions.Width(); ++x)
        for (std::int32_t y = 0; y < positions.Height(); ++y)
            for (std::int32_t z = 0; z < positions.Depth(); ++z)
                if (auto match = positions.Get(x, y, z))
                    grid->removeFromGrid(match);
    const std::int32_t ox = puzzle->SolutionOffsetX;
    const std::int32_t oy = puzzle->SolutionOffsetY;
    int added = 0;
    int skipped = 0;
    for (std::int32_t c = 0; c < target->Width(); ++c)
        for (std::int32_t r = 0; r < target->Height(); ++r)
            for (std::int32_t p = 0; p < target->Depth(); ++p) {
                if (!target->Get(c, r, p))
                    continue;
                // Goes from template to board by adding both the stored offset and the grid shift:
                // column 1 with an offset of 1 and a shift of 2 lands in column 4.
                const std::int32_t col = c + ox + grid->ColShift;
                const std::int32_t row = r + oy + grid->RowShift;
                const auto position = static_cast<GridPosition>(p);
                // A stick that would fall outside the board is counted and left out, and the total
                // appears in the final log entry.
                if (grid->IsItSafe(col, row, p) && grid->isInsideGrid(col, row, position)) {
                    grid->CreateMatch(col, row, position, puzzle.get());
                    ++added;
                } else {
                    ++skipped;
                }
            }
    // Building the final shape is not a player's move, so the counters go back to zero before the
    // steps view is refreshed from them.
    grid->matchesMoved = 0;
    grid->moves = 0;
    grid->updateStepsView();
    // Raised once the board is complete, so listeners such as the shape count see the finished
    // figure and not a partly filled grid.
    if (_boardViewModel)
        _boardViewModel->OnBoardUpdated.Raise();
    Platform::Log::Info("[BoardDebugViewModel] Applied final template #1 to board. offset(dx=" +
                        std::to_string(ox) + ",dy=" + std::to_string(oy) +
                        "), added=" + std::to_string(added) + ", skipped=" + std::to_string(skipped));
    return true;
}

// Hands over to the shared encoder; the shape mode is passed along because the array alone does
// not say which grid it describes.
std::vector<std::string> BoardDebugViewModel::EncodeShapeStrings(const Domain::Array3D<bool>& shape,
                                                                 Puzzle::ShapeModeType mode) {
    return Geometry::ShapeStringEncoder::EncodeShapeStrings(shape, mode);
}

} // namespace Marrowfen::Stickwright::Features::Board
