#pragma once
// The authoring solution finder: every set of moves that turns a shape puzzle's figure into one
// that meets its goal, on plain boolean grids in puzzle-local slots. It picks between the
// template fast path and an exhaustive search by game mode, honours an optional deadline, and
// groups the solutions by symmetry for the solution files.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Code/Domain/Array3D.h"
#include "game/Code/Domain/Match.h"
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Geometry/Square/SquareShapeCalculator.h"
#include "game/Code/Geometry/Triangle/HexagonShapeCalculator.h"
#include "game/Code/Geometry/Triangle/QuadrangleShapeCalculator.h"
#include "game/Code/Geometry/Triangle/TriangleShapeCalculator.h"
#include "game/Code/Geometry/Utils/BoardCountFrame.h"
#include "game/Code/Geometry/Utils/FastShapeValidator.h"
#include "game/Code/Geometry/Utils/IGridDataProvider.h"
#include "game/Code/Geometry/Utils/SolutionRecords.h"

namespace Marrowfen::Stickwright::Geometry {

class SolutionFinder {
public:
    using Clock = std::chrono::system_clock;
    using TimePoint = Clock::time_point;

    enum class SearchStrategy : std::int32_t { Auto = 0, Template = 1, Combinatorial = 2 };

    struct PuzzleLocalMatchPosition {
        std::int32_t X = 0;
        std::int32_t Y = 0;
        std::int32_t Z = 0;

        // The board slot of this puzzle-local slot.
        std::array<std::int32_t, 3> ToGridPosition(std::int32_t colShift, std::int32_t rowShift) const {
            return {X + colShift, Y + rowShift, Z};
        }
        bool operator==(const PuzzleLocalMatchPosition&) const = default;
    };

    struct Move {
        std::int32_t X = 0;
        std::int32_t Y = 0;
        std::int32_t Z = 0;
        bool IsRemove = false;

        bool operator==(const Move&) const = default;
        std::size_t GetHashCode() const;
        // "(3,1,2)-" for a removal, "(3,1,2)+" for an addition.
        std::string ToString() const;
        PuzzleLocalMatchPosition AsPuzzleLocalPosition() const { return {X, Y, Z}; }
    };

    struct MoveHash {
        std::size_t operator()(const Move& m) const { return m.GetHashCode(); }
    };

    class GridState {
    public:
        GridState() = default;
        GridState(std::optional<Domain::Array3D<bool>> matches, std::vector<Move> moves = {})
            : Matches(std::move(matches)), Moves(std::move(moves)) {}

        // One character per slot, x outermost and z innermost: "1" for a stick, "0" for none.
        std::string GetHash() const;
        GridState Clone() const { return GridState(Matches, Moves); }
        // "GridState Moves: [(0,0,0)-,(1,0,1)-])"
        std::string ToString() const;

        // None for a state built from moves that leave the figure's grid.
        std::optional<Domain::Array3D<bool>> Matches;
        std::vector<Move> Moves;
    };

    // The calculators' view of a boolean grid. Each occupied slot answers with the same stick
    // object every time, which is what the calculators' used-stick sets count.
    class GridDataProviderAdapter final : public IGridDataProvider {
    public:
        // The grid on its own.
        explicit GridDataProviderAdapter(const Domain::Array3D<bool>& matchGrid);
        // The grid laid on a board of the frame's size at the frame's shift; the board's other
        // slots are empty.
        GridDataProviderAdapter(const Domain::Array3D<bool>& matchGrid, const BoardCountFrame& frame);
        const Domain::Match* GetMatch(std::int32_t x, std::int32_t y, std::int32_t z) const override;
        bool IsInBounds(std::int32_t x, std::int32_t y, std::int32_t z) const override;
        std::int32_t Columns() const override { return _frame.Columns; }
        std::int32_t Rows() const override { return _frame.Rows; }
        std::int32_t Positions() const override { return _matchGrid.Depth(); }

    private:
        const Domain::Array3D<bool>& _matchGrid;
        BoardCountFrame _frame;
        mutable std::vector<std::unique_ptr<Domain::Match>> _matchCache;
    };

    using Slot = PuzzleLocalMatchPosition;
    using SlotList = std::vector<Slot>;

    SolutionFinder();

    std::vector<GridState> FindAllSolutions(const Domain::Puzzle& puzzle, std::int32_t maxSolutions,
                                            std::int64_t maxStates, std::optional<TimePoint> deadlineUtc = {},
                                            SearchStrategy strategy = SearchStrategy::Auto);

