#include "game/Code/Geometry/Utils/SolutionFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>
#include <numeric>
#include <tuple>
#include <unordered_set>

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
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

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
    std::size_t h = 17;
    for (std::size_t v : {static_cast<std::size_t>(X), static_cast<std::size_t>(Y),
                          static_cast<std::size_t>(Z), static_cast<std::size_t>(IsRemove)})
        h = h * 31 + v;
    return h;
}

std::string SolutionFinder::Move::ToString() const {
    return "(" + Str(X) + "," + Str(Y) + "," + Str(Z) + ")" + (IsRemove ? "-" : "+");
}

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

SolutionFinder::GridDataProviderAdapter::GridDataProviderAdapter(const Array3D<bool>& matchGrid)
    : GridDataProviderAdapter(matchGrid, {matchGrid.Width(), matchGrid.Height(), 0, 0}) {}

SolutionFinder::GridDataProviderAdapter::GridDataProviderAdapter(const Array3D<bool>& matchGrid,
                                                                 const BoardCountFrame& frame)
    : _matchGrid(matchGrid), _frame(frame), _matchCache(static_cast<std::size_t>(matchGrid.Count())) {}

bool SolutionFinder::GridDataProviderAdapter::IsInBounds(std::int32_t x, std::int32_t y,
                                                         std::int32_t z) const {
    return x >= 0 && y >= 0 && z >= 0 && x < _frame.Columns && y < _frame.Rows && z < _matchGrid.Depth();
}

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

bool SolutionFinder::IsDeadlineExceeded() const {
    return _deadlineUtc && _now() >= *_deadlineUtc;
}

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

std::string SolutionFinder::FormatCount(std::int64_t value) {
    if (value < 1000)
        return Str(value);
    if (value <= 999999)
        return TwoDecimals(static_cast<double>(value) / 1e3) + "k (" + Grouped(value) + ")";
    if (value <= 999999999)
        return TwoDecimals(static_cast<double>(value) / 1e6) + "m (" + Grouped(value) + ")";
    return TwoDecimals(static_cast<double>(value) / 1e9) + "b (" + Grouped(value) + ")";
}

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
        const std::int64_t g = std::gcd(r, i + 1);
        std::int64_t next = 0;
        if (__builtin_mul_overflow(r / g, (n - i) / ((i + 1) / g), &next))
            return std::numeric_limits<std::int64_t>::max();
        r = next;
    }
    return r;
}

std::int64_t SolutionFinder::SaturatingProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::numeric_limits<std::int64_t>::max();
    return product;
}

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

std::vector<std::int32_t> SolutionFinder::GenerateIndexCombinations(std::int32_t n, std::int32_t k,
                                                                    std::int64_t maxResults) const {
    std::vector<std::int32_t> flat;
    if (k < 0 || IsDeadlineExceeded())
        return flat;
    if (k == 0) {
        // The one empty subset: the recursion appends it before looking at the cap.
        flat.reserve(0);
        return flat;
    }
    if (maxResults <= 0 || n < k)
        return flat;
    flat.reserve(static_cast<std::size_t>(std::min<std::int64_t>(maxResults, 1 << 20)) *
                 static_cast<std::size_t>(k));
    std::vector<std::int32_t> current(static_cast<std::size_t>(k));
    for (std::int32_t i = 0; i < k; ++i)
        current[static_cast<std::size_t>(i)] = i;
    std::int64_t produced = 0;
    while (true) {
        // The recursion tests the deadline at every call; every few thousand subsets is enough here.
        if ((produced & 4095) == 0 && produced > 0 && IsDeadlineExceeded())
            break;
        flat.insert(flat.end(), current.begin(), current.end());
        if (++produced >= maxResults)
            break;
        std::int32_t i = k - 1;
        while (i >= 0 && current[static_cast<std::size_t>(i)] == n - k + i)
            --i;
        if (i < 0)
            break;
        ++current[static_cast<std::size_t>(i)];
        for (std::int32_t j = i + 1; j < k; ++j)
            current[static_cast<std::size_t>(j)] = current[static_cast<std::size_t>(j) - 1] + 1;
    }
    return flat;
}

