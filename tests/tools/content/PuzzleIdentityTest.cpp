/*
 * Checks the two keys used to tell whether puzzles are the same: FigureKey for a figure on its
 * grid, and PuzzleKey for a figure with its mode and goal. Hand-laid figures go in pairs through
 * FigureKey, and changed copies of one base puzzle go through PuzzleKey. Only equality of keys is
 * compared, never their text, so their format is free to change.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>

#include "tools/content/PuzzleIdentity.h"

namespace {

using Marrowfen::Stickwright::Domain::Array3D;
using Marrowfen::Stickwright::Domain::Puzzle;
using Grid = Puzzle::ShapeModeType;
using Slots = std::initializer_list<std::tuple<int, int, int>>;

// x and y run from 0 to 5. On the square grid, z 0 joins point (x, y) to (x+1, y) and z 1 joins it
// to (x, y+1). On the triangle grid, z 2 is the level stick, while 0 and 1 slope to the next row,
// whose points they reach at x and x+1 from an even row, and at x-1 and x from an odd one.
Array3D<bool> Figure(Grid grid, Slots slots) {
    Array3D<bool> a(6, 6, grid == Grid::SQUARE ? 2 : 3);
    for (const auto& [x, y, z] : slots)
        a.Set(x, y, z, true);
    return a;
}

TEST(PuzzleIdentity, FiguresAreTheSameUpToAShiftATurnOrAMirrorOfTheirGrid) {
    // Square: an L of three squares and the same L elsewhere, turned and mirrored.
    const Slots ell = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 2, 0},
                       {1, 2, 0}, {0, 1, 1}, {1, 1, 0}, {2, 1, 1}, {1, 1, 1}};
    const Slots ellShiftedAndMirrored = {{2, 1, 0}, {2, 2, 0}, {3, 1, 1}, {2, 1, 1}, {2, 3, 0},
                                         {1, 3, 0}, {3, 2, 1}, {1, 2, 0}, {1, 2, 1}, {2, 2, 1}};
    const Slots ellTurned = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {2, 0, 1}, {0, 1, 0},
                             {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}, {0, 2, 0}};
    // Also ten sticks and three squares, like the L, so only the arrangement tells them apart.
    const Slots line = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0},
                        {2, 1, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}};
    // Triangle: one upward and one downward triangle are one turn apart; so are a trapezoid of
    // three triangles on an even strip and the same trapezoid upside down on an odd strip.
    const Slots up = {{1, 0, 0}, {1, 0, 1}, {1, 1, 2}};
    const Slots down = {{0, 0, 2}, {0, 0, 1}, {1, 0, 0}};
    // (1,1,1) and (2,1,0) both start in odd row 1 and meet at point (1, 2).
    const Slots downOnOddRow = {{1, 1, 2}, {1, 1, 1}, {2, 1, 0}};
    const Slots trapezoid = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 2}};
    const Slots trapezoidUpsideDownOddRow = {{1, 1, 2}, {2, 1, 2}, {1, 1, 1}, {2, 1, 0},
                                             {2, 1, 1}, {3, 1, 0}, {1, 2, 2}};
    const Slots rhombusLeaning = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 0}, {0, 1, 2}};
    const Slots rhombusUpright = {{1, 0, 0}, {1, 0, 1}, {1, 1, 2}, {1, 1, 1}, {2, 1, 0}};
    struct Case {
        const char* name;
        Grid grid;
        // Copying an initializer_list copies no elements, so the named lists above have to outlive
        // the cases.
        Slots a, b;
        bool same;
    };
    const Case cases[] = {
        {"square L shifted and mirrored", Grid::SQUARE, ell, ellShiftedAndMirrored, true},
        {"square L turned", Grid::SQUARE, ell, ellTurned, true},
        {"square L and a row of three", Grid::SQUARE, ell, line, false},
        {"triangle up and down", Grid::TRIANGLE, up, down, true},
        {"triangle down on an odd row", Grid::TRIANGLE, up, downOnOddRow, true},
        {"trapezoid upside down", Grid::TRIANGLE, trapezoid, trapezoidUpsideDownOddRow, true},
        {"rhombus leaning and upright", Grid::TRIANGLE, rhombusLeaning, rhombusUpright, true},
        {"rhombus and trapezoid", Grid::TRIANGLE, rhombusLeaning, trapezoid, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Content::FigureKey(Figure(c.grid, c.a), c.grid) ==
                      Content::FigureKey(Figure(c.grid, c.b), c.grid),
                  c.same);
    }
    // This row uses only z 0 and 1, so its slots exist on both grids and the grid itself has to
    // make the keys differ.
    EXPECT_NE(Content::FigureKey(Figure(Grid::SQUARE, line), Grid::SQUARE),
              Content::FigureKey(Figure(Grid::TRIANGLE, line), Grid::TRIANGLE))
        << "the same slots on the two grids are two figures";
}

TEST(PuzzleIdentity, ThePuzzleKeyAddsTheModeTheMoveCountAndTheGoal) {
    Puzzle base;
    base.ShapeMode = Grid::SQUARE;
    base.Shape = Figure(Grid::SQUARE, {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}});
    base.gameMode = Puzzle::GameMode::MOVE;
    base.GameModeValue = 2;
    base.GameShapeValue = 3;
    base.Hexagon = -1;
    struct Case {
        const char* name;
        void (*change)(Puzzle&);
        bool same;
    };
    const Case cases[] = {
        {"a square target of the same count",
         [](Puzzle& p) {
             // A count of 3 in GameShapeValue and a single target of 3 squares ask for the same
             // thing on the square grid, so the keys must agree.
             p.GameShapeValue = -1;
             p.Targets = {{Puzzle::ShapeType::SQUARE, 3}};
         },
         true},
        {"another count", [](Puzzle& p) { p.GameShapeValue = 4; }, false},
        {"equal shapes only", [](Puzzle& p) { p.IsEqualShapes = true; }, false},
        {"another move count", [](Puzzle& p) { p.GameModeValue = 3; }, false},
        {"another mode", [](Puzzle& p) { p.gameMode = Puzzle::GameMode::REMOVE; }, false},
        {"the figure elsewhere in its grid",
         [](Puzzle& p) {
             // The base square with 2 added to each x and 3 to each y.
             p.Shape = Figure(Grid::SQUARE, {{2, 3, 0}, {2, 4, 0}, {2, 3, 1}, {3, 3, 1}});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy each time keeps one case's change out of the next.
        Puzzle changed = base;
        c.change(changed);
        EXPECT_EQ(Content::PuzzleKey(changed) == Content::PuzzleKey(base), c.same)
            << Content::PuzzleKey(changed);
    }
}

} // namespace
