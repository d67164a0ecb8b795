#pragma once
// Points of the triangle lattice: vertices, triangle cells and edges.
//
// Vertices use axial coordinates: vertex (X, Y) lies at X + Y / 2 cell widths along the first
// axis and Y row heights along the second, so every row is shifted half a cell against the one
// before it. Every cell and edge is named after one of its vertices, its base:
//   cell (X, Y, 0) has the corners V(X, Y), V(X + 1, Y), V(X, Y + 1);
//   cell (X, Y, 1) has the corners V(X, Y), V(X - 1, Y + 1), V(X, Y + 1);
//   edge (X, Y, 0) runs from V(X, Y) to V(X - 1, Y + 1), edge (X, Y, 1) to V(X, Y + 1) and
//   edge (X, Y, 2) to V(X + 1, Y).
#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace Platform::TriGrid {

struct TriVertexPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TriVertexPoint&) const = default;
    std::string ToString() const;
};

struct TriCellPoint {
    int X = 0;
    int Y = 0;
    int I = 0; // triangle index within the base: 0 or 1
    bool operator==(const TriCellPoint&) const = default;
    TriVertexPoint Base() const { return {X, Y}; }
    std::string ToString() const;
};

struct TriEdgePoint {
    int X = 0;
    int Y = 0;
    int I = 0; // direction from the base vertex: 0, 1 or 2
    bool operator==(const TriEdgePoint&) const = default;
    TriVertexPoint Base() const { return {X, Y}; }
    std::string ToString() const;
};

// Moves a cell's base by a vertex offset and keeps its triangle index.
inline TriCellPoint operator+(TriCellPoint cell, TriVertexPoint offset) {
    return {cell.X + offset.X, cell.Y + offset.Y, cell.I};
}
inline TriVertexPoint operator+(TriVertexPoint a, TriVertexPoint b) {
    return {a.X + b.X, a.Y + b.Y};
}

// A cell's sides in a fixed order: its side of direction 0, of direction 1, of direction 2.
std::array<TriEdgePoint, 3> EdgesOf(TriCellPoint cell);
std::array<TriVertexPoint, 3> CornersOf(TriCellPoint cell);
std::array<TriVertexPoint, 2> EndsOf(TriEdgePoint edge);

namespace Detail {
inline std::size_t HashPoint(int x, int y, int i) {
    std::size_t h = std::hash<int>{}(x);
    h = h * 1000003u ^ std::hash<int>{}(y);
    return h * 1000003u ^ std::hash<int>{}(i);
}
} // namespace Detail

} // namespace Platform::TriGrid

template <> struct std::hash<Platform::TriGrid::TriVertexPoint> {
    std::size_t operator()(const Platform::TriGrid::TriVertexPoint& p) const noexcept {
        return Platform::TriGrid::Detail::HashPoint(p.X, p.Y, 0);
    }
};
template <> struct std::hash<Platform::TriGrid::TriCellPoint> {
    std::size_t operator()(const Platform::TriGrid::TriCellPoint& p) const noexcept {
        return Platform::TriGrid::Detail::HashPoint(p.X, p.Y, p.I);
    }
};
template <> struct std::hash<Platform::TriGrid::TriEdgePoint> {
    std::size_t operator()(const Platform::TriGrid::TriEdgePoint& p) const noexcept {
        return Platform::TriGrid::Detail::HashPoint(p.X, p.Y, p.I);
    }
};
