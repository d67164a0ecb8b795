#pragma once
// Maps between lattice points and world positions.
//
// A map starts from a cell size (the width of a cell's side along X and the row height) and
// places points in its own frame: vertex V(X, Y) at ((X + Y / 2) * width, Y * height), a cell at
// the centroid of its corners, an edge at its middle. Steps added to the map then move that frame:
// aligning the lattice's middle centre to the window's, reflecting about the X axis, shifting along
// X. Steps apply in the order they are added. Looking a point up inverts the steps and finds the
// cell that contains the position (an edge or vertex: the nearest of that cell's own).
//
// A vertex map is measured by the hexagon around each vertex: its cell height is the hexagon's
// height, 4/3 of the row height.
#include <vector>

#include "platform/Engine/Math.h"
#include "platform/TriGrid/TriPoints.h"

namespace Platform::TriGrid {

using Engine::Vector2;
using Engine::Vector3;

struct WindowRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
};

template <class P> class TriMap {
public:
    explicit TriMap(Vector2 cellSize);

    TriMap& WithWindow(WindowRect window);
    // Moves the middle of the lattice's bounding box (over its points' positions) onto the middle
    // of the window.
    TriMap& AlignMiddleCenter(const std::vector<P>& lattice);
    TriMap& ReflectAboutX();
    TriMap& ShiftX(float dx);

    Vector2 Position(P point) const;
    Vector3 Position3(P point) const { return Vector3(Position(point)); }
    P PointAt(Vector2 world) const;
    P PointAt(Vector3 world) const { return PointAt(Vector2{world.x, world.y}); }

    Vector2 CellSize() const { return cellSize_; }

private:
    Vector2 Raw(P point) const;
    Vector2 ToWorld(Vector2 raw) const { return {raw.x + tx_, sy_ * raw.y + ty_}; }
    Vector2 ToRaw(Vector2 world) const { return {world.x - tx_, (world.y - ty_) * sy_}; }

    Vector2 cellSize_;
    WindowRect window_{};
    float sy_ = 1; // only the Y axis is ever reflected
    float tx_ = 0;
    float ty_ = 0;
};

using TriCellMap = TriMap<TriCellPoint>;
using TriEdgeMap = TriMap<TriEdgePoint>;
using TriVertexMap = TriMap<TriVertexPoint>;

} // namespace Platform::TriGrid