    // Which strategy produced the last FindAllSolutions result: "template" or "combinatorial".
    const std::string& LastSearchMode() const { return _lastSearchMode; }

    // How far the last search went.
    struct SearchReport {
        // Candidates tested: subsets or (remove, add) pairs, templates, or explored states.
        std::int64_t Tested = 0;
        // Candidates in the whole search (saturated at the int64 maximum); -1 where the search
        // cannot know it beforehand (the breadth-first search).
        std::int64_t Candidates = 0;
        // What ended the search before every candidate was tested: "deadline", "max-solutions",
        // "max-states" or "negative move count"; empty when the search was complete.
        std::string StoppedBy;
        bool Complete() const { return StoppedBy.empty(); }
    };
    const SearchReport& LastSearch() const { return _lastSearch; }

    // The most subsets of sticks the remove search walks; the remove search has no other
    // state limit.
    static constexpr std::int64_t DefaultRemoveSubsetCap = 100000;
    void SetRemoveSubsetCap(std::int64_t cap) { _removeSubsetCap = cap; }

    // The clock the deadline is tested against; tests replace it to expire a search midway. The
    // searches read it every few thousand candidates, one thread at a time.
    void SetClock(std::function<TimePoint()> now) { _now = std::move(now); }
    // The threads the remove, add and move searches run on (0: one per core of the machine). The
    // answers, their order and the search report are the same on any number of threads, save for
    // where a deadline cuts the search. Default: 1.
    void SetThreads(std::int32_t threads);
    std::int32_t Threads() const { return _threads; }
    // Off: every candidate is built as a state and counted by the shape calculators, the
    // reference that the bitset validation must agree with.
    void SetFastValidation(bool enabled) { _fastValidation = enabled; }

    // --- symmetry grouping ---------------------------------------------------------------
    std::vector<Assets::Scripts::Domain::SolutionGroup>
    GroupSolutionsBySymmetry(const std::vector<GridState>& solutions, const Domain::Puzzle& puzzle) const;
    static Assets::Scripts::Domain::SolutionInfo ConvertToSolutionInfo(const GridState& state);

    // --- shared helpers ------------------------------------------------------------------
    // "x:y:z:1|x:y:z:0" in list order.
    static std::string GetMovesHash(const std::vector<Move>& moves);
    // "999", "1.23k (1,234)", "12.5m (12,500,000)".
    static std::string FormatCount(std::int64_t value);
    // C(n, k), saturated at the int64 maximum.
    static std::int64_t CalculateCombinations(std::int64_t n, std::int64_t k);
    // a x b for counts of zero or more, saturated at the int64 maximum.
    static std::int64_t SaturatingProduct(std::int64_t a, std::int64_t b);

    // k-subsets of items in lexicographic order of list positions, at most maxResults of them.
    // The searches walk the same order one subset at a time (SubsetOrder) instead.
    template <class T>
    void GenerateCombinations(const std::vector<T>& items, std::int32_t k, std::int32_t start,
                              std::vector<T>& current, std::vector<std::vector<T>>& results,
                              std::int64_t maxResults) const;

    static std::int32_t GridWidth(const Domain::Puzzle& puzzle);
    static std::int32_t GridHeight(const Domain::Puzzle& puzzle);
    static std::int32_t GridDepth(const Domain::Puzzle& puzzle);
    static Domain::Array3D<bool> CreateMatchesFromPuzzle(const Domain::Puzzle& puzzle);
    static GridState CreateInitialState(const Domain::Puzzle& puzzle);
    static SlotList GetAllMatchPositions(const Domain::Puzzle& puzzle);
    static SlotList GetAllEmptyMatchPositions(const Domain::Puzzle& puzzle);
    static GridState CreateStateByRemovingMatches(const Domain::Puzzle& puzzle, const SlotList& remove);
    static GridState CreateStateByAddingMatches(const Domain::Puzzle& puzzle, const SlotList& add);
    static GridState CreateStateByMovingMatches(const Domain::Puzzle& puzzle, const SlotList& remove,
                                                const SlotList& add);
    static GridState ApplyMovesToState(const GridState& state, const std::vector<Move>& moves);

    // --- template fast path --------------------------------------------------------------
    static bool TryBuildMovesFromTemplate(const Domain::Puzzle& puzzle, const Domain::Array3D<bool>& solution,
                                          std::int32_t k, std::vector<Move>& moves,
                                          std::string& rejectReason);
    static bool HasOutOfBoundsMoves(const Domain::Puzzle& puzzle, const std::vector<Move>& moves);

