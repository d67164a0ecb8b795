#pragma once
// The base of every board: which slot holds which stick, the player's hand, the move counters,
// the collections the grid view draws from, and the operations every board shares (building,
// placing and removing sticks, the move rule's take and put, the win check, snapshots).
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/Code/Domain/Array3D.h"
#include "game/Code/Domain/GridPosition.h"
#include "game/Code/Domain/Match.h"
#include "game/Code/Domain/MatchstickPlaceModel.h"
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Features/Grid/CellViewModel.h"
#include "game/Code/Features/Grid/GridSlot.h"
#include "game/Code/Geometry/Utils/ShapesCountInfo.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Reactive/EventStream.h"
#include "platform/Reactive/NotifyingList.h"
#include "platform/Reactive/ObservableMap.h"
#include "platform/Reactive/ReactiveValue.h"
#include "platform/TriGrid/TriLattice.h"
#include "platform/TriGrid/TriMap.h"
#include "platform/TriGrid/TriPoints.h"

namespace Marrowfen::Stickwright::Features::Board {
class BoardViewModel;
}

namespace Marrowfen::Stickwright::Features::Grid {

class AbstractGridViewModel {
public:
    using Position = Domain::GridPosition;
    using MatchPtr = std::shared_ptr<Domain::Match>;
    using PlacePtr = std::shared_ptr<Domain::MatchstickPlaceModel>;
    using CellLattice = Platform::TriGrid::TriCellLattice<std::shared_ptr<CellViewModel>>;

    // A snapshot of the sticks, counters and hand size.
    class RuntimeBoardState {
    public:
        std::set<GridSlot> OccupiedGridPositions;
        std::int32_t Moves = 0;
        std::int32_t MatchesMoved = 0;
        std::int32_t StackSize = 0;
    };

    // The board's own count record; the counts themselves return Geometry::ShapesCountInfo.
    class ShapesCountInfo {
    public:
        ShapesCountInfo(std::int32_t shapes, const Geometry::MatchSet& used)
            : shapes(shapes), usedMatches(used) {}
        std::int32_t shapes = 0;
        Geometry::MatchSet usedMatches;
    };

    AbstractGridViewModel();
    virtual ~AbstractGridViewModel();
    AbstractGridViewModel(const AbstractGridViewModel&) = delete;
    AbstractGridViewModel& operator=(const AbstractGridViewModel&) = delete;

    // The board screen model; the board keeps it weakly, since that model holds the board.
    void Construct(const std::shared_ptr<Board::BoardViewModel>& board) { boardViewModel = board; }

    // --- building -------------------------------------------------------------------------
    void Build(std::shared_ptr<const Domain::Puzzle> puzzle);
    void PreBuild(const Domain::Puzzle& puzzle);
    void AfterBuild();
    void ClearBoard();

    // --- board kinds ----------------------------------------------------------------------
    virtual void BuildBoard(std::shared_ptr<const Domain::Puzzle> puzzle) = 0;
    virtual void OnGridClick(float x, float y) = 0;
    virtual bool isInsideGrid(std::int32_t col, std::int32_t row, Position pos) const = 0;
    virtual MatchPtr CreateMatch(std::int32_t col, std::int32_t row, Position pos,
                                 const Domain::Puzzle* puzzle) = 0;
    virtual const CellLattice* Grid() const { return nullptr; }
    virtual const Platform::TriGrid::TriCellMap* Map() const { return nullptr; }
    virtual float Scale() const { return 1; }
    virtual bool checkTargets() = 0;
    virtual Geometry::ShapesCountInfo calculateShapes(bool isEqualShapes) const = 0;
    virtual Platform::Engine::Vector2 GetCoordsByGridPosition(GridSlot slot) const = 0;
    virtual float GetRotationByPosition(Position pos) const = 0;
    virtual void OnGridRightClick(float x, float y) = 0;
    virtual bool isPartOfInitialFigure(std::int32_t col, std::int32_t row, Position pos) const;
    virtual void checkWinState();
    virtual void removeFromGrid(const MatchPtr& match);
    virtual void Put2(GridSlot) {}
    virtual Platform::TriGrid::TriEdgePoint GetEdgePoint(Platform::TriGrid::TriCellPoint point,
                                                         Position pos) const;
    virtual Platform::Engine::Vector2 GetEdgePosition(Platform::TriGrid::TriEdgePoint edge) const;
    virtual void RotateSelectedClockwise(int degrees);
    virtual void ReflectSelectedVertical();

    // --- slots ----------------------------------------------------------------------------
    void SetMatch(std::int32_t col, std::int32_t row, Position pos, MatchPtr match);
    MatchPtr getMatchSafe(std::int32_t x, std::int32_t y, std::int32_t z) const;
    template <class T>
    T getMatchSafe(std::int32_t x, std::int32_t y, std::int32_t z, const Domain::Array3D<T>& a) const {
        return IsItSafe(x, y, z) ? a.Get(x, y, z) : T{};
    }
    bool IsItSafe(std::int32_t x, std::int32_t y, std::int32_t z) const;
    bool isLastRow(std::int32_t row) const { return row + 1 == _row; }
    bool isLastColumn(std::int32_t column) const { return column + 1 == _col; }
    const Domain::Array3D<MatchPtr>& GetPositions() const { return positions; }
    void SetPositions(Domain::Array3D<MatchPtr> value) { positions = std::move(value); }
    void DrawLine(std::int32_t col, std::int32_t row, Position pos);
    std::int32_t Columns() const { return _col; }
    std::int32_t Rows() const { return _row; }
    std::int32_t PositionsPerPoint() const { return _pos; }

