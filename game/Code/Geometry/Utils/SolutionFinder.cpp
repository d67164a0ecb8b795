/*
 * Looks for ways to solve a stick puzzle by removing, adding or moving GameModeValue sticks, and
 * returns them as states with their moves. FindAllSolutions sets the deadline, resets the report
 * and chooses between the puzzle's templates and a search by game mode. The three combination
 * searches describe their candidates in a plan and share SearchCandidates, which spreads them over
 * threads and merges the results in candidate order; other modes go breadth-first. Counts and stop
 * reason end up in _lastSearch. That and the deadline are members, so one finder runs one search
 * at a time.
 */
#include "game/Code/Geometry/Utils/SolutionFinder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>
#include <mutex>
#include <numeric>
#include <thread>
#include <tuple>
#include <unordered_set>

#include "game/Code/Geometry/Utils/CandidateSearch.h"
#include "game/Code/Geometry/Utils/OrderedParts.h"
#include "game/Code/Geometry/Utils/SubsetOrder.h"
#include "platform/Core/Log.h"

namespace Marrowfen::Stickwright::Geometry {

using Domain::Array3D;
using Domain::Puzzle;
namespace Log = Platform::Log;

namespace {
const char* const kTag = "[SolutionFinder] ";

std::string Str(std::int64_t v) {
    return std::to_string(v);
}

// "1.5", "1.23", "12": up to two decimals, trailing zeros dropped.
std::string TwoDecimals(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", std::round(value * 100.0) / 100.0);
    std::string s = buf;
    // The format prints a point and two digits, so this loop stops at the point at the latest and
    // whole-number zeros survive: 100.00 becomes "100." and then "100".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

// Puts a comma wherever the number of digits still to come is a multiple of three, so 1234567
// becomes 1,234,567. The sign is split off first, or it would be counted as a digit.
std::string Grouped(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}
} // namespace

// --- value types ---------------------------------------------------------------------------

std::size_t SolutionFinder::Move::GetHashCode() const {
    // The fields are mixed in a fixed order, so (1,0,0) and (0,1,0) get different values. The
    // arithmetic is unsigned, so negative coordinates and overflow wrap.
    std::size_t h = 17;
    for (std::size_t v : {static_cast<std::size_t>(X), static_cast<std::size_t>(Y),
                          static_cast<std::size_t>(Z), static_cast<std::size_t>(IsRemove)})
        h = h * 31 + v;
    return h;
}

// A removal ends in a minus and an addition in a plus: the stick taken from x 2, y 0, z 1 prints
// as (2,0,1)-.
std::string SolutionFinder::Move::ToString() const {
    return "(" + Str(X) + "," + Str(Y) + "," + Str(Z) + ")" + (IsRemove ? "-" : "+");
}

// Writes one character per slot with z running fastest, then y, then x; a 1x1x2 grid holding only
// its z 1 stick gives 01. The size is not part of the text, so compare hashes only between grids
// of equal dimensions. The moves are left out too, which lets the searches recognise one grid
// reached in different ways.
std::string SolutionFinder::GridState::GetHash() const {
    std::string hash;
    if (!Matches)
        return hash;
    const auto& m = *Matches;
    hash.reserve(static_cast<std::size_t>(m.Count()));
    for (std::int32_t x = 0; x < m.Width(); ++x)
        for (std::int32_t y = 0; y < m.Height(); ++y)
            for (std::int32_t z = 0; z < m.Depth(); ++z)
                hash += m.Get(x, y, z) ? '1' : '0';
    return hash;
}

std::string SolutionFinder::GridState::ToString() const {
    std::string text = "GridState Moves: [";
    for (std::size_t i = 0; i < Moves.size(); ++i) {
        if (i > 0)
            text += ",";
        text += Moves[i].ToString();
    }
    return text + "])";
}

// Without a board frame, the grid's own width and height are the bounds and coordinates are not
// shifted.
SolutionFinder::GridDataProviderAdapter::GridDataProviderAdapter(const Array3D<bool>& matchGrid)
    : GridDataProviderAdapter(matchGrid, {matchGrid.Width(), matchGrid.Height(), 0, 0}) {}

SolutionFinder::GridDataProviderAdapter::GridDataProviderAdapter(const Array3D<bool>& matchGrid,
                                                                 const BoardCountFrame& frame)
    : _matchGrid(matchGrid), _frame(frame), _matchCache(static_cast<std::size_t>(matchGrid.Count())) {}

// The frame limits columns and rows while the depth comes from the grid. This tests the unshifted
// coordinates; GetMatch asks IsMatchAt about the shifted ones.
bool SolutionFinder::GridDataProviderAdapter::IsInBounds(std::int32_t x, std::int32_t y,
                                                         std::int32_t z) const {
    return x >= 0 && y >= 0 && z >= 0 && x < _frame.Columns && y < _frame.Rows && z < _matchGrid.Depth();
}

// Creates the Match of a slot on the first request and returns the same pointer afterwards. Shape
// counts collect sticks by pointer, so a fresh object per call would make one stick look like
// several. The adapter owns the objects, so the pointers die with it. The cache is filled from a
// const method, so keep one adapter on one thread.
const Domain::Match* SolutionFinder::GridDataProviderAdapter::GetMatch(std::int32_t x, std::int32_t y,
                                                                       std::int32_t z) const {
    if (!IsInBounds(x, y, z))
        return nullptr;
    // Frame coordinates are at most the grid's size plus a board shift, so these stay small.
    const std::int32_t gx = x - _frame.ColShift, gy = y - _frame.RowShift;
    if (!IsMatchAt(_matchGrid, gx, gy, z))
        return nullptr;
    auto& cell = _matchCache[static_cast<std::size_t>(_matchGrid.GetIndex(gx, gy, z))];
    if (!cell)
        cell = std::make_unique<Domain::Match>();
    return cell.get();
}

// --- helpers -------------------------------------------------------------------------------

SolutionFinder::SolutionFinder() : _now([] { return Clock::now(); }) {}

// Without a deadline this is false. Reaching the exact deadline already counts as exceeded.
bool SolutionFinder::IsDeadlineExceeded() const {
    return _deadlineUtc && _now() >= *_deadlineUtc;
}

// Joins the moves as x:y:z:flag, with flag 1 for a removal: a removal at 2,0,1 and an addition at
// 3,0,0 give 2:0:1:1|3:0:0:0. The same moves in another order give another text.
std::string SolutionFinder::GetMovesHash(const std::vector<Move>& moves) {
    std::string text;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (i > 0)
            text += "|";
        const auto& m = moves[i];
        text += Str(m.X) + ":" + Str(m.Y) + ":" + Str(m.Z) + ":" + (m.IsRemove ? "1" : "0");
    }
    return text;
}

// Shortens a count for the log and keeps the exact number in brackets: 1500 becomes 1.5k (1,500)
// and 1234567 becomes 1.23m (1,234,567). Values below 1000, negatives included, are printed
// plainly.
std::string SolutionFinder::FormatCount(std::int64_t value) {
    if (value < 1000)
        return Str(value);
    if (value <= 999999)
        return TwoDecimals(static_cast<double>(value) / 1e3) + "k (" + Grouped(value) + ")";
    if (value <= 999999999)
        return TwoDecimals(static_cast<double>(value) / 1e6) + "m (" + Grouped(value) + ")";
    return TwoDecimals(static_cast<double>(value) / 1e9) + "b (" + Grouped(value) + ")";
}

// Counts the ways to choose k of n. A k above n gives 0, which the searches turn into a plan
// without candidates. A count too large for 64 bits becomes the largest value.
std::int64_t SolutionFinder::CalculateCombinations(std::int64_t n, std::int64_t k) {
    if (n < k || k < 0)
        return 0;
    if (k == 0 || k == n)
        return 1;
    const std::int64_t m = std::min(n - k, k);
    // r stays C(n, i), which grows with i up to m <= n / 2: once past the maximum it stays there.
    // C(n, i + 1) = C(n, i) (n - i) / (i + 1) exactly, so dividing out the common factor first
    // keeps every step whole and overflows only when the result does.
    std::int64_t r = 1;
    for (std::int64_t i = 0; i < m; ++i) {
        // After the division by g, (i + 1) / g shares no factor with r / g, so it must divide n -
        // i without remainder. For n 5 and k 2, r goes from 1 to 5 and then to 5 * (4 / 2) = 10.
        const std::int64_t g = std::gcd(r, i + 1);
        std::int64_t next = 0;
        if (__builtin_mul_overflow(r / g, (n - i) / ((i + 1) / g), &next))
            return std::numeric_limits<std::int64_t>::max();
        r = next;
    }
    return r;
}

// Expects factors of 0 or more, since an overflow gives the largest value whatever the signs.
std::int64_t SolutionFinder::SaturatingProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::numeric_limits<std::int64_t>::max();
    return product;
}