std::int32_t SolutionFinder::GridWidth(const Puzzle& puzzle) {
    return puzzle.shapeWidth > 0 ? puzzle.shapeWidth : puzzle.Shape.Width();
}
std::int32_t SolutionFinder::GridHeight(const Puzzle& puzzle) {
    return puzzle.shapeHeight > 0 ? puzzle.shapeHeight : puzzle.Shape.Height();
}
std::int32_t SolutionFinder::GridDepth(const Puzzle& puzzle) {
    return puzzle.ShapeMode == Puzzle::ShapeModeType::TRIANGLE ? 3 : 2;
}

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

SolutionFinder::SlotList SolutionFinder::GetAllEmptyMatchPositions(const Puzzle& puzzle) {
    SlotList list;
    const auto& s = puzzle.Shape;
    const std::int32_t w = GridWidth(puzzle), h = GridHeight(puzzle), d = GridDepth(puzzle);
    for (std::int32_t x = 0; x < w; ++x)
        for (std::int32_t y = 0; y < h; ++y)
            for (std::int32_t z = 0; z < d; ++z) {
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

SolutionFinder::GridState SolutionFinder::ApplyMovesToState(const GridState& state,
                                                            const std::vector<Move>& moves) {
    GridState next(state.Matches, moves);
    if (next.Matches)
        for (const auto& m : moves)
            next.Matches->Set(m.X, m.Y, m.Z, !m.IsRemove);
    return next;
}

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
    _deadlineUtc = deadlineUtc;
    _lastSearch = {};
    const bool hasTemplates = puzzle.Solutions && !puzzle.Solutions->empty();
    if (strategy == SearchStrategy::Template) {
        _lastSearchMode = "template";
        if (hasTemplates)
            return FindAllSolutions_TemplateFastPath(puzzle, maxSolutions);
        Log::Warning(std::string(kTag) + "Template strategy selected but puzzle has no template solutions.");
        return {};
    }
    if (strategy == SearchStrategy::Auto && hasTemplates && puzzle.GameShapeValue == -1) {
        auto found = FindAllSolutions_TemplateFastPath(puzzle, maxSolutions);
        if (!found.empty()) {
            _lastSearchMode = "template";
            return found;
        }
    }
    _lastSearchMode = "combinatorial";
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
    if (puzzle.GameModeValue >= 0)
        return false;
    Log::Warning(std::string(kTag) + mode + " search needs a move count of at least 0, but puzzle " +
                 puzzle.Name + " has " + Str(puzzle.GameModeValue) + ". Returning no solutions.");
    report.StoppedBy = "negative move count";
    return true;
}
} // namespace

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
    const auto flat = GenerateIndexCombinations(n, k, std::min<std::int64_t>(c, _removeSubsetCap));
    const std::int64_t subsets =
        k == 0 ? (IsDeadlineExceeded() ? 0 : 1) : static_cast<std::int64_t>(flat.size()) / k;
    Log::Info(std::string(kTag) + "Generated " + FormatCount(subsets) + " combinations to test");

    const auto fast = MakeFastValidator(puzzle);
    FastShapeValidator::Bits base;
    std::vector<std::int32_t> flatOfStick;
    if (fast) {
        base = fast->FromGrid(CreateMatchesFromPuzzle(puzzle));
        for (const auto& s : sticks)
            flatOfStick.push_back(fast->FlatIndex(s.X, s.Y, s.Z));
    }
    std::vector<GridState> kept;
    std::int64_t tested = 0, rejected = 0;
    SlotList subset;
    for (std::int64_t si = 0; si < subsets; ++si) {
        if (IsDeadlineExceeded())
            break;
        ++tested;
        const std::int32_t* idx = flat.data() + si * k;
        bool valid;
        if (fast) {
            auto bits = base;
            for (std::int32_t j = 0; j < k; ++j)
                bits.Reset(flatOfStick[static_cast<std::size_t>(idx[j])]);
            if (fast->QuickReject(bits)) {
                ++rejected;
                continue;
            }
            valid = fast->Validate(bits, n - k);
            if (valid) {
                subset.assign(k, {});
                for (std::int32_t j = 0; j < k; ++j)
                    subset[static_cast<std::size_t>(j)] = sticks[static_cast<std::size_t>(idx[j])];
                kept.push_back(CreateStateByRemovingMatches(puzzle, subset));
            }
        } else {
            subset.assign(k, {});
            for (std::int32_t j = 0; j < k; ++j)
                subset[static_cast<std::size_t>(j)] = sticks[static_cast<std::size_t>(idx[j])];
            auto state = CreateStateByRemovingMatches(puzzle, subset);
            if (QuickRejectBeforeValidation(&*state.Matches, &puzzle)) {
                ++rejected;
                continue;
            }
            valid = ValidateSolution(state, puzzle, n - k);
            if (valid)
                kept.push_back(std::move(state));
        }
        if (valid && static_cast<std::int64_t>(kept.size()) >= maxSolutions) {
            Log::Info(std::string(kTag) + "Reached max solutions limit (" + Str(maxSolutions) + ")");
            break;
        }
    }
    if (IsDeadlineExceeded())
        Log::Warning(std::string(kTag) + "REMOVE search timed out. Tested variants: " + FormatCount(tested) +
                     "/" + FormatCount(subsets) + " (expected total: " + FormatCount(c) +
                     "), rejectedByPreFilter: " + FormatCount(rejected) + ". Returning partial results.");
    ReportCombinationSearch(tested, c, kept.size(), maxSolutions);
    Log::Info(std::string(kTag) + "Combinatorial search complete. Tested: " + FormatCount(tested) +
              ", Rejected by pre-filter: " + FormatCount(rejected) +
              ", Solutions found: " + FormatCount(static_cast<std::int64_t>(kept.size())));
    return kept;
}

