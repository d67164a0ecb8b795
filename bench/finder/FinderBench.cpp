// The finder's exhaustive searches: the whole-search time of each (the time per iteration) and
// the candidates it tests per second (items per second). The cases with answers and an empty
// margin around the figure time what a real level costs; the two 4 x 5 fields are the square
// "move k sticks to make n squares" levels used to compare with other solvers. The file builds
// against older finders too (no thread setting, 32-bit state limits), so one run can set
// them side by side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <climits>
#include <limits>
#include <thread>
#include <type_traits>

#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "platform/Core/Log.h"

namespace {

using Marrowfen::Stickwright::Domain::Array3D;
using Marrowfen::Stickwright::Domain::Puzzle;
using Marrowfen::Stickwright::Geometry::SolutionFinder;
using Kind = Puzzle::ShapeModeType;
using Mode = Puzzle::GameMode;

template <class F> constexpr bool kTakesThreads = requires(F f) {
    f.SetThreads(1);
};
constexpr bool kHasThreads = kTakesThreads<SolutionFinder>;
template <class F> void UseThreads(F& finder, int threads) {
    if constexpr (kTakesThreads<F>)
        finder.SetThreads(threads);
}
// No state limit: the largest the finder takes.
using States = std::conditional_t<kHasThreads, std::int64_t, std::int32_t>;
constexpr States kAllStates = std::numeric_limits<States>::max();

Puzzle Base(Kind kind, Mode mode, int k, int goal, Array3D<bool> shape) {
    Puzzle p;
    p.Name = "bench";
    p.ShapeMode = kind;
    p.gameMode = mode;
    p.GameModeValue = k;
    p.GameShapeValue = goal;
    p.Hexagon = -1;
    p.shapeWidth = shape.Width();
    p.shapeHeight = shape.Height();
    p.Shape = std::move(shape);
    return p;
}

// The 40 sticks of a 4 x 4 square grid, margin points beyond it on every side.
Array3D<bool> SquareGrid(int margin) {
    Array3D<bool> a(5 + 2 * margin, 5 + 2 * margin, 2);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            if (x < 4)
                a.Set(x + margin, y + margin, 0, true);
            if (y < 4)
                a.Set(x + margin, y + margin, 1, true);
        }
    return a;
}

// A filled upward triangle of side 4 (30 sticks) with its apex at vertex (2 + margin, 0), and
// margin columns beside it and a row below it.
Array3D<bool> TriangleOfSide4(int margin) {
    Array3D<bool> a(6 + 2 * margin, 5 + margin, 3);
    for (int r = 0; r < 4; ++r) {
        const int p = r % 2;
        for (int x = 2 - r / 2; x <= 2 + (1 + r) / 2; ++x) {
            a.Set(x + margin, r, 0, true);
            a.Set(x + margin, r, 1, true);
            a.Set((p == 0 ? x : x - 1) + margin, r + 1, 2, true);
        }
    }
    return a;
}

void UnitSquare(Array3D<bool>& a, int x, int y) {
    a.Set(x, y, 0, true);
    a.Set(x, y + 1, 0, true);
    a.Set(x, y, 1, true);
    a.Set(x + 1, y, 1, true);
}

// A field of 4 x 5 cells (5 x 6 points): a 2 x 2 block and three unit squares apart, 24 sticks.
// Moving 4 of them to make 5 squares has 36 answers.
Array3D<bool> FieldOf24() {
    Array3D<bool> a(5, 6, 2);
    for (const auto& [x, y] : {std::array{0, 0}, {1, 0}, {0, 1}, {1, 1}, {3, 0}, {2, 2}, {0, 3}})
        UnitSquare(a, x, y);
    return a;
}

// The same field with a 3 x 2 block and two unit squares apart, 25 sticks. Moving 6 of them to
// make 6 squares has 971 answers among 287 billion candidates.
Array3D<bool> FieldOf25() {
    Array3D<bool> a(5, 6, 2);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            UnitSquare(a, x, y);
    UnitSquare(a, 0, 3);
    UnitSquare(a, 2, 4);
    return a;
}

struct Case {
    const char* name;
    Puzzle (*make)();
};