// Fills _lastSearch after a combination search. An empty StoppedBy means the candidates were
// exhausted, which is tested first because the last candidate may also hit a limit. The deadline
// wins over the solution limit when both hold. The remaining case is reported as max-states, which
// for REMOVE stands for its own subset cap.
void SolutionFinder::ReportCombinationSearch(std::int64_t tested, std::int64_t candidates, std::size_t kept,
                                             std::int32_t maxSolutions) {
    _lastSearch.Tested = tested;
    _lastSearch.Candidates = candidates;
    if (tested >= candidates)
        _lastSearch.StoppedBy.clear();
    else if (IsDeadlineExceeded())
        _lastSearch.StoppedBy = "deadline";
    else if (static_cast<std::int64_t>(kept) >= maxSolutions)
        _lastSearch.StoppedBy = "max-solutions";
    else
        _lastSearch.StoppedBy = "max-states";
}

// A positive shapeWidth overrides the width of the stored shape. GridHeight works the same way, so
// the search grid can be larger or smaller than puzzle.Shape.
std::int32_t SolutionFinder::GridWidth(const Puzzle& puzzle) {
    return puzzle.shapeWidth > 0 ? puzzle.shapeWidth : puzzle.Shape.Width();
}
std::int32_t SolutionFinder::GridHeight(const Puzzle& puzzle) {
    return puzzle.shapeHeight > 0 ? puzzle.shapeHeight : puzzle.Shape.Height();
}
std::int32_t SolutionFinder::GridDepth(const Puzzle& puzzle) {
    return puzzle.ShapeMode == Puzzle::ShapeModeType::TRIANGLE ? 3 : 2;
}

// Brings the shape to the size the search uses. Only the part common to both sizes is copied: with
// a stored width of 3 and a shapeWidth of 2, the sticks in column 2 are dropped.
Array3D<bool> SolutionFinder::CreateMatchesFromPuzzle(const Puzzle& puzzle) {
    const std::int32_t w = GridWidth(puzzle), h = GridHeight(puzzle), d = GridDepth(puzzle);
    const auto& shape = puzzle.Shape;
    if (shape.Width() == w && shape.Height() == h && shape.Depth() == d)
        return shape;
    Array3D<bool> grid(w, h, d);
    for (std::int32_t x = 0; x < std::min(w, shape.Width()); ++x)
        for (std::int32_t y = 0; y < std::min(h, shape.Height()); ++y)
            for (std::int32_t z = 0; z < std::min(d, shape.Depth()); ++z)
                grid.Set(x, y, z, shape.Get(x, y, z));
    return grid;
}

SolutionFinder::GridState SolutionFinder::CreateInitialState(const Puzzle& puzzle) {
    return GridState(CreateMatchesFromPuzzle(puzzle));
}

// Lists the sticks of puzzle.Shape itself, not of the resized grid, so a stick may lie outside the
// search grid; SearchCandidates tests for that. The scan order numbers the sticks, and so fixes
// the order of the subsets and which solutions a limit keeps.
SolutionFinder::SlotList SolutionFinder::GetAllMatchPositions(const Puzzle& puzzle) {
    SlotList list;
    const auto& s = puzzle.Shape;
    for (std::int32_t x = 0; x < s.Width(); ++x)
        for (std::int32_t y = 0; y < s.Height(); ++y)
            for (std::int32_t z = 0; z < s.Depth(); ++z)
                if (s.Get(x, y, z))
                    list.push_back({x, y, z});
    return list;
}

// Walks the search grid, which may reach past the stored shape; a slot out there counts as empty.
SolutionFinder::SlotList SolutionFinder::GetAllEmptyMatchPositions(const Puzzle& puzzle) {
    SlotList list;
    const auto& s = puzzle.Shape;
    const std::int32_t w = GridWidth(puzzle), h = GridHeight(puzzle), d = GridDepth(puzzle);
    for (std::int32_t x = 0; x < w; ++x)
        for (std::int32_t y = 0; y < h; ++y)
            for (std::int32_t z = 0; z < d; ++z) {
                // Tested first so that Get is not asked for a slot the stored shape does not have.
                const bool inside = x < s.Width() && y < s.Height() && z < s.Depth();
                if (!inside || !s.Get(x, y, z))
                    list.push_back({x, y, z});
            }
    return list;
}

SolutionFinder::GridState SolutionFinder::CreateStateByRemovingMatches(const Puzzle& puzzle,
                                                                       const SlotList& remove) {
    return CreateStateByMovingMatches(puzzle, remove, {});
}

SolutionFinder::GridState SolutionFinder::CreateStateByAddingMatches(const Puzzle& puzzle,
                                                                     const SlotList& add) {
    return CreateStateByMovingMatches(puzzle, {}, add);
}