    // --- validation and pre-filters ------------------------------------------------------
    bool ValidateSolution(const GridState& state, const Domain::Puzzle& puzzle,
                          std::int32_t expectedMatchCount) const;
    bool ValidateTargets(const IGridDataProvider& grid, const Domain::Puzzle::TargetList& targets,
                         std::int32_t expectedMatchCount) const;
    bool ValidateShapeCount(const IGridDataProvider& grid, const Domain::Puzzle& puzzle,
                            std::int32_t expectedMatchCount) const;
    // Templates lie at (offsetX, offsetY) in the state's grid, as the move builder places them.
    static bool ValidateTemplateSolutions(const Domain::Array3D<bool>& stateMatches,
                                          const std::vector<Domain::Array3D<bool>>& templateSolutions,
                                          std::int32_t offsetX = 0, std::int32_t offsetY = 0);
    static bool AreShapesEqual(const Domain::Array3D<bool>& left, const Domain::Array3D<bool>& right);
    static std::int32_t CountMatches(const IGridDataProvider& grid);
    const ShapeCalculator* GetCalculatorForShapeType(Domain::Puzzle::ShapeType shapeType) const;
    const ShapeCalculator* GetCalculatorForShapeMode(Domain::Puzzle::ShapeModeType shapeMode) const;

    static bool QuickRejectBeforeValidation(const Domain::Array3D<bool>* matches,
                                            const Domain::Puzzle* puzzle);
    static bool QuickRejectMoveBeforeState(const Domain::Puzzle& puzzle, const SlotList& removeSet,
                                           const SlotList& addSet);

    static bool IsMatchAt(const Domain::Array3D<bool>& grid, std::int32_t x, std::int32_t y, std::int32_t z);
    static bool IsMatchAtAfterMove(const Domain::Array3D<bool>& base, std::int32_t x, std::int32_t y,
                                   std::int32_t z, const SlotList& removeSet, const SlotList& addSet);
    static bool ContainsPosition(const SlotList& set, std::int32_t x, std::int32_t y, std::int32_t z);
    static bool HasIsolatedSquareEdge(const Domain::Array3D<bool>& grid);
    static bool HasIsolatedTriangleEdge(const Domain::Array3D<bool>& grid);
    static bool QuickRejectTriangleTargetsByFastCounts(const Domain::Array3D<bool>& grid,
                                                       const Domain::Puzzle::TargetList& targets);
    static std::int32_t CountTrianglesFast(const Domain::Array3D<bool>& grid);
    static std::int32_t CountHexagonsFast(const Domain::Array3D<bool>& grid);
    static bool HasIsolatedSquareEdgeAfterMove(const Domain::Array3D<bool>& base, const SlotList& removeSet,
                                               const SlotList& addSet);
    static bool HasIsolatedTriangleEdgeAfterMove(const Domain::Array3D<bool>& base, const SlotList& removeSet,
                                                 const SlotList& addSet);
    static bool QuickRejectTriangleTargetsByFastCountsAfterMove(const Domain::Array3D<bool>& base,
                                                                const Domain::Puzzle::TargetList& targets,
                                                                const SlotList& removeSet,
                                                                const SlotList& addSet);
    static std::int32_t CountTrianglesFastAfterMove(const Domain::Array3D<bool>& base,
                                                    const SlotList& removeSet, const SlotList& addSet);
    static std::int32_t CountHexagonsFastAfterMove(const Domain::Array3D<bool>& base,
                                                   const SlotList& removeSet, const SlotList& addSet);
    // The two end vertices of a triangle-grid stick.
    static std::array<std::array<std::int32_t, 2>, 2> GetTriangleEdgeVertices(std::int32_t x, std::int32_t y,
                                                                              std::int32_t z);
    static std::int32_t GetFlatIndex(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t width,
                                     std::int32_t height) {
        return x + width * (y + z * height);
    }
    static bool GetTemplateMatchAtPuzzleLocal(const Domain::Array3D<bool>& solution, std::int32_t x,
                                              std::int32_t y, std::int32_t z, std::int32_t offsetX,
                                              std::int32_t offsetY);

private:
    // A grid read: plain or after virtual edits.
    template <class Read> static bool HasIsolatedSquareEdgeWith(std::int32_t w, std::int32_t h, Read read);
    template <class Read> static bool HasIsolatedTriangleEdgeWith(std::int32_t w, std::int32_t h, Read read);
    template <class Read> static std::int32_t CountTrianglesWith(std::int32_t w, std::int32_t h, Read read);
    template <class Read> static std::int32_t CountHexagonsWith(std::int32_t w, std::int32_t h, Read read);
    template <class Read>
    static bool QuickRejectTargetsWith(std::int32_t w, std::int32_t h,
                                       const Domain::Puzzle::TargetList& targets, Read read);
    template <class Read>
    static bool QuickRejectWith(const Domain::Puzzle& puzzle, std::int32_t w, std::int32_t h, Read read);