const Case kCases[] = {
    // No answers, no margin.
    {"square4x4/REMOVE3", [] { return Base(Kind::SQUARE, Mode::REMOVE, 3, 8, SquareGrid(0)); }},
    {"square4x4/ADD3",
     [] {
         auto shape = SquareGrid(0);
         for (const auto& [x, y, z] : {std::array{1, 1, 0}, {2, 2, 1}, {2, 3, 0}, {3, 1, 1}})
             shape.Set(x, y, z, false);
         return Base(Kind::SQUARE, Mode::ADD, 3, 20, shape);
     }},
    {"square4x4/MOVE3", [] { return Base(Kind::SQUARE, Mode::MOVE, 3, 10, SquareGrid(0)); }},
    {"triangle4/REMOVE3", [] { return Base(Kind::TRIANGLE, Mode::REMOVE, 3, 10, TriangleOfSide4(0)); }},
    {"triangle4/ADD3", [] { return Base(Kind::TRIANGLE, Mode::ADD, 3, 14, TriangleOfSide4(0)); }},
    {"triangle4/MOVE2", [] { return Base(Kind::TRIANGLE, Mode::MOVE, 2, 12, TriangleOfSide4(0)); }},
    // Answers, and a margin of one slot.
    {"square4x4+margin/MOVE3to16", [] { return Base(Kind::SQUARE, Mode::MOVE, 3, 16, SquareGrid(1)); }},
    {"triangle4+margin/MOVE2to20",
     [] { return Base(Kind::TRIANGLE, Mode::MOVE, 2, 20, TriangleOfSide4(1)); }},
    {"field4x5/24sticks/MOVE4to5", [] { return Base(Kind::SQUARE, Mode::MOVE, 4, 5, FieldOf24()); }},
    {"field4x5/25sticks/MOVE6to6", [] { return Base(Kind::SQUARE, Mode::MOVE, 6, 6, FieldOf25()); }},
};
constexpr int kFieldOf25 = 9;

// The candidates a search tests when no limit stops it early.
std::int64_t Candidates(const Puzzle& p) {
    const auto n = static_cast<std::int64_t>(SolutionFinder::GetAllMatchPositions(p).size());
    const auto e = static_cast<std::int64_t>(SolutionFinder::GetAllEmptyMatchPositions(p).size());
    const std::int64_t k = p.GameModeValue;
    switch (p.gameMode) {
    case Mode::REMOVE:
        // The finder's own cap on remove subsets.
        return std::min<std::int64_t>(SolutionFinder::CalculateCombinations(n, k), 100000);
    case Mode::ADD:
        return SolutionFinder::CalculateCombinations(e, k);
    case Mode::MOVE:
        return SolutionFinder::CalculateCombinations(n, k) * SolutionFinder::CalculateCombinations(e, k);
    }
    return 0;
}

// range(0): the case; range(1): 1 for the bitset validation, 0 for the calculators; range(2):
// threads (0: every core).
void BM_FindAllSolutions(benchmark::State& state) {
    Platform::Log::SetStderrEnabled(false);
    const Case& c = kCases[state.range(0)];
    const auto puzzle = c.make();
    SolutionFinder finder;
    finder.SetFastValidation(state.range(1) != 0);
    const auto threads = static_cast<int>(state.range(2));
    UseThreads(finder, threads);
    std::size_t found = 0;
    for (auto _ : state) {
        auto solutions = finder.FindAllSolutions(puzzle, INT_MAX, kAllStates, {},
                                                 SolutionFinder::SearchStrategy::Combinatorial);
        found = solutions.size();
        benchmark::DoNotOptimize(solutions);
    }
    state.SetItemsProcessed(state.iterations() * Candidates(puzzle));
    state.counters["solutions"] = static_cast<double>(found);
    state.counters["candidates"] = static_cast<double>(Candidates(puzzle));
    const int cores =
        threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    state.SetLabel(std::string(c.name) + (state.range(1) ? " fast" : " calculators") + ", " +
                   std::to_string(cores) + (cores == 1 ? " thread" : " threads"));
}

} // namespace

// One thread, every case but the largest.
BENCHMARK(BM_FindAllSolutions)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 0}, {1}})
    ->ArgsProduct({{6, 7, 8}, {1}, {1}})
    ->Unit(benchmark::kMillisecond);

// The move-6 field: 287 billion candidates, on one thread and on every core. Older finders take
// no more than 2^31 candidates and leave it out.
const bool kLargestRegistered = [] {
    if constexpr (kHasThreads)
        benchmark::RegisterBenchmark("BM_FindAllSolutions", BM_FindAllSolutions)
            ->Args({kFieldOf25, 1, 1})
            ->Args({kFieldOf25, 1, 0})
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return kHasThreads;
}();