    // --- the hand and the counters --------------------------------------------------------
    void pushMatch(MatchPtr match);
    MatchPtr popMatchStack();
    void updateStepsView();
    Domain::Puzzle::GameMode gameMode() const;
    std::int32_t GameModeValue() const;
    const Domain::Puzzle* puzzle() const { return _puzzle.Value().get(); }
    std::size_t HandSize() const { return matchStack.size(); }

    // The hand's last stick, placed into an empty slot, or null when it may not go there.
    MatchPtr getMatch(std::int32_t col, std::int32_t row, Position pos);

    // --- shapes and victory ---------------------------------------------------------------
    Geometry::ShapesCountInfo calculateHexagons() const;
    void OpenVictoryView();
    bool checkMatchesNumber(std::int32_t used) const;
    bool isWin(const Domain::Array3D<bool>& solution) const;
    bool checkSolutionWithShifts(const Domain::Array3D<bool>& solution, std::int32_t sx,
                                 std::int32_t sy) const;

    // --- pointer clicks -------------------------------------------------------------------
    // A click on the board; button is the pointer button of the event, none without event data.
    void OnClick(std::optional<int> button);
    Platform::Engine::Vector3 GetWorldPosition() const;
    static Platform::Engine::Vector3
    ScreenToWorld(const Platform::Engine::Ref<Platform::Engine::SceneObject>& root,
                  Platform::Engine::Vector2 screenPosition);
    // The click filter at a board-local position.
    void OnBoardClick(float x, float y, std::optional<int> button);
    bool isHigherThanTopRow(float y) const { return y >= static_cast<float>(MatchLength); }
    bool isOnTheLeftOfBoard(float x) const { return x <= static_cast<float>(-(MatchLength / 2)); }

    // --- the part of the board the player uses -------------------------------------------
    // Whether a stick can lie in this slot while the puzzle is played: one lies there now, or
    // the move rule would let the hand's stick go there.
    bool IsPlayableSlot(GridSlot slot) const;
    // The length of a slot's line, in the board root's plane.
    virtual float SlotLength() const { return static_cast<float>(MatchLength); }
    // The two ends of a slot's line, in the board root's plane.
    virtual std::pair<Platform::Engine::Vector2, Platform::Engine::Vector2> SlotEnds(GridSlot slot) const;
    // The box around the sticks of every playable slot, each drawn `length` long about the middle
    // of its line and `thickness` wide, in the board root's plane; none before the board is built.
    // This is what the screen fits, rather than the whole board.
    std::optional<Platform::Engine::Rect> PlayableBounds(float length, float thickness) const;

    // --- snapshots ------------------------------------------------------------------------
    RuntimeBoardState CaptureRuntimeBoardState() const;
    void ResetToInitialBoardState();
    void RestoreRuntimeBoardState(const RuntimeBoardState* state);

    // Fields in the board's own order.
    std::int32_t ColShift = 0;
    std::int32_t RowShift = 0;
    std::int32_t _col = 0;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _gameBoard;
    std::int32_t MatchLength = 122;
    std::int32_t _matchesInit = 0;
    std::int32_t _pos = 0;
    Platform::Reactive::ReactiveValue<std::shared_ptr<const Domain::Puzzle>> _puzzle;
    std::int32_t _row = 0;
    std::int32_t matchesMoved = 0;
    std::int32_t moves = 0;
    Domain::Array3D<MatchPtr> positions;
    Platform::Reactive::ObservableMap<GridSlot, MatchPtr> Matches;
    Platform::Reactive::NotifyingList<PlacePtr> MatchstickPlaces;
    Platform::Reactive::NotifyingList<PlacePtr> SolutionMatchsticks;
    std::vector<MatchPtr> matchStack; // the hand; its back is the top
    std::int32_t MAX_EDGE_VALUE = 7;
    std::string PlaceHorizontalPrefabName;
    std::string MatchHorizontalPrefabName;
    Platform::Reactive::EventStream<Platform::Engine::Vector2> OnRightClickSubject;
    Geometry::ShapesCountInfo shapesCountInfo;
    std::weak_ptr<Board::BoardViewModel> boardViewModel;
    Platform::Reactive::EventStream<> OnClear;
    Platform::Reactive::EventStream<> OnBoardReady;

protected:
    std::shared_ptr<Board::BoardViewModel> BoardModel() const { return boardViewModel.lock(); }
    // A tap on a slot goes to the move rule of the board scene's root, when there is one.
    static void PutThroughSceneRoot(std::int32_t column, std::int32_t row, Position position);
    // A right click on a slot flips the selection of the stick there, if any.
    void ToggleSelectionAt(const GridSlot& slot) const;
    void FireBoardUpdated() const;
};

} // namespace Marrowfen::Stickwright::Features::Grid