    bool IsDeadlineExceeded() const;

    std::vector<GridState> FindAllSolutions_TemplateFastPath(const Domain::Puzzle& puzzle,
                                                             std::int32_t maxSolutions);
    std::vector<GridState> FindAllSolutions_Combinatorial(const Domain::Puzzle& puzzle,
                                                          std::int32_t maxSolutions);
    std::vector<GridState> FindAllSolutions_AddCombinatorial(const Domain::Puzzle& puzzle,
                                                             std::int32_t maxSolutions,
                                                             std::int64_t maxStates);
    std::vector<GridState> FindAllSolutions_MoveCombinatorial(const Domain::Puzzle& puzzle,
                                                              std::int32_t maxSolutions,
                                                              std::int64_t maxStates);
    std::vector<GridState> FindAllSolutions_BFS(const Domain::Puzzle& puzzle, std::int32_t maxSolutions,
                                                std::int64_t maxStates);
    // Records how a combination search ended.
    void ReportCombinationSearch(std::int64_t tested, std::int64_t candidates, std::size_t kept,
                                 std::int32_t maxSolutions);

    // A remove, add or move search as the shared walk over its candidates sees it. Candidates
    // are numbered remove subset by remove subset (outer), each with all its add subsets (inner),
    // both in the lexicographic order of their lists; a search without one side has one empty
    // subset there.
    struct CandidatePlan {
        std::int32_t k = 0;
        bool removes = false;
        bool adds = false;
        std::int64_t outer = 0;
        std::int64_t inner = 0;
        // The sticks of every candidate.
        std::int32_t expected = 0;
        std::int32_t maxSolutions = 0;
        // When set, the search also ends at an answer once this many candidates are tested.
        std::optional<std::int64_t> maxStates;
    };
    struct CandidateTally {
        std::vector<GridState> kept;
        std::int64_t tested = 0;
        // Candidates ruled out before the full check of the goal.
        std::int64_t rejected = 0;
        bool timedOut = false;
        bool reachedMaxSolutions = false;
    };
    CandidateTally SearchCandidates(const Domain::Puzzle& puzzle, const SlotList& sticks,
                                    const SlotList& empty, const CandidatePlan& plan);
    static std::vector<GridState> GenerateNextStates(const GridState& state);

    // Candidate checks of the searches: the bitset form when the grid fits, else the reference.
    std::optional<FastShapeValidator> MakeFastValidator(const Domain::Puzzle& puzzle) const;

    std::optional<TimePoint> _deadlineUtc;
    std::function<TimePoint()> _now;
    bool _fastValidation = true;
    std::int64_t _removeSubsetCap = DefaultRemoveSubsetCap;
    std::int32_t _threads = 1;
    std::string _lastSearchMode;
    SearchReport _lastSearch;
    SquareShapeCalculator _squareShapeCalculator;
    TriangleShapeCalculator _triangleShapeCalculator;
    HexagonShapeCalculator _hexagonShapeCalculator;
    QuadrangleShapeCalculator _quadrangleShapeCalculator;
};

template <class T>
void SolutionFinder::GenerateCombinations(const std::vector<T>& items, std::int32_t k, std::int32_t start,
                                          std::vector<T>& current, std::vector<std::vector<T>>& results,
                                          std::int64_t maxResults) const {
    if (IsDeadlineExceeded())
        return;
    if (static_cast<std::int32_t>(current.size()) == k) {
        results.push_back(current);
        return;
    }
    if (static_cast<std::int64_t>(results.size()) >= maxResults)
        return;
    for (std::int32_t i = start; i < static_cast<std::int32_t>(items.size()); ++i) {
        current.push_back(items[static_cast<std::size_t>(i)]);
        GenerateCombinations(items, k, i + 1, current, results, maxResults);
        current.pop_back();
        if (static_cast<std::int64_t>(results.size()) >= maxResults || IsDeadlineExceeded())
            return;
    }
}

} // namespace Marrowfen::Stickwright::Geometry
