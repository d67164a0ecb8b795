/*
 * Lists the sides and corners of a cell and the ends of an edge by the base naming. Cells that
 * share a side or corner yield equal points for it, which lets a lattice drop duplicates by
 * comparing points.
 */
#include "platform/TriGrid/TriPoints.h"

namespace Platform::TriGrid {

std::string TriVertexPoint::ToString() const {
    return "(" + std::to_string(X) + ", " + std::to_string(Y) + ")";
}

std::string TriCellPoint::ToString() const {
    return "(" + std::to_string(X) + ", " + std::to_string(Y) + " | " + std::to_string(I) + ")";
}

std::string TriEdgePoint::ToString() const {
    return "(" + std::to_string(X) + ", " + std::to_string(Y) + " | " + std::to_string(I) + ")";
}

// A side may carry a neighbour's base: cells (0, 0, 0) and (1, 0, 1) both list edge (1, 0, 0) as
// their shared side.
std::array<TriEdgePoint, 3> EdgesOf(TriCellPoint c) {
    if (c.I == 0)
        return {TriEdgePoint{c.X + 1, c.Y, 0}, TriEdgePoint{c.X, c.Y, 1}, TriEdgePoint{c.X, c.Y, 2}};
    return {TriEdgePoint{c.X, c.Y, 0}, TriEdgePoint{c.X, c.Y, 1}, TriEdgePoint{c.X - 1, c.Y + 1, 2}};
}

std::array<TriVertexPoint, 3> CornersOf(TriCellPoint c) {
    if (c.I == 0)
        return {TriVertexPoint{c.X, c.Y}, TriVertexPoint{c.X + 1, c.Y}, TriVertexPoint{c.X, c.Y + 1}};
    return {TriVertexPoint{c.X, c.Y}, TriVertexPoint{c.X - 1, c.Y + 1}, TriVertexPoint{c.X, c.Y + 1}};
}

std::array<TriVertexPoint, 2> EndsOf(TriEdgePoint e) {
    switch (e.I) {
    case 0:
        return {TriVertexPoint{e.X, e.Y}, TriVertexPoint{e.X - 1, e.Y + 1}};
    case 1:
        return {TriVertexPoint{e.X, e.Y}, TriVertexPoint{e.X, e.Y + 1}};
    // An index other than 0 or 1 is read as direction 2.
    default:
        return {TriVertexPoint{e.X, e.Y}, TriVertexPoint{e.X + 1, e.Y}};
    }
}

} // namespace Platform::TriGrid