// Starts from the puzzle's figure, not from an earlier state, and records removals before
// additions. The searches draw the two lists from sticks and from empty slots, which have no slot
// in common, so an addition cannot undo a removal.
SolutionFinder::GridState SolutionFinder::CreateStateByMovingMatches(const Puzzle& puzzle,
                                                                     const SlotList& remove,
                                                                     const SlotList& add) {
    GridState state(CreateMatchesFromPuzzle(puzzle));
    for (const auto& s : remove) {
        state.Matches->Set(s.X, s.Y, s.Z, false);
        state.Moves.push_back({s.X, s.Y, s.Z, true});
    }
    for (const auto& s : add) {
        state.Matches->Set(s.X, s.Y, s.Z, true);
        state.Moves.push_back({s.X, s.Y, s.Z, false});
    }
    return state;
}

// The result carries exactly the given moves; those already in state are not taken over. Each move
// is written straight into the grid, so the template path screens them with HasOutOfBoundsMoves
// first. A state without a grid takes the moves alone.
SolutionFinder::GridState SolutionFinder::ApplyMovesToState(const GridState& state,
                                                            const std::vector<Move>& moves) {
    GridState next(state.Matches, moves);
    if (next.Matches)
        for (const auto& m : moves)
            next.Matches->Set(m.X, m.Y, m.Z, !m.IsRemove);
    return next;
}

// Gives nothing when fast validation is switched off or the grid does not fit the bitset. Callers
// must then validate through the calculators.
std::optional<FastShapeValidator> SolutionFinder::MakeFastValidator(const Puzzle& puzzle) const {
    const std::int32_t w = GridWidth(puzzle), h = GridHeight(puzzle), d = GridDepth(puzzle);
    if (!_fastValidation || !FastShapeValidator::Fits(w, h, d))
        return std::nullopt;
    return FastShapeValidator(puzzle, w, h, d);
}

// --- entry ---------------------------------------------------------------------------------

std::vector<SolutionFinder::GridState>
SolutionFinder::FindAllSolutions(const Puzzle& puzzle, std::int32_t maxSolutions, std::int64_t maxStates,
                                 std::optional<TimePoint> deadlineUtc, SearchStrategy strategy) {
    // Both come before any search, since the searches read the deadline and write the report
    // through these members.
    _deadlineUtc = deadlineUtc;
    _lastSearch = {};
    const bool hasTemplates = puzzle.Solutions && !puzzle.Solutions->empty();
    // An explicit Template request does not fall back to a search; without templates it logs a
    // warning and returns nothing.
    if (strategy == SearchStrategy::Template) {
        _lastSearchMode = "template";
        if (hasTemplates)
            return FindAllSolutions_TemplateFastPath(puzzle, maxSolutions);
        Log::Warning(std::string(kTag) + "Template strategy selected but puzzle has no template solutions.");
        return {};
    }
    // Auto tries the templates only when GameShapeValue is -1, and takes their result only if at
    // least one solution came out. Otherwise the search by game mode runs.
    if (strategy == SearchStrategy::Auto && hasTemplates && puzzle.GameShapeValue == -1) {
        auto found = FindAllSolutions_TemplateFastPath(puzzle, maxSolutions);
        if (!found.empty()) {
            _lastSearchMode = "template";
            return found;
        }
    }
    _lastSearchMode = "combinatorial";
    // REMOVE takes no maxStates and is bounded by _removeSubsetCap instead. A mode without a case
    // here leaves the switch and is searched breadth-first.
    switch (puzzle.gameMode) {
    case Puzzle::GameMode::REMOVE:
        return FindAllSolutions_Combinatorial(puzzle, maxSolutions);
    case Puzzle::GameMode::MOVE:
        return FindAllSolutions_MoveCombinatorial(puzzle, maxSolutions, maxStates);
    case Puzzle::GameMode::ADD:
        return FindAllSolutions_AddCombinatorial(puzzle, maxSolutions, maxStates);
    }
    return FindAllSolutions_BFS(puzzle, maxSolutions, maxStates);
}

namespace {
// The combination searches walk subsets of a fixed size; "any number" has no such size.
bool RejectNegativeMoveCount(const Puzzle& puzzle, const char* mode, SolutionFinder::SearchReport& report) {
    // Zero passes: it stands for the one candidate that changes nothing.
    if (puzzle.GameModeValue >= 0)
        return false;
    Log::Warning(std::string(kTag) + mode + " search needs a move count of at least 0, but puzzle " +
                 puzzle.Name + " has " + Str(puzzle.GameModeValue) + ". Returning no solutions.");
    report.StoppedBy = "negative move count";
    return true;
}
} // namespace

// --- the combination searches ------------------------------------------------------------

namespace {
// The subsets a search walks: the one empty subset for k = 0, else the first cap of them.
std::int64_t SubsetsWalked(std::int64_t combinations, std::int32_t k, std::int64_t cap) {
    // The cap does not apply to the empty subset, so k 0 gives one candidate even with a cap of 0.
    if (k == 0)
        return 1;
    return std::max<std::int64_t>(0, std::min(combinations, cap));
}

// Rounds up for a of 0 or more and b above 0, so 10 by 4 gives 3. Adding b - 1 before the division
// would overflow when a is a saturated count.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return a / b + (a % b != 0 ? 1 : 0);
}

// b must not be negative, or the subtraction in the test would itself overflow.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    return a > std::numeric_limits<std::int64_t>::max() - b ? std::numeric_limits<std::int64_t>::max()
                                                            : a + b;
}
} // namespace

