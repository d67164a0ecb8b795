#pragma once
// Small hand-made puzzles for the finder's tests.
#include <initializer_list>
#include <vector>

#include "game/Code/Domain/Puzzle.h"

namespace FinderTest {

using Marrowfen::Stickwright::Domain::Array3D;
using Marrowfen::Stickwright::Domain::Puzzle;

struct S {
    int x, y, z;
};

inline Array3D<bool> Grid(int w, int h, int d, std::initializer_list<S> sticks) {
    Array3D<bool> a(w, h, d);
    for (const auto& s : sticks)
        a.Set(s.x, s.y, s.z, true);
    return a;
}

inline Puzzle MakePuzzle(Puzzle::ShapeModeType kind, Puzzle::GameMode mode, int k, Array3D<bool> shape) {
    Puzzle p;
    p.Name = "test";
    p.ShapeMode = kind;
    p.gameMode = mode;
    p.GameModeValue = k;
    p.GameShapeValue = -1;
    p.Hexagon = -1;
    p.shapeWidth = shape.Width();
    p.shapeHeight = shape.Height();
    p.Shape = std::move(shape);
    return p;
}

// Every stick of a square grid of cells x cells, on (cells + 1) x (cells + 1) points.
inline Array3D<bool> FullSquareGrid(int cells) {
    Array3D<bool> a(cells + 1, cells + 1, 2);
    for (int x = 0; x <= cells; ++x)
        for (int y = 0; y <= cells; ++y) {
            if (x < cells)
                a.Set(x, y, 0, true);
            if (y < cells)
                a.Set(x, y, 1, true);
        }
    return a;
}

// The twelve sticks of a 2 x 2 square grid (3 x 3 points).
inline Array3D<bool> FullTwoByTwo() {
    return FullSquareGrid(2);
}

// "Remove 2 of the 12 sticks of a 2 x 2 grid to leave 2 squares."
inline Puzzle RemoveTwoLeaveTwo() {
    auto p = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 2, FullTwoByTwo());
    p.GameShapeValue = 2;
    return p;
}

// A square of four sticks at (0, 0) on the square grid.
inline std::vector<S> UnitSquare(int x, int y) {
    return {{x, y, 0}, {x, y, 1}, {x + 1, y, 1}, {x, y + 1, 0}};
}

} // namespace FinderTest
