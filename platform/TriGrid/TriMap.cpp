/*
 * Converts lattice points to world positions and back. Position takes a point's Raw place in the
 * map's own frame, then applies the Y sign and the shifts gathered from the added steps. PointAt
 * undoes those steps, finds the containing triangle with CellAtRaw and, for edges and vertices,
 * picks the nearest of that triangle's own. WithWindow must come before AlignMiddleCenter, which
 * reads the window at once.
 */
#include "platform/TriGrid/TriMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Core/Errors.h"

namespace Platform::TriGrid {

namespace {

Vector2 VertexRaw(TriVertexPoint v, float width, float rowHeight) {
    return {(static_cast<float>(v.X) + static_cast<float>(v.Y) * 0.5f) * width,
            static_cast<float>(v.Y) * rowHeight};
}

// The cell whose triangle holds the raw position, in axial coordinates.
TriCellPoint CellAtRaw(Vector2 raw, float width, float rowHeight) {
    const double v = static_cast<double>(raw.y) / rowHeight;
    // Inverts VertexRaw, so v has to be known first. With width 10 and row height 8, raw (20, 16)
    // gives v = 2 and u = 2 - 1 = 1, the vertex (1, 2).
    const double u = static_cast<double>(raw.x) / width - v * 0.5;
    // Floor, unlike a plain cast, also rounds down left of and below the origin: -0.3 belongs to
    // base -1, not 0.
    const double fx = std::floor(u);
    const double fy = std::floor(v);
    const int x = static_cast<int>(fx);
    const int y = static_cast<int>(fy);
    // The diagonal from V(x + 1, y) to V(x, y + 1) halves the base's parallelogram. Fractions 0.2
    // and 0.3 fall before it, in triangle 0; 0.7 and 0.6 fall beyond it, in the triangle named
    // after V(x + 1, y). A position on the diagonal counts as beyond.
    if ((u - fx) + (v - fy) < 1.0)
        return {x, y, 0};
    return {x + 1, y, 1};
}

float Distance2(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Overload resolution prefers this non-template for vertex maps: a hexagon height of 8 gives rows
// 6 apart.
float RowHeightOf(const TriMap<TriVertexPoint>&, Vector2 cellSize) {
    return cellSize.y * 0.75f;
}
template <class P> float RowHeightOf(const TriMap<P>&, Vector2 cellSize) {
    return cellSize.y;
}

} // namespace

template <class P> TriMap<P>::TriMap(Vector2 cellSize) : cellSize_(cellSize) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(cellSize.x > 0) || !(cellSize.y > 0))
        throw ArgumentOutOfRangeError("cellSize", "Cell size must be positive");
}

template <class P> TriMap<P>& TriMap<P>::WithWindow(WindowRect window) {
    window_ = window;
    return *this;
}

template <class P> TriMap<P>& TriMap<P>::AlignMiddleCenter(const std::vector<P>& lattice) {
    if (lattice.empty())
        return *this;
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const auto& point : lattice) {
        // Measured through the steps added so far, so the shift below corrects the current
        // placement, reflection included.
        const Vector2 p = ToWorld(Raw(point));
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const Vector2 target = window_.Center();
    tx_ += target.x - (minX + maxX) / 2;
    ty_ += target.y - (minY + maxY) / 2;
    return *this;
}

template <class P> TriMap<P>& TriMap<P>::ReflectAboutX() {
    // Negates the whole result sy * y + ty, hence both terms: raw 3 with shift 5 was at 8 and
    // lands at -3 - 5 = -8.
    sy_ = -sy_;
    ty_ = -ty_;
    return *this;
}

template <class P> TriMap<P>& TriMap<P>::ShiftX(float dx) {
    tx_ += dx;
    return *this;
}

template <class P> Vector2 TriMap<P>::Position(P point) const {
    return ToWorld(Raw(point));
}

template <> Vector2 TriMap<TriVertexPoint>::Raw(TriVertexPoint point) const {
    return VertexRaw(point, cellSize_.x, RowHeightOf(*this, cellSize_));
}

template <> Vector2 TriMap<TriCellPoint>::Raw(TriCellPoint point) const {
    Vector2 sum;
    for (const auto& corner : CornersOf(point)) {
        const Vector2 c = VertexRaw(corner, cellSize_.x, cellSize_.y);
        sum.x += c.x;
        sum.y += c.y;
    }
    return {sum.x / 3, sum.y / 3};
}

template <> Vector2 TriMap<TriEdgePoint>::Raw(TriEdgePoint point) const {
    const auto ends = EndsOf(point);
    const Vector2 a = VertexRaw(ends[0], cellSize_.x, cellSize_.y);
    const Vector2 b = VertexRaw(ends[1], cellSize_.x, cellSize_.y);
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

template <> TriCellPoint TriMap<TriCellPoint>::PointAt(Vector2 world) const {
    return CellAtRaw(ToRaw(world), cellSize_.x, cellSize_.y);
}

template <> TriEdgePoint TriMap<TriEdgePoint>::PointAt(Vector2 world) const {
    const Vector2 raw = ToRaw(world);
    // Comparing in the raw frame gives the same nearest edge as in the world, because the steps
    // only mirror and shift.
    const auto edges = EdgesOf(CellAtRaw(raw, cellSize_.x, cellSize_.y));
    TriEdgePoint best = edges[0];
    float bestDistance = Distance2(raw, Raw(best));
    for (std::size_t i = 1; i < edges.size(); ++i) {
        const float d = Distance2(raw, Raw(edges[i]));
        // Strictly less, so on a tie the earlier edge in EdgesOf order stays.
        if (d < bestDistance) {
            bestDistance = d;
            best = edges[i];
        }
    }
    return best;
}

template <> TriVertexPoint TriMap<TriVertexPoint>::PointAt(Vector2 world) const {
    const Vector2 raw = ToRaw(world);
    const auto corners = CornersOf(CellAtRaw(raw, cellSize_.x, RowHeightOf(*this, cellSize_)));
    TriVertexPoint best = corners[0];
    float bestDistance = Distance2(raw, Raw(best));
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float d = Distance2(raw, Raw(corners[i]));
        if (d < bestDistance) {
            bestDistance = d;
            best = corners[i];
        }
    }
    return best;
}

// These follow the specializations of Raw and PointAt, which have no generic body to instantiate.
template class TriMap<TriVertexPoint>;
template class TriMap<TriCellPoint>;
template class TriMap<TriEdgePoint>;

} // namespace Platform::TriGrid