void SolutionFinder::SetThreads(std::int32_t threads) {
    // hardware_concurrency may return 0 when it cannot tell, hence the floor of 1.
    // SearchCandidates sizes its parts and its list of walkers by this number.
    _threads =
        threads > 0 ? threads : static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

// Tests the candidates of a plan: outer remove subsets, called rows below, each paired with inner
// add subsets. Candidate i of row o has index o * inner + i, so with inner 5 the third add subset
// of row 2 is number 12. Parts are worked on by several threads, but answers, limits and counts
// are settled by index, so work done beyond the stopping point does not show in the result.
SolutionFinder::CandidateTally SolutionFinder::SearchCandidates(const Puzzle& puzzle, const SlotList& sticks,
                                                                const SlotList& empty,
                                                                const CandidatePlan& plan) {
    CandidateTally tally;
    // Covers a k larger than the number of slots, a deadline that has already passed and limits of
    // 0. Returning here also keeps a zero plan.outer or plan.inner away from the divisions below.
    if (plan.outer <= 0 || plan.inner <= 0)
        return tally;
    // A side the plan does not use gets subset size 0, so its index lists are empty and Unrank and
    // Next are skipped for it.
    const std::int32_t removeK = plan.removes ? plan.k : 0, addK = plan.adds ? plan.k : 0;
    const SubsetOrder removeOrder(static_cast<std::int32_t>(sticks.size()), removeK);
    const SubsetOrder addOrder(static_cast<std::int32_t>(empty.size()), addK);

    // The bitset checks, and the walk that rules out most candidates unchecked, when the figure's
    // sticks all lie on its grid; else the calculators.
    auto fast = MakeFastValidator(puzzle);
    FastShapeValidator::Bits base;
    std::vector<std::int32_t> stickFlat, emptyFlat;
    std::optional<CandidateSearch> walk;
    if (fast) {
        bool onGrid = true;
        // The sticks come from the stored shape, which can be larger than the grid. A stick at x 3
        // has no place on a grid of width 3, and one such stick is enough to give up the bitset.
        for (const auto& s : sticks)
            onGrid = onGrid && s.X < fast->Width() && s.Y < fast->Height() && s.Z < fast->Depth();
        if (onGrid) {
            base = fast->FromGrid(CreateMatchesFromPuzzle(puzzle));
            for (const auto& s : sticks)
                stickFlat.push_back(fast->FlatIndex(s.X, s.Y, s.Z));
            for (const auto& s : empty)
                emptyFlat.push_back(fast->FlatIndex(s.X, s.Y, s.Z));
            // Without goal counts there is no walk, but the bitset stays in use and the candidates
            // are checked one by one.
            if (auto counts = fast->GoalCounts())
                walk.emplace(*fast, std::move(*counts), base, stickFlat, emptyFlat, addK);
        } else {
            // The worker below picks the calculators by finding fast empty.
            fast.reset();
        }
    }

    // Parts of consecutive candidates: whole runs of remove subsets, or, when there are too few
    // of those to share out, slices of the add subsets of each.
    const std::int32_t threads = _threads;
    // Aims at 64 parts per thread. With 4 threads that is 256, so 1000 remove subsets go in runs
    // of 4, which makes 250 parts.
    const std::int64_t wanted = 64 * std::int64_t{threads};
    std::int64_t outerPerPart = 1, innerPerPart = plan.inner;
    if (plan.outer >= wanted)
        outerPerPart = CeilDiv(plan.outer, wanted);
    else if (plan.inner >= 2048)
        innerPerPart = CeilDiv(plan.inner, std::min(CeilDiv(wanted, plan.outer), plan.inner / 1024));
    // Slices hold at least 1024 add subsets. One row of 10000 with 4 threads asks for the smaller
    // of 256 and 9 slices, so a slice takes 1112 and there are 9 of them. Either outerPerPart or
    // innerParts is 1, since only one direction is cut into shares.
    const std::int64_t innerParts = CeilDiv(plan.inner, innerPerPart);
    const std::int64_t parts = CeilDiv(plan.outer, outerPerPart) * innerParts;
    // No part needs to keep more answers than the search keeps.
    const std::int64_t maxAnswers = std::max<std::int64_t>(1, plan.maxSolutions);

    std::atomic<bool> stop{false}, deadlinePassed{false};
    std::mutex clockMutex;
    // Polled by the workers. Once stop is set, the flag alone answers; until then the clock is
    // read under the mutex, so two workers do not call _now at the same time. deadlinePassed
    // records that time was the reason, because stop is also handed to RunOrderedParts.
    const std::function<bool()> shouldStop = [&] {
        if (stop.load(std::memory_order_relaxed))
            return true;
        std::lock_guard lock(clockMutex);
        if (!IsDeadlineExceeded())
            return false;
        deadlinePassed = true;
        stop = true;
        return true;
    };

    struct Answer {
        std::int64_t index;     // in the search's order
        std::int64_t checkedAt; // the part's full checks up to it
        GridState state;
    };
    struct PartResult {
        std::int64_t end = 0; // one past the part's last candidate
        std::int64_t checked = 0;
        std::vector<Answer> answers;
        // Stays false when a part is abandoned midway. merge then discards its answers, because
        // the candidates up to end were not all looked at.
        bool complete = false;
    };
    // Indexed by thread and built on first use, then reused for that thread's later parts.
    std::vector<std::optional<CandidateSearch::Walker>> walkers(static_cast<std::size_t>(threads));

    auto work = [&](std::int64_t part, std::int32_t thread, PartResult& out) {
        // Splits the part number back into rows and a slice of add subsets. With 9 slices per row,
        // part 11 is row 1, slice 2.
        const std::int64_t o0 = part / innerParts * outerPerPart,
                           o1 = std::min(plan.outer, o0 + outerPerPart);
        const std::int64_t i0 = part % innerParts * innerPerPart,
                           i1 = std::min(plan.inner, i0 + innerPerPart);
        // The index after the last row's last candidate: rows 0 to 2 with inner 5 end at 2 * 5 + 5
        // = 15. It saturates because the product of the two subset counts can pass 64 bits.
        out.end = SaturatingAdd(SaturatingProduct(o1 - 1, plan.inner), i1);
        if (shouldStop())
            return;
        std::vector<std::int32_t> removed(static_cast<std::size_t>(removeK)),
            added(static_cast<std::size_t>(addK));
        std::vector<std::int32_t> first(static_cast<std::size_t>(addK)), last(static_cast<std::size_t>(addK));
        if (removeK > 0)
            removeOrder.Unrank(o0, removed.data());
        // Both ends of the slice are included, so last is the subset at i1 - 1. The walk needs
        // both, the plain loop only first.
        if (addK > 0) {
            addOrder.Unrank(i0, first.data());
            addOrder.Unrank(i1 - 1, last.data());
        }
        SlotList removeSet(static_cast<std::size_t>(removeK)), addSet(static_cast<std::size_t>(addK));
        auto fillSets = [&](const std::int32_t* adds) {
            for (std::int32_t j = 0; j < removeK; ++j)
                removeSet[static_cast<std::size_t>(j)] =
                    sticks[static_cast<std::size_t>(removed[static_cast<std::size_t>(j)])];
            for (std::int32_t j = 0; j < addK; ++j)
                addSet[static_cast<std::size_t>(j)] = empty[static_cast<std::size_t>(adds[j])];
        };
        // True when the part holds as many answers as can be kept.
        auto keep = [&](std::int64_t index, const std::int32_t* adds) {
            fillSets(adds);
            // out.checked already includes this candidate. Storing it lets merge count the checks
            // up to this answer even if the part went on past it.
            out.answers.push_back(
                {index, out.checked, CreateStateByMovingMatches(puzzle, removeSet, addSet)});
            return static_cast<std::int64_t>(out.answers.size()) >= maxAnswers;
        };
        // Counts across rows. In REMOVE a row has one candidate, so a counter restarted per row
        // would stay at 1 and the deadline would not be polled.
        std::int32_t paced = 0;

        for (std::int64_t o = o0; o < o1; ++o) {
            // Unrank has already set up the first row, so Next runs from the second row on.
            if (o > o0 && removeK > 0)
                removeOrder.Next(removed.data());
            const std::int64_t rowStart = SaturatingProduct(o, plan.inner);
            if (walk) {
                auto& walker = walkers[static_cast<std::size_t>(thread)];
                if (!walker)
                    walker.emplace(*walk, shouldStop);
                // True means stop: the part returns with complete still false.
                if (walker->Step())
                    return;
                // False drops the row with all its add subsets. They are not counted as checked
                // and so end up among the rejected.
                if (!walker->Remove(removed.data(), removeK))
                    continue;
                // Without additions the row itself is the candidate. keep gets a null pointer
                // here, which fillSets does not read because addK is 0.
                if (!plan.adds) {
                    ++out.checked;
                    if (walker->IsAnswer() && keep(rowStart, nullptr))
                        break;
                    continue;
                }
                CandidateSearch::Tally found;
                // The walk continues from the part's own count and gets only the room that is
                // left, so checkedAt is measured from the start of the part, as merge needs it.
                found.checked = out.checked;
                found.maxAnswers = maxAnswers - static_cast<std::int64_t>(out.answers.size());
                if (!walker->Add(first.data(), last.data(), found))
                    return;
                for (std::size_t j = 0; j < found.checkedAt.size(); ++j) {
                    const std::int32_t* adds = found.answers.data() + j * static_cast<std::size_t>(addK);
                    // Set to the count at this answer, because keep copies out.checked into it.
                    // The count for the whole walk is restored after the loop.
                    out.checked = found.checkedAt[j];
                    // The walk hands back subsets, not positions, so Rank recovers the place
                    // within the row.
                    keep(SaturatingAdd(rowStart, addOrder.Rank(adds)), adds);
                }
                out.checked = found.checked;
                if (found.full)
                    break;
                continue;
            }

            // Every candidate checked: on the bitset, or by the calculators on a built state.
            FastShapeValidator::Bits removedBits = base;
            // The removals are the same for the whole row, so they are cleared once and each
            // candidate only sets its additions on a copy.
            if (fast)
                for (std::int32_t j = 0; j < removeK; ++j)
                    removedBits.Reset(
                        stickFlat[static_cast<std::size_t>(removed[static_cast<std::size_t>(j)])]);
            // Next has advanced added in the row before, so each row starts again from the slice's
            // first subset.
            std::copy(first.begin(), first.end(), added.begin());
            bool full = false;
            for (std::int64_t i = i0; i < i1 && !full; ++i) {
                if (i > i0 && addK > 0)
                    addOrder.Next(added.data());
                if (++paced >= CandidateSearch::PaceSteps) {
                    paced = 0;
                    if (shouldStop())
                        return;
                }
                bool valid = false;
                if (fast) {
                    auto bits = removedBits;
                    for (std::int32_t j = 0; j < addK; ++j)
                        bits.Set(emptyFlat[static_cast<std::size_t>(added[static_cast<std::size_t>(j)])]);
                    // Leaves before the count goes up, so out.checked covers only candidates that
                    // got the full validation.
                    if (fast->QuickReject(bits))
                        continue;
                    valid = fast->Validate(bits, plan.expected);
                } else {
                    fillSets(added.data());
                    // The move search filters the pair before it builds the state.
                    if (plan.removes && plan.adds && QuickRejectMoveBeforeState(puzzle, removeSet, addSet))
                        continue;
                    const auto state = CreateStateByMovingMatches(puzzle, removeSet, addSet);
                    if (!(plan.removes && plan.adds) && QuickRejectBeforeValidation(&*state.Matches, &puzzle))
                        continue;
                    valid = ValidateSolution(state, puzzle, plan.expected);
                }
                ++out.checked;
                if (valid)
                    full = keep(SaturatingAdd(rowStart, i), added.data());
            }
            if (full)
                break;
        }
        // Also reached by the break of a full part, whose end then lies past what was examined.
        // merge does not read that end: the part holds as many answers as the search keeps, so
        // merge stops at one of them.
        out.complete = true;
    };

    std::int64_t checked = 0;
    // Must receive the parts in order, since it appends their answers and overwrites tested with
    // the end of the latest one. Returning false ends the search.
    auto merge = [&](PartResult&& part) {
        if (!part.complete) {
            tally.timedOut = true;
            return false;
        }
        for (auto& answer : part.answers) {
            tally.kept.push_back(std::move(answer.state));
            const bool enough = static_cast<std::int64_t>(tally.kept.size()) >= plan.maxSolutions;
            // An answer at index 41 that ends the search makes tested 42, whatever its part did
            // afterwards. plan.maxStates is consulted only here, on an answer; apart from that,
            // plan.outer and plan.inner set the bound.
            if (enough || (plan.maxStates && answer.index + 1 >= *plan.maxStates)) {
                tally.tested = answer.index + 1;
                checked += answer.checkedAt;
                tally.reachedMaxSolutions = enough;
                return false;
            }
        }
        tally.tested = part.end;
        checked += part.checked;
        return true;
    };
    RunOrderedParts<PartResult>(parts, threads, stop, work, merge);
    // Candidates passed over without a full check, by a quick reject or by the walk, count as
    // rejected.
    tally.rejected = tally.tested - checked;
    tally.timedOut = tally.timedOut || deadlinePassed;
    return tally;
}

// --- REMOVE --------------------------------------------------------------------------------

std::vector<SolutionFinder::GridState>
SolutionFinder::FindAllSolutions_Combinatorial(const Puzzle& puzzle, std::int32_t maxSolutions) {
    if (RejectNegativeMoveCount(puzzle, "REMOVE", _lastSearch))
        return {};
    const std::int32_t k = puzzle.GameModeValue;
    const SlotList sticks = GetAllMatchPositions(puzzle);
    const auto n = static_cast<std::int32_t>(sticks.size());
    Log::Info(std::string(kTag) + "Starting combinatorial search for puzzle " + puzzle.Name);
    Log::Info(std::string(kTag) + "Mode: REMOVE " + Str(k) + " matches");
    Log::Info(std::string(kTag) + "Total matches: " + Str(n) + ", Remove: " + Str(k));
    const std::int64_t c = CalculateCombinations(n, k);
    Log::Info(std::string(kTag) + "Expected combinations: C(" + Str(n) + "," + Str(k) +
              ") = " + FormatCount(c));
    // A passed deadline gives 0 subsets. SearchCandidates then returns at once, but the log and
    // the report below are still written.
    const std::int64_t subsets = IsDeadlineExceeded() ? 0 : SubsetsWalked(c, k, _removeSubsetCap);
    Log::Info(std::string(kTag) + "Generated " + FormatCount(subsets) + " combinations to test");

    CandidatePlan plan;
    plan.k = k;
    plan.removes = true;
    plan.outer = subsets;
    plan.inner = 1;
    // The number of sticks left after the removal: 12 sticks and k 3 leave 9.
    plan.expected = n - k;
    plan.maxSolutions = maxSolutions;
    auto found = SearchCandidates(puzzle, sticks, {}, plan);
    if (found.reachedMaxSolutions)
        Log::Info(std::string(kTag) + "Reached max solutions limit (" + Str(maxSolutions) + ")");
    if (IsDeadlineExceeded())
        Log::Warning(
            std::string(kTag) + "REMOVE search timed out. Tested variants: " + FormatCount(found.tested) +
            "/" + FormatCount(subsets) + " (expected total: " + FormatCount(c) +
            "), rejectedByPreFilter: " + FormatCount(found.rejected) + ". Returning partial results.");
    // Gets the full count c and not the capped subsets, so a search cut short by the cap is not
    // reported as complete.
    ReportCombinationSearch(found.tested, c, found.kept.size(), maxSolutions);
    Log::Info(std::string(kTag) + "Combinatorial search complete. Tested: " + FormatCount(found.tested) +
              ", Rejected by pre-filter: " + FormatCount(found.rejected) +
              ", Solutions found: " + FormatCount(static_cast<std::int64_t>(found.kept.size())));
    // kept is a member of a local variable, which a plain return would copy.
    return std::move(found.kept);
}

// --- ADD -----------------------------------------------------------------------------------

std::vector<SolutionFinder::GridState>
SolutionFinder::FindAllSolutions_AddCombinatorial(const Puzzle& puzzle, std::int32_t maxSolutions,
                                                  std::int64_t maxStates) {
    if (RejectNegativeMoveCount(puzzle, "ADD", _lastSearch))
        return {};
    const std::int32_t k = puzzle.GameModeValue;
    const SlotList sticks = GetAllMatchPositions(puzzle);
    const auto n = static_cast<std::int32_t>(sticks.size());
    const SlotList empty = GetAllEmptyMatchPositions(puzzle);
    const auto e = static_cast<std::int32_t>(empty.size());
    const std::int64_t c = CalculateCombinations(e, k);
    Log::Info(std::string(kTag) + "Starting combinatorial ADD search for puzzle " + puzzle.Name);
    Log::Info(std::string(kTag) + "Empty slots: " + FormatCount(e) + ", Add: " + Str(k) +
              ", Expected: " + FormatCount(c));
    const std::int64_t subsets = IsDeadlineExceeded() ? 0 : SubsetsWalked(c, k, maxStates);

    CandidatePlan plan;
    plan.k = k;
    plan.adds = true;
    // The single row is the untouched figure. All the work lies in its add subsets, capped by
    // maxStates, and SearchCandidates cuts them into slices when there are enough.
    plan.outer = 1;
    plan.inner = subsets;
    plan.expected = n + k;
    plan.maxSolutions = maxSolutions;
    auto found = SearchCandidates(puzzle, sticks, empty, plan);
    if (IsDeadlineExceeded())
        Log::Warning(
            std::string(kTag) + "ADD search timed out. Tested variants: " + FormatCount(found.tested) + "/" +
            FormatCount(subsets) + " (expected total: " + FormatCount(c) +
            "), rejectedByPreFilter: " + FormatCount(found.rejected) + ". Returning partial results.");
    ReportCombinationSearch(found.tested, c, found.kept.size(), maxSolutions);
    Log::Info(std::string(kTag) + "ADD search complete. Tested: " + FormatCount(found.tested) +
              ", Rejected by pre-filter: " + FormatCount(found.rejected) +
              ", Solutions found: " + FormatCount(static_cast<std::int64_t>(found.kept.size())));
    return std::move(found.kept);
}

// --- MOVE ----------------------------------------------------------------------------------

std::vector<SolutionFinder::GridState>
SolutionFinder::FindAllSolutions_MoveCombinatorial(const Puzzle& puzzle, std::int32_t maxSolutions,
                                                   std::int64_t maxStates) {
    if (RejectNegativeMoveCount(puzzle, "MOVE", _lastSearch))
        return {};
    const std::int32_t k = puzzle.GameModeValue;
    const SlotList sticks = GetAllMatchPositions(puzzle);
    const SlotList empty = GetAllEmptyMatchPositions(puzzle);
    const auto n = static_cast<std::int32_t>(sticks.size());
    const auto e = static_cast<std::int32_t>(empty.size());
    const std::int64_t cr = CalculateCombinations(n, k);
    const std::int64_t ca = CalculateCombinations(e, k);
    // The product saturates when it passes 64 bits. It serves the log and the report; the search
    // itself is bounded by plan.outer and plan.inner.
    const std::int64_t expected = SaturatingProduct(cr, ca);
    Log::Info(std::string(kTag) + "Starting combinatorial MOVE search for puzzle " + puzzle.Name);
    Log::Info(std::string(kTag) + "Remove from " + FormatCount(n) + ", add to " + FormatCount(e) +
              ", moves: " + Str(k) + ", expected states: " + FormatCount(expected));
    const bool late = IsDeadlineExceeded();
    const std::int64_t removeSets = late ? 0 : SubsetsWalked(cr, k, maxStates);
    // This is 0 when k exceeds the empty slots or the deadline has passed. plan.outer tests for
    // that first, because CeilDiv divides by it.
    const std::int64_t addSets = late ? 0 : SubsetsWalked(ca, k, maxStates);
    Log::Info(std::string(kTag) + "Generated remove sets: " + FormatCount(removeSets) +
              ", add sets: " + FormatCount(addSets));

    CandidatePlan plan;
    plan.k = k;
    plan.removes = true;
    plan.adds = true;
    // A remove subset is begun only while fewer than maxStates candidates are tested and some
    // solution is still wanted.
    plan.outer = maxSolutions <= 0 || maxStates <= 0 || addSets == 0
                     ? 0
                     : std::min(removeSets, CeilDiv(maxStates, addSets));
    // Rows are planned whole. With maxStates 10 and 4 add sets, outer is 3, so up to 12 candidates
    // may be tested; an answer at index 9 or later ends the search sooner.
    plan.inner = addSets;
    // A move leaves the number of sticks unchanged.
    plan.expected = n;
    plan.maxSolutions = maxSolutions;
    plan.maxStates = maxStates;
    auto found = SearchCandidates(puzzle, sticks, empty, plan);
    if (found.timedOut || IsDeadlineExceeded())
        Log::Warning(std::string(kTag) +
                     "MOVE search timed out. Tested variants: " + FormatCount(found.tested) + "/" +
                     FormatCount(expected) + ", rejectedByPreFilter: " + FormatCount(found.rejected) +
                     ". Returning partial results.");
    ReportCombinationSearch(found.tested, expected, found.kept.size(), maxSolutions);
    Log::Info(std::string(kTag) + "MOVE search complete. Tested: " + FormatCount(found.tested) +
              ", Rejected by pre-filter: " + FormatCount(found.rejected) +
              ", Solutions found: " + FormatCount(static_cast<std::int64_t>(found.kept.size())));
    return std::move(found.kept);
}

// --- breadth-first -------------------------------------------------------------------------

std::vector<SolutionFinder::GridState> SolutionFinder::GenerateNextStates(const GridState& state) {
    // Yields one state per stick still on the grid, with that stick removed and the removal
    // appended to the moves. It adds no sticks, so a grid reached after d steps has d sticks fewer
    // than the start.
    std::vector<GridState> next;
    if (!state.Matches)
        return next;
    const auto& m = *state.Matches;
    for (std::int32_t x = 0; x < m.Width(); ++x)
        for (std::int32_t y = 0; y < m.Height(); ++y)
            for (std::int32_t z = 0; z < m.Depth(); ++z)
                if (m.Get(x, y, z)) {
                    auto clone = state.Clone();
                    clone.Matches->Set(x, y, z, false);
                    clone.Moves.push_back({x, y, z, true});
                    next.push_back(std::move(clone));
                }
    return next;
}

// Explores the figure by single removals. A state with k moves is tested and not expanded further;
// a shorter one is replaced by its successors.
std::vector<SolutionFinder::GridState> SolutionFinder::FindAllSolutions_BFS(const Puzzle& puzzle,
                                                                            std::int32_t maxSolutions,
                                                                            std::int64_t maxStates) {
    const std::int32_t k = puzzle.GameModeValue;
    std::deque<GridState> queue;
    queue.push_back(CreateInitialState(puzzle));
    // Removing A and then B gives the same grid as B and then A, and only the first of them is
    // queued. Each step removes one stick, so equal grids lie at equal depth and no final grid is
    // lost.
    std::unordered_set<std::string> visited{queue.front().GetHash()};
    Log::Info(std::string(kTag) + "Starting BFS search for puzzle " + puzzle.Name);
    Log::Info(std::string(kTag) + "Mode: " + Domain::EnumName(puzzle.gameMode) +
              ", Moves required: " + Str(k));
    const auto fast = MakeFastValidator(puzzle);
    std::vector<GridState> kept;
    std::int64_t explored = 0, rejected = 0;
    if (maxStates > 0) {
        // front() is valid on each pass: the initial state is queued above, and the loop breaks at
        // its end once the queue is empty.
        while (!IsDeadlineExceeded()) {
            GridState state = std::move(queue.front());
            queue.pop_front();
            ++explored;
            if (static_cast<std::int32_t>(state.Moves.size()) == k) {
                bool reject, valid = false;
                if (fast) {
                    const auto bits = fast->FromGrid(*state.Matches);
                    reject = fast->QuickReject(bits);
                    valid = !reject && fast->Validate(bits, -1);
                } else {
                    reject = QuickRejectBeforeValidation(&*state.Matches, &puzzle);
                    valid = !reject && ValidateSolution(state, puzzle, -1);
                }
                if (reject) {
                    ++rejected;
                } else if (valid) {
                    // Written out here because the state is moved into kept before the log line
                    // needs its moves.
                    std::string moves;
                    for (std::size_t i = 0; i < state.Moves.size(); ++i)
                        moves += (i > 0 ? "," : "") + state.Moves[i].ToString();
                    kept.push_back(std::move(state));
                    Log::Info(std::string(kTag) + "Found solution #" +
                              Str(static_cast<std::int64_t>(kept.size())) + ": " + moves);
                    if (static_cast<std::int64_t>(kept.size()) >= maxSolutions) {
                        Log::Info(std::string(kTag) + "Reached max solutions limit (" + Str(maxSolutions) +
                                  ")");
                        break;
                    }
                }
            } else {
                for (auto& next : GenerateNextStates(state))
                    if (visited.insert(next.GetHash()).second)
                        queue.push_back(std::move(next));
            }
            // Tested after the state was handled, so the one that reaches maxStates is still
            // explored.
            if (explored >= maxStates || queue.empty())
                break;
        }
    }
    // The queue holds what is still to explore; the search is complete when it ran empty.
    _lastSearch.Tested = explored;
    // No total is worked out in advance for this search, so -1 takes its place.
    _lastSearch.Candidates = -1;
    // Comes first so that a search whose last state also hits a limit still counts as complete.
    if (queue.empty() && explored > 0)
        _lastSearch.StoppedBy.clear();
    else if (IsDeadlineExceeded())
        _lastSearch.StoppedBy = "deadline";
    else if (static_cast<std::int64_t>(kept.size()) >= maxSolutions)
        _lastSearch.StoppedBy = "max-solutions";
    else
        _lastSearch.StoppedBy = "max-states";
    if (IsDeadlineExceeded())
        Log::Warning(std::string(kTag) + "BFS search timed out. States explored: " + FormatCount(explored) +
                     ", rejectedByPreFilter: " + FormatCount(rejected) + ". Returning partial results.");
    Log::Info(std::string(kTag) + "BFS search complete. States explored: " + FormatCount(explored) +
              ", Rejected by pre-filter: " + FormatCount(rejected) +
              ", Solutions found: " + FormatCount(static_cast<std::int64_t>(kept.size())));
    return kept;
}

// --- template fast path --------------------------------------------------------------------

bool SolutionFinder::TryBuildMovesFromTemplate(const Puzzle& puzzle, const Array3D<bool>& solution,
                                               std::int32_t k, std::vector<Move>& moves,
                                               std::string& rejectReason) {
    // Compares the shape with the template shifted by the solution offset: slots filled only in
    // the shape become removals, slots filled only in the template become additions. They are
    // accepted only if their numbers fit the game mode and k. On failure moves stays empty and
    // rejectReason tells why.
    moves.clear();
    const auto& shape = puzzle.Shape;
    if (solution.Width() != shape.Width() || solution.Height() != shape.Height() ||
        solution.Depth() != shape.Depth()) {
        rejectReason = "template shape mismatch. template=" + Str(solution.Width()) + "x" +
                       Str(solution.Height()) + "x" + Str(solution.Depth()) +
                       ", puzzle=" + Str(shape.Width()) + "x" + Str(shape.Height()) + "x" +
                       Str(shape.Depth());
        return false;
    }
    using Key = std::tuple<std::int32_t, std::int32_t, std::int32_t>; // (y, x, z): the diff order
    std::vector<Key> source, target;
    for (std::int32_t x = 0; x < shape.Width(); ++x)
        for (std::int32_t y = 0; y < shape.Height(); ++y)
            for (std::int32_t z = 0; z < shape.Depth(); ++z) {
                if (shape.Get(x, y, z))
                    source.emplace_back(y, x, z);
                if (!solution.Get(x, y, z))
                    continue;
                // A move is a slot number of its own; an offset that pushes a template stick past
                // what one can hold describes no move at all.
                const std::int64_t tx = std::int64_t{x} + puzzle.SolutionOffsetX;
                const std::int64_t ty = std::int64_t{y} + puzzle.SolutionOffsetY;
                if (tx < INT32_MIN || tx > INT32_MAX || ty < INT32_MIN || ty > INT32_MAX) {
                    rejectReason = "solution offset (" + Str(puzzle.SolutionOffsetX) + ", " +
                                   Str(puzzle.SolutionOffsetY) + ") moves the template off every slot";
                    return false;
                }
                // With a SolutionOffsetX of 1, a template stick at x 1 is compared with the
                // shape's slot at x 2. The shifted slot may lie outside the shape, even below
                // zero; the caller deals with that.
                target.emplace_back(static_cast<std::int32_t>(ty), static_cast<std::int32_t>(tx), z);
            }
    // The loops run over x first but the keys order by y, and set_difference needs both lists
    // sorted the same way. The order also makes the moves come out row by row.
    std::sort(source.begin(), source.end());
    std::sort(target.begin(), target.end());
    std::vector<Key> removeDiff, addDiff;
    std::set_difference(source.begin(), source.end(), target.begin(), target.end(),
                        std::back_inserter(removeDiff));
    std::set_difference(target.begin(), target.end(), source.begin(), source.end(),
                        std::back_inserter(addDiff));
    const auto rd = static_cast<std::int32_t>(removeDiff.size());
    const auto ad = static_cast<std::int32_t>(addDiff.size());
    auto mismatch = [&](const char* mode) {
        rejectReason = std::string(mode) + " mismatch: removeDiff=" + Str(rd) + ", addDiff=" + Str(ad) +
                       ", required=" + Str(k);
        return false;
    };
    auto append = [&](const std::vector<Key>& keys, bool isRemove) {
        for (const auto& [y, x, z] : keys)
            moves.push_back({x, y, z, isRemove});
    };
    // Shape sticks A, B, C against template sticks A, D give two removals and one addition. REMOVE
    // refuses that because of the addition, ADD because of the removals, and MOVE because both
    // numbers have to equal k.
    switch (puzzle.gameMode) {
    case Puzzle::GameMode::REMOVE:
        if (ad != 0 || rd != k)
            return mismatch("REMOVE");
        append(removeDiff, true);
        return true;
    case Puzzle::GameMode::MOVE:
        if (rd != k || ad != k)
            return mismatch("MOVE");
        append(removeDiff, true);
        append(addDiff, false);
        return true;
    case Puzzle::GameMode::ADD:
        if (rd != 0 || ad != k)
            return mismatch("ADD");
        append(addDiff, false);
        return true;
    }
    rejectReason = "unsupported game mode " + Domain::EnumName(puzzle.gameMode);
    return false;
}

// The offset can carry a template stick past the stored shape. This finds such moves before they
// are written into a grid.
bool SolutionFinder::HasOutOfBoundsMoves(const Puzzle& puzzle, const std::vector<Move>& moves) {
    const auto& s = puzzle.Shape;
    for (const auto& m : moves)
        if (m.X < 0 || m.Y < 0 || m.Z < 0 || m.X >= s.Width() || m.Y >= s.Height() || m.Z >= s.Depth())
            return true;
    return false;
}

// Turns the templates into moves one after another and keeps the distinct results in template
// order. puzzle.Solutions must hold a value; FindAllSolutions tests that before it calls this.
std::vector<SolutionFinder::GridState>
SolutionFinder::FindAllSolutions_TemplateFastPath(const Puzzle& puzzle, std::int32_t maxSolutions) {
    const std::int32_t k = puzzle.GameModeValue;
    const GridState initial = CreateInitialState(puzzle);
    std::vector<GridState> kept;
    std::unordered_set<std::string> seen;
    std::int64_t accepted = 0, buildRejected = 0, validationRejected = 0, duplicateRejected = 0,
                 templatesSeen = 0;
    const auto& templates = *puzzle.Solutions;
    const std::string tag = "[SolutionFinder][Template] " + puzzle.Name + ": template[";
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // Tested before the count goes up, so templatesSeen covers only templates that were looked
        // at.
        if (IsDeadlineExceeded())
            break;
        ++templatesSeen;
        const auto& t = templates[i];
        // An array without width and without cells stands for an absent template.
        if (t.Count() == 0 && t.Width() == 0) {
            Log::Warning(tag + Str(static_cast<std::int64_t>(i)) + "] is null");
            ++buildRejected;
            continue;
        }
        std::vector<Move> moves;
        std::string reason;
        if (!TryBuildMovesFromTemplate(puzzle, t, k, moves, reason)) {
            Log::Warning(tag + Str(static_cast<std::int64_t>(i)) +
                         "] rejected at move-build stage: " + reason);
            ++buildRejected;
            continue;
        }
        GridState candidate;
        std::string hash;
        // A move outside the shape has no cell to set, so this candidate carries its moves without
        // a grid and does not pass through ValidateSolution. Its key is the text of its moves,
        // whose colons keep it apart from a grid hash of zeros and ones.
        if (HasOutOfBoundsMoves(puzzle, moves)) {
            candidate = GridState(std::nullopt, moves);
            hash = GetMovesHash(moves);
        } else {
            candidate = ApplyMovesToState(initial, moves);
            if (!ValidateSolution(candidate, puzzle, -1)) {
                Log::Warning(tag + Str(static_cast<std::int64_t>(i)) +
                             "] rejected by ValidateSolution after building " +
                             Str(static_cast<std::int64_t>(moves.size())) + " move(s)");
                ++validationRejected;
                continue;
            }
            hash = candidate.GetHash();
        }
        // Templates that end in the same grid count once, and the first one is kept.
        if (seen.insert(hash).second) {
            kept.push_back(std::move(candidate));
            ++accepted;
            // Tested after the push, so one solution is kept even when maxSolutions is 0.
            if (static_cast<std::int64_t>(kept.size()) >= maxSolutions)
                break;
        } else {
            Log::Warning(tag + Str(static_cast<std::int64_t>(i)) + "] produced duplicate final state");
            ++duplicateRejected;
        }
    }
    _lastSearch.Tested = templatesSeen;
    _lastSearch.Candidates = static_cast<std::int64_t>(templates.size());
    // Having seen all the templates counts as complete, even if the last one also filled
    // maxSolutions. Short of that, only the deadline or the solution limit can have ended the
    // loop.
    _lastSearch.StoppedBy = templatesSeen == _lastSearch.Candidates ? ""
                            : IsDeadlineExceeded()                  ? "deadline"
                                                                    : "max-solutions";
    const std::string counters = "templatesSeen=" + Str(templatesSeen) + ", accepted=" + Str(accepted) +
                                 ", buildRejected=" + Str(buildRejected) +
                                 ", validationRejected=" + Str(validationRejected) +
                                 ", duplicateRejected=" + Str(duplicateRejected);
    if (kept.empty())
        Log::Warning(std::string(kTag) + "Template fast-path produced no valid solutions for " + puzzle.Name +
                     ". " + counters);
    else
        Log::Info(std::string(kTag) + "Template fast-path complete for " + puzzle.Name +
                  ". Solutions found: " + FormatCount(static_cast<std::int64_t>(kept.size())) + ". " +
                  counters);
    return kept;
}

} // namespace Marrowfen::Stickwright::Geometry
