#pragma once
// A lattice of triangle cells: a rectangle of bases in axial coordinates, each base holding its
// two triangles, with one value of T per cell. Its vertex and edge lattices are the vertices and
// edges of its cells, as point lists in a stable order.
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/Core/Errors.h"
#include "platform/TriGrid/TriPoints.h"

namespace Platform::TriGrid {

template <class P> class TriPointSet {
public:
    TriPointSet() = default;
    explicit TriPointSet(std::vector<P> points)
        : points_(std::move(points)), members_(points_.begin(), points_.end()) {}

    const std::vector<P>& Points() const { return points_; }
    bool Contains(const P& point) const { return members_.contains(point); }
    std::size_t Count() const { return points_.size(); }

private:
    std::vector<P> points_;
    std::unordered_set<P> members_;
};

using TriVertexLattice = TriPointSet<TriVertexPoint>;
using TriEdgeLattice = TriPointSet<TriEdgePoint>;

template <class T> class TriCellLattice {
public:
    TriCellLattice() = default;

    // Bases 0 <= X < width and 0 <= Y < height, both triangles of each.
    static TriCellLattice Rectangle(int width, int height) {
        return Make(width, std::vector<int>(height < 0 ? 0 : static_cast<std::size_t>(height)), height);
    }

    // Bases offsets[Y] <= X < offsets[Y] + width for 0 <= Y < offsets.size(). Axial rows lean half
    // a cell per row, so offsets that step back every second row make a rectangle on screen.
    static TriCellLattice RowOffsetRectangle(int width, std::vector<int> offsets) {
        const int height = static_cast<int>(offsets.size());
        return Make(width, std::move(offsets), height);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row by row, then by X, then triangle 0 before 1.
    const std::vector<TriCellPoint>& Points() const { return points_; }

    // Membership goes by the base alone: callers name a base's slots with an index that need not
    // be a triangle index, and every slot of a contained base belongs to the lattice.
    bool Contains(TriCellPoint point) const {
        return point.Y >= 0 && point.Y < height_ && point.X >= Offset(point.Y) &&
               point.X < Offset(point.Y) + width_;
    }
    bool IsCell(TriCellPoint point) const { return Contains(point) && (point.I == 0 || point.I == 1); }

    T& operator[](TriCellPoint point) { return values_[Index(point)]; }
    const T& operator[](TriCellPoint point) const { return values_[Index(point)]; }

    TriVertexLattice VertexLattice() const {
        std::vector<TriVertexPoint> points;
        std::unordered_set<TriVertexPoint> seen;
        for (const auto& cell : points_)
            for (const auto& v : CornersOf(cell))
                if (seen.insert(v).second)
                    points.push_back(v);
        return TriVertexLattice(std::move(points));
    }

    TriEdgeLattice EdgeLattice() const {
        std::vector<TriEdgePoint> points;
        std::unordered_set<TriEdgePoint> seen;
        for (const auto& cell : points_)
            for (const auto& e : EdgesOf(cell))
                if (seen.insert(e).second)
                    points.push_back(e);
        return TriEdgeLattice(std::move(points));
    }

private:
    static TriCellLattice Make(int width, std::vector<int> offsets, int height) {
        if (width < 0)
            throw ArgumentOutOfRangeError("width", "Width must not be negative");
        if (height < 0)
            throw ArgumentOutOfRangeError("height", "Height must not be negative");
        TriCellLattice lattice;
        lattice.width_ = width;
        lattice.height_ = height;
        lattice.offsets_ = std::move(offsets);
        lattice.values_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2);
        lattice.points_.reserve(lattice.values_.size());
        for (int y = 0; y < height; ++y)
            for (int x = lattice.Offset(y); x < lattice.Offset(y) + width; ++x)
                for (int i = 0; i < 2; ++i)
                    lattice.points_.push_back({x, y, i});
        return lattice;
    }

    int Offset(int y) const { return offsets_[static_cast<std::size_t>(y)]; }

    std::size_t Index(TriCellPoint point) const {
        if (!IsCell(point))
            throw KeyNotFoundError("The cell " + point.ToString() + " is not in the lattice.");
        return (static_cast<std::size_t>(point.Y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(point.X - Offset(point.Y))) *
                   2 +
               static_cast<std::size_t>(point.I);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<int> offsets_;
    std::vector<T> values_;
    std::vector<TriCellPoint> points_;
};

} // namespace Platform::TriGrid
