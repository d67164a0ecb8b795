/*
 * Keeps a stick board's state in step and applies the move rule to it. Build prepares sizes, lets
 * the concrete board lay itself out, then deals the hand. Clicks run from OnClick through a
 * coordinate change and the OnBoardClick filter to the board's own click handlers. SetMatch writes
 * positions, used for lookups, and Matches, which the view draws from, so the two agree; sticks in
 * hand lie in matchStack. Each push or pop republishes the counters to the board model, which is
 * held weakly and may be gone. checkWinState compares the result with the puzzle, and snapshots
 * rebuild a board from occupied slots.
 */
#include "game/Code/Features/Grid/AbstractGridViewModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Grid/GridViewModelDataProvider.h"
#include "game/Code/Features/Grid/IBoardSceneRoot.h"
#include "game/Code/Features/Grid/MatchSize.h"
#include "game/Code/Features/Grid/MatchstickControl.h"
#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Geometry/Triangle/HexagonShapeCalculator.h"
#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Input.h"
#include "platform/Render/Camera.h"

namespace Marrowfen::Stickwright::Features::Grid {

using Domain::Puzzle;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// Text longer than the buffer is cut by snprintf and still terminated, so huge coordinates lose
// their tail and cannot overrun it.
std::string VectorText(Vector3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

} // namespace

AbstractGridViewModel::AbstractGridViewModel() = default;
AbstractGridViewModel::~AbstractGridViewModel() = default;

// --- building -------------------------------------------------------------------------------

void AbstractGridViewModel::Build(std::shared_ptr<const Puzzle> puzzle) {
    if (!puzzle)
        throw Platform::ArgumentNullError("puzzle");
    // Sets MatchLength and the prefab names before BuildBoard, so the board's layout code can
    // already read them.
    PreBuild(*puzzle);
    // Build never stores the puzzle itself. BuildBoard has to put it in _puzzle, because
    // AfterBuild reads the mode and its value from there.
    BuildBoard(puzzle);
    // Only the lattice board takes its root from the scene here; without a scene root _gameBoard
    // keeps its earlier value.
    if (dynamic_cast<NewTriangleGridViewModel*>(this) != nullptr) {
        if (auto* root = IBoardSceneRoot::Instance())
            _gameBoard = root->TriangleGridRoot();
    }
    AfterBuild();
}

void AbstractGridViewModel::PreBuild(const Puzzle& puzzle) {
    MatchLength = MatchSize::GetByPuzzle(puzzle);
    Platform::Log::Info("NEW LENGTH: " + std::to_string(MatchLength));
    PlaceHorizontalPrefabName = "PlaceSquareHorizontal_122";
    MatchHorizontalPrefabName = "MatchHorizontal_122";
}

void AbstractGridViewModel::AfterBuild() {
    if (gameMode() != Puzzle::GameMode::ADD)
        return;
    // In ADD mode the player starts with the sticks to be added: a value of 3 gives moves 3 and a
    // hand of three blank sticks, which get a slot later through getMatch.
    moves = GameModeValue();
    for (std::int32_t i = 0; i < GameModeValue(); ++i)
        pushMatch(std::make_shared<Domain::Match>());
}

void AbstractGridViewModel::ClearBoard() {
    Matches.Clear();
    matchStack.clear();
}

// --- slots ----------------------------------------------------------------------------------

void AbstractGridViewModel::SetMatch(std::int32_t col, std::int32_t row, Position pos, MatchPtr match) {
    // positions changes before Matches, so whoever reacts to a change of the map already finds the
    // new state in positions. A null match empties the slot in both.
    positions.Set(col, row, static_cast<std::int32_t>(pos), match);
    const GridSlot key{col, row, pos};
    if (match) {
        // An occupied slot is logged but not refused: the new stick replaces the old one in both
        // collections.
        if (Matches.ContainsKey(key))
            Platform::Log::Error("Match already exists at " + key.ToString());
        Matches.Set(key, std::move(match));
    } else {
        Matches.Remove(key);
    }
}

// Finds the slot from the stick's own column, row and position, so these must name the slot it
// really lies in; otherwise another slot is emptied.
void AbstractGridViewModel::removeFromGrid(const MatchPtr& match) {
    SetMatch(match->column, match->row, match->position, nullptr);
}

AbstractGridViewModel::MatchPtr AbstractGridViewModel::getMatchSafe(std::int32_t x, std::int32_t y,
                                                                    std::int32_t z) const {
    return IsItSafe(x, y, z) ? positions.Get(x, y, z) : nullptr;
}

// Tests against the board's counts, not the size of positions. All three counts are 0 until a
// board sets them, so until then each slot is out of range and getMatchSafe gives null.
bool AbstractGridViewModel::IsItSafe(std::int32_t x, std::int32_t y, std::int32_t z) const {
    return x >= 0 && x < _col && y >= 0 && y < _row && z >= 0 && z < _pos;
}

bool AbstractGridViewModel::isPartOfInitialFigure(std::int32_t col, std::int32_t row, Position pos) const {
    const auto* p = puzzle();
    // The puzzle stores its figure from its own corner, so the shifts are taken off first: with
    // ColShift 2, board column 3 is figure column 1.
    return p != nullptr && p->getSafeMatch(col - ColShift, row - RowShift, static_cast<std::int32_t>(pos));
}

void AbstractGridViewModel::DrawLine(std::int32_t col, std::int32_t row, Position pos) {
    if (!isInsideGrid(col, row, pos))
        return;
    // The place model takes row before column, the reverse of the order used by the methods here.
    MatchstickPlaces.Add(
        std::make_shared<Domain::MatchstickPlaceModel>(row, col, pos, isPartOfInitialFigure(col, row, pos)));
}

// --- the hand and the counters --------------------------------------------------------------

void AbstractGridViewModel::pushMatch(MatchPtr match) {
    matchStack.push_back(std::move(match));
    updateStepsView();
}

AbstractGridViewModel::MatchPtr AbstractGridViewModel::popMatchStack() {
    if (matchStack.empty())
        throw Platform::InvalidOperationError("The hand is empty.");
    // The stick is moved out before pop_back destroys its element, and the counters are published
    // only after the hand has shrunk.
    MatchPtr top = std::move(matchStack.back());
    matchStack.pop_back();
    updateStepsView();
    return top;
}

void AbstractGridViewModel::updateStepsView() {
    auto board = BoardModel();
    if (!board)
        return;
    const auto hand = static_cast<std::int32_t>(matchStack.size());
    board->StackSize.SetValue(hand);
    // A mode value of -1 leaves MovesCount untouched. In ADD mode the count shown is the sticks
    // still in hand; in the other modes it is moves.
    if (GameModeValue() != -1)
        board->MovesCount.SetValue(gameMode() == Puzzle::GameMode::ADD ? hand : moves);
}

Puzzle::GameMode AbstractGridViewModel::gameMode() const {
    const auto* p = puzzle();
    // Without a puzzle the mode reads as REMOVE and its value as 0, so callers need no null check
    // of their own.
    return p != nullptr ? p->gameMode : Puzzle::GameMode::REMOVE;
}

std::int32_t AbstractGridViewModel::GameModeValue() const {
    const auto* p = puzzle();
    return p != nullptr ? p->GameModeValue : 0;
}

// Takes a stick from the hand and gives it its new coordinates, but does not enter it in positions
// or Matches; that is left to the caller. A null result leaves the hand and counters as they were.
AbstractGridViewModel::MatchPtr AbstractGridViewModel::getMatch(std::int32_t col, std::int32_t row,
                                                                Position pos) {
    if (col >= _col || row >= _row || !isInsideGrid(col, row, pos))
        return nullptr;
    switch (gameMode()) {
    case Puzzle::GameMode::REMOVE:
        // In REMOVE mode a stick may only return to a slot of the starting figure, which takes
        // back an earlier move: moves 2 becomes 1.
        if (matchStack.empty() || !isPartOfInitialFigure(col, row, pos))
            return nullptr;
        --matchesMoved;
        --moves;
        break;
    case Puzzle::GameMode::MOVE:
    case Puzzle::GameMode::ADD:
        if (matchStack.empty())
            return nullptr;
        // Filling a slot of the starting figure takes back a move; a stick laid anywhere else
        // leaves both counters alone.
        if (isPartOfInitialFigure(col, row, pos)) {
            --matchesMoved;
            --moves;
        }
        break;
    default:
        return nullptr;
    }
    // The pop publishes the counters, so moves must already be lowered here or the board model
    // would show the old count.
    MatchPtr match = popMatchStack();
    match->init(col, row, pos);
    return match;
}

// --- shapes and victory ---------------------------------------------------------------------

Geometry::ShapesCountInfo AbstractGridViewModel::calculateHexagons() const {
    return Geometry::HexagonShapeCalculator().Calculate(GridViewModelDataProvider(*this), false);
}

void AbstractGridViewModel::OpenVictoryView() {
    if (auto board = BoardModel())
        board->OpenVictoryView();
}

void AbstractGridViewModel::checkWinState() {
    const auto* p = puzzle();
    if (p == nullptr)
        return;
    bool won = false;
    // The first rule that applies decides alone: targets, then listed solutions when
    // GameShapeValue is -1, then the shape count.
    if (!p->Targets.empty()) {
        won = checkTargets();
    } else if (p->GameShapeValue == -1) {
        if (p->Solutions) {
            for (const auto& solution : *p->Solutions) {
                if (isWin(solution)) {
                    won = true;
                    break;
                }
            }
        }
    } else {
        // The result is kept in the member, so it still describes the last count after this call.
        shapesCountInfo = calculateShapes(p->IsEqualShapes);
        won = shapesCountInfo.Shapes == p->GameShapeValue &&
              (moves == p->GameModeValue || p->GameModeValue == -1) &&
              checkMatchesNumber(static_cast<std::int32_t>(shapesCountInfo.UsedMatches.size()));
        // The hexagon count runs only once the other conditions hold, and -1 means the puzzle asks
        // for none.
        if (won && p->Hexagon != -1)
            won = calculateHexagons().Shapes == p->Hexagon;
    }
    if (won)
        OpenVictoryView();
}

// Compares the sticks used by the counted shapes with the starting number. With 12 at the start
// and a mode value of 3, REMOVE needs 9 used and ADD needs 15; MOVE needs all 12.
bool AbstractGridViewModel::checkMatchesNumber(std::int32_t used) const {
    const std::int32_t k = GameModeValue();
    const std::int32_t n = _matchesInit;
    switch (gameMode()) {
    case Puzzle::GameMode::REMOVE:
        return n - used == k;
    case Puzzle::GameMode::ADD:
        return used - n == k;
    default:
        return used == n;
    }
}

bool AbstractGridViewModel::isWin(const Domain::Array3D<bool>& solution) const {
    const auto* p = puzzle();
    if (p == nullptr)
        return false;
    // Slides the solution over the board, so a figure built off its starting place still wins.
    // With 5 columns and a width of 3, sx runs from 0 to 2; a solution larger than the board never
    // fits and gives false.
    for (std::int32_t sx = 0; sx <= _col - p->shapeWidth; ++sx)
        for (std::int32_t sy = 0; sy <= _row - p->shapeHeight; ++sy)
            if (checkSolutionWithShifts(solution, sx, sy))
                return true;
    return false;
}

bool AbstractGridViewModel::checkSolutionWithShifts(const Domain::Array3D<bool>& solution, std::int32_t sx,
                                                    std::int32_t sy) const {
    const auto* p = puzzle();
    if (p == nullptr || p->shapeWidth <= 0)
        return true;
    // Presence must agree both ways in each slot of the window, so an extra stick there fails just
    // as a missing one does.
    for (std::int32_t i = 0; i < p->shapeWidth; ++i)
        for (std::int32_t j = 0; j < p->shapeHeight; ++j)
            for (std::int32_t z = 0; z < _pos; ++z)
                if ((getMatchSafe(sx + i, sy + j, z) != nullptr) != solution.Get(i, j, z))
                    return false;
    return true;
}

// --- pointer clicks -------------------------------------------------------------------------

void AbstractGridViewModel::OnClick(std::optional<int> button) {
    // Despite the name, this position is local to _gameBoard when that is set, which is what the
    // click handlers work in.
    const Vector3 position = GetWorldPosition();
    Platform::Log::Info("POS: " + VectorText(position));
    OnBoardClick(position.x, position.y, button);
}

Vector3 AbstractGridViewModel::GetWorldPosition() const {
    return ScreenToWorld(_gameBoard, Platform::Engine::Input::PointerPosition());
}

Vector3 AbstractGridViewModel::ScreenToWorld(const Platform::Engine::Ref<Platform::Engine::SceneObject>& root,
                                             Vector2 screenPosition) {
    auto* camera = Platform::Render::Camera::Main();
    if (camera == nullptr) {
        Platform::Log::Error("No main camera found in scene");
        return Vector3::Zero();
    }
    // The orthographic view maps the pointer to a line; take its point in the board's own plane.
    Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    world.z = root ? root->GetTransform().Position().z : 0;
    if (!root)
        return world;
    // The z set above puts the point in the root's plane before the root's move, turn and scale
    // are undone.
    return root->GetTransform().InverseTransformPoint(world);
}

void AbstractGridViewModel::OnBoardClick(float x, float y, std::optional<int> button) {
    const bool latticeBoard = dynamic_cast<NewTriangleGridViewModel*>(this) != nullptr;
    // With a MatchLength of 122, clicks at y 122 or above, or x -61 or below, are dropped. The
    // lattice board skips this filter and gets every click.
    if (!latticeBoard && (isHigherThanTopRow(y) || isOnTheLeftOfBoard(x)))
        return;
    // An empty button never equals 1, so a click without event data counts as a plain click.
    if (button == 1) {
        OnGridRightClick(x, y);
        OnRightClickSubject.Raise(Vector2{x, y});
    } else {
        OnGridClick(x, y);
    }
}

// --- the part of the board the player uses -------------------------------------------------

bool AbstractGridViewModel::IsPlayableSlot(GridSlot slot) const {
    const auto z = static_cast<std::int32_t>(slot.position);
    // Checked against the array itself, since positions is read directly below.
    if (slot.column < 0 || slot.column >= positions.Width() || slot.row < 0 ||
        slot.row >= positions.Height() || z < 0 || z >= positions.Depth())
        return false;
    // A stick lying here makes the slot playable whatever the mode; the rules below apply to empty
    // slots only.
    if (positions.Get(slot.column, slot.row, z))
        return true;
    if (!IsItSafe(slot.column, slot.row, z) || !isInsideGrid(slot.column, slot.row, slot.position))
        return false;
    switch (gameMode()) {
    case Puzzle::GameMode::REMOVE:
        return isPartOfInitialFigure(slot.column, slot.row, slot.position);
    case Puzzle::GameMode::MOVE:
    case Puzzle::GameMode::ADD:
        return true;
    default:
        return false;
    }
}

std::pair<Vector2, Vector2> AbstractGridViewModel::SlotEnds(GridSlot slot) const {
    // A stick object's origin is one end; its sprite reaches the stick's length along its turn.
    const Vector2 a = GetCoordsByGridPosition(slot);
    // With a turn of 90 degrees and a length of 122, a slot at (0, 0) ends at about (0, 122).
    const float turn = GetRotationByPosition(slot.position) * Platform::Engine::Mathf::Deg2Rad;
    return {a, a + Vector2{std::cos(turn), std::sin(turn)} * SlotLength()};
}

std::optional<Platform::Engine::Rect> AbstractGridViewModel::PlayableBounds(float length,
                                                                            float thickness) const {
    std::optional<Platform::Engine::Rect> box;
    auto add = [&box](Vector2 p) {
        // The first corner starts a box of zero size, so the origin is not drawn in by accident.
        box = box ? Platform::Engine::Rect::MinMax(std::min(box->xMin(), p.x), std::min(box->yMin(), p.y),
                                                   std::max(box->xMax(), p.x), std::max(box->yMax(), p.y))
                  : Platform::Engine::Rect(p, {0, 0});
    };
    for (std::int32_t x = 0; x < positions.Width(); ++x)
        for (std::int32_t y = 0; y < positions.Height(); ++y)
            for (std::int32_t z = 0; z < positions.Depth(); ++z) {
                const GridSlot slot{x, y, static_cast<Position>(z)};
                if (!IsPlayableSlot(slot))
                    continue;
                // The stick's rectangle about the middle of its line.
                const auto [a, b] = SlotEnds(slot);
                // A line from (0, 0) to (122, 0) with length 100 and thickness 20 has its middle
                // at (61, 0) and gives a box from (11, -10) to (111, 10).
                const Vector2 middle = (a + b) * 0.5f;
                const Vector2 along = (b - a).Normalized();
                const Vector2 half = along * (length / 2);
                const Vector2 side = Vector2{-along.y, along.x} * (thickness / 2);
                for (const Vector2 corner :
                     {middle - half + side, middle - half - side, middle + half + side, middle + half - side})
                    add(corner);
            }
    return box;
}

// --- snapshots ------------------------------------------------------------------------------

AbstractGridViewModel::RuntimeBoardState AbstractGridViewModel::CaptureRuntimeBoardState() const {
    // Records which slots are filled, not the stick objects, so a restore makes new sticks and any
    // selection is not carried over.
    RuntimeBoardState state;
    for (std::int32_t x = 0; x < positions.Width(); ++x)
        for (std::int32_t y = 0; y < positions.Height(); ++y)
            for (std::int32_t z = 0; z < positions.Depth(); ++z)
                if (positions.Get(x, y, z))
                    state.OccupiedGridPositions.insert({x, y, static_cast<Position>(z)});
    state.Moves = moves;
    state.MatchesMoved = matchesMoved;
    state.StackSize = static_cast<std::int32_t>(matchStack.size());
    return state;
}

void AbstractGridViewModel::ResetToInitialBoardState() {
    const auto* p = puzzle();
    if (p == nullptr || p->Shape.Count() == 0 || positions.Count() == 0)
        return;
    RuntimeBoardState state;
    // Figure cells move by the shifts to board slots: cell (1, 0) with ColShift 2 and RowShift 1
    // becomes (3, 1).
    for (std::int32_t c = 0; c < p->Shape.Width(); ++c)
        for (std::int32_t r = 0; r < p->Shape.Height(); ++r)
            for (std::int32_t z = 0; z < p->Shape.Depth(); ++z)
                if (p->Shape.Get(c, r, z))
                    state.OccupiedGridPositions.insert(
                        {c + ColShift, r + RowShift, static_cast<Position>(z)});
    state.StackSize = p->gameMode == Puzzle::GameMode::ADD ? p->GameModeValue : 0;
    RestoreRuntimeBoardState(&state);
}

void AbstractGridViewModel::RestoreRuntimeBoardState(const RuntimeBoardState* state) {
    const auto* p = puzzle();
    if (state == nullptr || p == nullptr || positions.Count() == 0)
        return;
    // The board is emptied first, so that creating sticks below does not meet old ones. The local
    // match is a copy of the pointer and keeps the stick alive while its slot is cleared.
    for (std::int32_t x = 0; x < positions.Width(); ++x)
        for (std::int32_t y = 0; y < positions.Height(); ++y)
            for (std::int32_t z = 0; z < positions.Depth(); ++z)
                if (auto match = positions.Get(x, y, z))
                    removeFromGrid(match);
    matchStack.clear();
    for (const auto& slot : state->OccupiedGridPositions) {
        const auto z = static_cast<std::int32_t>(slot.position);
        // Slots that do not fit the present board are skipped silently.
        if (slot.column >= 0 && slot.column < _col && slot.row >= 0 && slot.row < _row && z >= 0 &&
            z < _pos && isInsideGrid(slot.column, slot.row, slot.position))
            CreateMatch(slot.column, slot.row, slot.position, p);
    }
    // Fills the hand directly instead of through pushMatch, so the counters are published once,
    // after moves has its restored value.
    for (std::int32_t i = 0; i < state->StackSize; ++i)
        matchStack.push_back(std::make_shared<Domain::Match>());
    moves = state->Moves;
    matchesMoved = state->MatchesMoved;
    updateStepsView();
    FireBoardUpdated();
}

void AbstractGridViewModel::FireBoardUpdated() const {
    if (auto board = BoardModel())
        board->OnBoardUpdated.Raise();
}

// --- operations of the triangle board -------------------------------------------------------

Platform::TriGrid::TriEdgePoint AbstractGridViewModel::GetEdgePoint(Platform::TriGrid::TriCellPoint,
                                                                    Position) const {
    // This and the next three operations have no meaning on a general board; calling one on a
    // board that does not override it throws.
    throw Platform::NotImplementedError();
}

Vector2 AbstractGridViewModel::GetEdgePosition(Platform::TriGrid::TriEdgePoint) const {
    throw Platform::NotImplementedError();
}

void AbstractGridViewModel::RotateSelectedClockwise(int) {
    throw Platform::NotImplementedError();
}

void AbstractGridViewModel::ReflectSelectedVertical() {
    throw Platform::NotImplementedError();
}

void AbstractGridViewModel::PutThroughSceneRoot(std::int32_t column, std::int32_t row, Position position) {
    auto* root = IBoardSceneRoot::Instance();
    // Without a scene root or a move rule the tap is dropped.
    if (root == nullptr || root->matchstickControl() == nullptr)
        return;
    root->matchstickControl()->put(column, row, position);
}

void AbstractGridViewModel::ToggleSelectionAt(const GridSlot& slot) const {
    // The stick view follows isSelected.
    if (auto stick = getMatchSafe(slot.column, slot.row, static_cast<std::int32_t>(slot.position)))
        stick->ToggleSelection();
}

} // namespace Marrowfen::Stickwright::Features::Grid