// --- ADD -----------------------------------------------------------------------------------

std::vector<SolutionFinder::GridState>
SolutionFinder::FindAllSolutions_AddCombinatorial(const Puzzle& puzzle, std::int32_t maxSolutions,
                                                  std::int64_t maxStates) {
    if (RejectNegativeMoveCount(puzzle, "ADD", _lastSearch))
        return {};
    const std::int32_t k = puzzle.GameModeValue;
    const auto n = static_cast<std::int32_t>(GetAllMatchPositions(puzzle).size());
    const SlotList empty = GetAllEmptyMatchPositions(puzzle);
    const auto e = static_cast<std::int32_t>(empty.size());
    const std::int64_t c = CalculateCombinations(e, k);
    const std::int64_t maxResults = std::min<std::int64_t>(c, maxStates);
    Log::Info(std::string(kTag) + "Starting combinatorial ADD search for puzzle " + puzzle.Name);
    Log::Info(std::string(kTag) + "Empty slots: " + FormatCount(e) + ", Add: " + Str(k) +
              ", Expected: " + FormatCount(c));
    const auto flat = GenerateIndexCombinations(e, k, maxResults);
    const std::int64_t subsets =
        k == 0 ? (IsDeadlineExceeded() ? 0 : 1) : static_cast<std::int64_t>(flat.size()) / k;

    const auto fast = MakeFastValidator(puzzle);
    FastShapeValidator::Bits base;
    std::vector<std::int32_t> flatOfSlot;
    if (fast) {
        base = fast->FromGrid(CreateMatchesFromPuzzle(puzzle));
        for (const auto& s : empty)
            flatOfSlot.push_back(fast->FlatIndex(s.X, s.Y, s.Z));
    }
    std::vector<GridState> kept;
    std::int64_t tested = 0, rejected = 0;
    SlotList subset;
    for (std::int64_t si = 0; si < subsets; ++si) {
        if (IsDeadlineExceeded())
            break;
        ++tested;
        const std::int32_t* idx = flat.data() + si * k;
        auto fill = [&] {
            subset.assign(k, {});
            for (std::int32_t j = 0; j < k; ++j)
                subset[static_cast<std::size_t>(j)] = empty[static_cast<std::size_t>(idx[j])];
        };
        bool valid;
        if (fast) {
            auto bits = base;
            for (std::int32_t j = 0; j < k; ++j)
                bits.Set(flatOfSlot[static_cast<std::size_t>(idx[j])]);
            if (fast->QuickReject(bits)) {
                ++rejected;
                continue;
            }
            valid = fast->Validate(bits, n + k);
            if (valid) {
                fill();
                kept.push_back(CreateStateByAddingMatches(puzzle, subset));
            }
        } else {
            fill();
            auto state = CreateStateByAddingMatches(puzzle, subset);
            if (QuickRejectBeforeValidation(&*state.Matches, &puzzle)) {
                ++rejected;
                continue;
            }
            valid = ValidateSolution(state, puzzle, n + k);
            if (valid)
                kept.push_back(std::move(state));
        }
        if (valid && static_cast<std::int64_t>(kept.size()) >= maxSolutions)
            break;
    }
    if (IsDeadlineExceeded())
        Log::Warning(std::string(kTag) + "ADD search timed out. Tested variants: " + FormatCount(tested) +
                     "/" + FormatCount(subsets) + " (expected total: " + FormatCount(c) +
                     "), rejectedByPreFilter: " + FormatCount(rejected) + ". Returning partial results.");
    ReportCombinationSearch(tested, c, kept.size(), maxSolutions);
    Log::Info(std::string(kTag) + "ADD search complete. Tested: " + FormatCount(tested) +
              ", Rejected by pre-filter: " + FormatCount(rejected) +
              ", Solutions found: " + FormatCount(static_cast<std::int64_t>(kept.size())));
    return kept;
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
    const std::int64_t expected = SaturatingProduct(cr, ca);
    Log::Info(std::string(kTag) + "Starting combinatorial MOVE search for puzzle " + puzzle.Name);
    Log::Info(std::string(kTag) + "Remove from " + FormatCount(n) + ", add to " + FormatCount(e) +
              ", moves: " + Str(k) + ", expected states: " + FormatCount(expected));
    const auto removeFlat = GenerateIndexCombinations(n, k, std::min<std::int64_t>(cr, maxStates));
    const auto addFlat = GenerateIndexCombinations(e, k, std::min<std::int64_t>(ca, maxStates));
    auto countOf = [&](const std::vector<std::int32_t>& flat) {
        return k == 0 ? (IsDeadlineExceeded() ? 0 : 1) : static_cast<std::int64_t>(flat.size()) / k;
    };
    const std::int64_t removeSets = countOf(removeFlat);
    const std::int64_t addSets = countOf(addFlat);
    Log::Info(std::string(kTag) + "Generated remove sets: " + FormatCount(removeSets) +
              ", add sets: " + FormatCount(addSets));

    const auto fast = MakeFastValidator(puzzle);
    FastShapeValidator::Bits base;
    std::vector<std::int32_t> flatOfStick, flatOfEmpty;
    if (fast) {
        base = fast->FromGrid(CreateMatchesFromPuzzle(puzzle));
        for (const auto& s : sticks)
            flatOfStick.push_back(fast->FlatIndex(s.X, s.Y, s.Z));
        for (const auto& s : empty)
            flatOfEmpty.push_back(fast->FlatIndex(s.X, s.Y, s.Z));
    }
    std::vector<GridState> kept;
    std::int64_t tested = 0, rejected = 0;
    bool timedOut = false;
    SlotList removeSet, addSet;
    auto fillSets = [&](const std::int32_t* r, const std::int32_t* a) {
        removeSet.assign(k, {});
        addSet.assign(k, {});
        for (std::int32_t j = 0; j < k; ++j) {
            removeSet[static_cast<std::size_t>(j)] = sticks[static_cast<std::size_t>(r[j])];
            addSet[static_cast<std::size_t>(j)] = empty[static_cast<std::size_t>(a[j])];
        }
    };
    for (std::int64_t ri = 0; ri < removeSets && !timedOut; ++ri) {
        if (IsDeadlineExceeded() || tested >= maxStates ||
            static_cast<std::int64_t>(kept.size()) >= maxSolutions)
            break;
        const std::int32_t* r = removeFlat.data() + ri * k;
        FastShapeValidator::Bits removed = base;
        if (fast)
            for (std::int32_t j = 0; j < k; ++j)
                removed.Reset(flatOfStick[static_cast<std::size_t>(r[j])]);
        for (std::int64_t ai = 0; ai < addSets; ++ai) {
            if (IsDeadlineExceeded()) {
                timedOut = true;
                break;
            }
            ++tested;
            const std::int32_t* a = addFlat.data() + ai * k;
            bool valid;
            if (fast) {
                auto bits = removed;
                for (std::int32_t j = 0; j < k; ++j)
                    bits.Set(flatOfEmpty[static_cast<std::size_t>(a[j])]);
                if (fast->QuickReject(bits)) {
                    ++rejected;
                    continue;
                }
                valid = fast->Validate(bits, n);
                if (valid) {
                    fillSets(r, a);
                    kept.push_back(CreateStateByMovingMatches(puzzle, removeSet, addSet));
                }
            } else {
                fillSets(r, a);
                if (QuickRejectMoveBeforeState(puzzle, removeSet, addSet)) {
                    ++rejected;
                    continue;
                }
                auto state = CreateStateByMovingMatches(puzzle, removeSet, addSet);
                valid = ValidateSolution(state, puzzle, n);
                if (valid)
                    kept.push_back(std::move(state));
            }
            if (valid && (tested >= maxStates || static_cast<std::int64_t>(kept.size()) >= maxSolutions))
                break;
        }
    }
    if (timedOut || IsDeadlineExceeded())
        Log::Warning(std::string(kTag) + "MOVE search timed out. Tested variants: " + FormatCount(tested) +
                     "/" + FormatCount(expected) + ", rejectedByPreFilter: " + FormatCount(rejected) +
                     ". Returning partial results.");
    ReportCombinationSearch(tested, expected, kept.size(), maxSolutions);
    Log::Info(std::string(kTag) + "MOVE search complete. Tested: " + FormatCount(tested) +
              ", Rejected by pre-filter: " + FormatCount(rejected) +
              ", Solutions found: " + FormatCount(static_cast<std::int64_t>(kept.size())));
    return kept;
}

