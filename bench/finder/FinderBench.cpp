// Candidates per second of the finder's exhaustive searches, with the bitset validation and with
// the calculator-based reference, and the whole-search time of each (the time per iteration).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>

#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "platform/Core/Log.h"

namespace {

using Marrowfen::Stickwright::Domain::Array3D;
using Marrowfen::Stickwright::Domain::Puzzle;
using Marrowfen::Stickwright::Geometry::SolutionFinder;

Puzzle Base(Puzzle::ShapeModeType kind, Puzzle::GameMode mode, int k, int goal, Array3D<bool> shape) {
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

// The 40 sticks of a 4 x 4 square grid.
Array3D<bool> SquareGrid() {
    Array3D<bool> a(5, 5, 2);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            if (x < 4)
                a.Set(x, y, 0, true);
            if (y < 4)
                a.Set(x, y, 1, true);
        }
    return a;
}

// A filled upward triangle of side 4 (30 sticks) with its apex at vertex (2, 0).
Array3D<bool> TriangleOfSide4() {
    Array3D<bool> a(6, 5, 3);
    for (int r = 0; r < 4; ++r) {
        const int p = r % 2;
        for (int x = 2 - r / 2; x <= 2 + (1 + r) / 2; ++x) {
            a.Set(x, r, 0, true);
            a.Set(x, r, 1, true);
            a.Set(p == 0 ? x : x - 1, r + 1, 2, true);
        }
    }
    return a;
}

Puzzle Make(int which) {
    switch (which) {
    case 0:
        return Base(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 3, 8, SquareGrid());
    case 1: {
        auto shape = SquareGrid();
        for (const auto& [x, y, z] : {std::array{1, 1, 0}, {2, 2, 1}, {2, 3, 0}, {3, 1, 1}})
            shape.Set(x, y, z, false);
        return Base(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::ADD, 3, 20, shape);
    }
    case 2:
        return Base(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 3, 10, SquareGrid());
    case 3:
        return Base(Puzzle::ShapeModeType::TRIANGLE, Puzzle::GameMode::REMOVE, 3, 10, TriangleOfSide4());
    case 4:
        return Base(Puzzle::ShapeModeType::TRIANGLE, Puzzle::GameMode::ADD, 3, 14, TriangleOfSide4());
    default:
        return Base(Puzzle::ShapeModeType::TRIANGLE, Puzzle::GameMode::MOVE, 2, 12, TriangleOfSide4());
    }
}

// The candidates a search tests when no limit stops it early.
std::int64_t Candidates(const Puzzle& p) {
    const auto n = static_cast<std::int64_t>(SolutionFinder::GetAllMatchPositions(p).size());
    const auto e = static_cast<std::int64_t>(SolutionFinder::GetAllEmptyMatchPositions(p).size());
    const std::int64_t k = p.GameModeValue;
    switch (p.gameMode) {
    case Puzzle::GameMode::REMOVE:
        return std::min<std::int64_t>(SolutionFinder::CalculateCombinations(n, k),
                                      SolutionFinder::DefaultRemoveSubsetCap);
    case Puzzle::GameMode::ADD:
        return SolutionFinder::CalculateCombinations(e, k);
    case Puzzle::GameMode::MOVE:
        return SolutionFinder::CalculateCombinations(n, k) * SolutionFinder::CalculateCombinations(e, k);
    }
    return 0;
}

void BM_FindAllSolutions(benchmark::State& state) {
    Platform::Log::SetStderrEnabled(false);
    const auto puzzle = Make(static_cast<int>(state.range(0)));
    SolutionFinder finder;
    finder.SetFastValidation(state.range(1) != 0);
    std::size_t found = 0;
    for (auto _ : state) {
        auto solutions = finder.FindAllSolutions(puzzle, INT_MAX, 50000000, {},
                                                 SolutionFinder::SearchStrategy::Combinatorial);
        found = solutions.size();
        benchmark::DoNotOptimize(solutions);
    }
    state.SetItemsProcessed(state.iterations() * Candidates(puzzle));
    state.counters["solutions"] = static_cast<double>(found);
    state.counters["candidates"] = static_cast<double>(Candidates(puzzle));
    static const char* const names[] = {"square4x4/REMOVE3", "square4x4/ADD3", "square4x4/MOVE3",
                                        "triangle4/REMOVE3", "triangle4/ADD3", "triangle4/MOVE2"};
    state.SetLabel(std::string(names[state.range(0)]) + (state.range(1) ? " fast" : " calculators"));
}

} // namespace

BENCHMARK(BM_FindAllSolutions)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