// --- breadth-first -------------------------------------------------------------------------

std::vector<SolutionFinder::GridState> SolutionFinder::GenerateNextStates(const GridState& state) {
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

std::vector<SolutionFinder::GridState> SolutionFinder::FindAllSolutions_BFS(const Puzzle& puzzle,
                                                                            std::int32_t maxSolutions,
                                                                            std::int64_t maxStates) {
    const std::int32_t k = puzzle.GameModeValue;
    std::deque<GridState> queue;
    queue.push_back(CreateInitialState(puzzle));
    std::unordered_set<std::string> visited{queue.front().GetHash()};
    Log::Info(std::string(kTag) + "Starting BFS search for puzzle " + puzzle.Name);
    Log::Info(std::string(kTag) + "Mode: " + Domain::EnumName(puzzle.gameMode) +
              ", Moves required: " + Str(k));
    const auto fast = MakeFastValidator(puzzle);
    std::vector<GridState> kept;
    std::int64_t explored = 0, rejected = 0;
    if (maxStates > 0) {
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
            if (explored >= maxStates || queue.empty())
                break;
        }
    }
    // The queue holds what is still to explore; the search is complete when it ran empty.
    _lastSearch.Tested = explored;
    _lastSearch.Candidates = -1;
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
                target.emplace_back(static_cast<std::int32_t>(ty), static_cast<std::int32_t>(tx), z);
            }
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

bool SolutionFinder::HasOutOfBoundsMoves(const Puzzle& puzzle, const std::vector<Move>& moves) {
    const auto& s = puzzle.Shape;
    for (const auto& m : moves)
        if (m.X < 0 || m.Y < 0 || m.Z < 0 || m.X >= s.Width() || m.Y >= s.Height() || m.Z >= s.Depth())
            return true;
    return false;
}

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
        if (IsDeadlineExceeded())
            break;
        ++templatesSeen;
        const auto& t = templates[i];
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
        if (seen.insert(hash).second) {
            kept.push_back(std::move(candidate));
            ++accepted;
            if (static_cast<std::int64_t>(kept.size()) >= maxSolutions)
                break;
        } else {
            Log::Warning(tag + Str(static_cast<std::int64_t>(i)) + "] produced duplicate final state");
            ++duplicateRejected;
        }
    }
    _lastSearch.Tested = templatesSeen;
    _lastSearch.Candidates = static_cast<std::int64_t>(templates.size());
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
