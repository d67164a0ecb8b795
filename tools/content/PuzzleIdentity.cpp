/*
 * Builds text keys under which congruent stick figures, and puzzles that ask the same of them,
 * compare equal. FigureKey lists the sticks present as pairs of points, runs that list through
 * each symmetry of its grid, has Text shift and sort every image, and keeps the smallest result.
 * PuzzleKey appends the mode, the move count and one form of the goal. The functions share no
 * state, so a key depends on the arguments alone.
 */
#include "tools/content/PuzzleIdentity.h"

#include "game/Code/Domain/EnumMembers.h"

#include <algorithm>
#include <array>
#include <climits>
#include <sstream>
#include <utility>
#include <vector>

namespace Content {

using Marrowfen::Stickwright::Domain::Array3D;
using Marrowfen::Stickwright::Domain::Puzzle;
namespace EnumText = Marrowfen::Stickwright::Domain::EnumText;
namespace Members = Marrowfen::Stickwright::Domain::Members;

namespace {

using Point = std::pair<int, int>;
using Segment = std::pair<Point, Point>;

// Square grid: points are (x, y). Triangle grid: a vertex (x, y) becomes the lattice point
// (a, b) = a * e1 + b * e2 with e1 one stick to the right and e2 one stick down-right, so that
// the lattice's rotations and mirrors are linear maps.
Point TriangleLatticePoint(int x, int y) {
    // Even rows sit half a stick to the right of odd ones. The numerator below is even for either
    // parity of y, so the division is exact for negative values too: (0, 1) gives (0 - 1 - 1) / 2
    // = -1, the point (-1, 1).
    const int doubled = 2 * x + (y % 2 == 0 ? 1 : 0); // in half sticks from the left
    return {(doubled - y - 1) / 2, y};
}

std::vector<Segment> Segments(const Array3D<bool>& sticks, Puzzle::ShapeModeType grid) {
    std::vector<Segment> out;
    for (int x = 0; x < sticks.Width(); ++x)
        for (int y = 0; y < sticks.Height(); ++y)
            for (int z = 0; z < sticks.Depth(); ++z) {
                if (!sticks.Get(x, y, z))
                    continue;
                if (grid == Puzzle::ShapeModeType::SQUARE) {
                    out.push_back({{x, y}, z == 0 ? Point{x + 1, y} : Point{x, y + 1}});
                    continue;
                }
                // The row offset makes the lower neighbour's x depend on parity: z = 0 leads from
                // (0, 0) to (0, 1) but from (1, 1) to (0, 2), and both are the lattice step (-1,
                // 1).
                const int p = y % 2;
                const Point end = z == 2   ? Point{x + 1, y}
                                  : z == 0 ? Point{x - p, y + 1}
                                           : Point{x + 1 - p, y + 1};
                out.push_back({TriangleLatticePoint(x, y), TriangleLatticePoint(end.first, end.second)});
            }
    return out;
}

Point Apply(int transform, Puzzle::ShapeModeType grid, Point q) {
    auto [a, b] = q;
    if (grid == Puzzle::ShapeModeType::SQUARE) {
        if (transform >= 4)
            b = -b;
        // The right-hand pair is built from the old a and b before either is assigned. Transform 5
        // mirrors (1, 2) to (1, -2), then one quarter turn gives (2, 1).
        for (int i = 0; i < transform % 4; ++i)
            std::tie(a, b) = std::pair{-b, a};
        return {a, b};
    }
    if (transform >= 6)
        std::tie(a, b) = std::pair{a + b, -b};
    // Each step turns by 60 degrees: (1, 0) goes to (0, 1), then (-1, 1), then (-1, 0).
    for (int i = 0; i < transform % 6; ++i)
        std::tie(a, b) = std::pair{-b, a + b};
    return {a, b};
}

// Position, stick order and stick direction all drop out: a lone (2, 3) to (1, 3) is shifted by
// (1, 3), its ends are swapped, and it reads "0,0-1,0;".
std::string Text(std::vector<Segment> segments) {
    int minA = INT_MAX, minB = INT_MAX;
    for (const auto& [p, q] : segments) {
        minA = std::min({minA, p.first, q.first});
        minB = std::min({minB, p.second, q.second});
    }
    for (auto& [p, q] : segments) {
        p = {p.first - minA, p.second - minB};
        q = {q.first - minA, q.second - minB};
        if (q < p)
            std::swap(p, q);
    }
    std::sort(segments.begin(), segments.end());
    std::ostringstream out;
    for (const auto& [p, q] : segments)
        out << p.first << ',' << p.second << '-' << q.first << ',' << q.second << ';';
    return out.str();
}

} // namespace

std::string FigureKey(const Array3D<bool>& sticks, Puzzle::ShapeModeType grid) {
    const auto segments = Segments(sticks, grid);
    if (segments.empty())
        return grid == Puzzle::ShapeModeType::SQUARE ? "square:" : "triangle:";
    const int transforms = grid == Puzzle::ShapeModeType::SQUARE ? 8 : 12;
    std::string best;
    for (int t = 0; t < transforms; ++t) {
        std::vector<Segment> image;
        for (const auto& [p, q] : segments)
            image.push_back({Apply(t, grid, p), Apply(t, grid, q)});
        auto text = Text(std::move(image));
        // The first image is taken unconditionally, since the empty best would sort before any
        // real text.
        if (t == 0 || text < best)
            best = std::move(text);
    }
    return (grid == Puzzle::ShapeModeType::SQUARE ? "square:" : "triangle:") + best;
}

std::string PuzzleKey(const Puzzle& p) {
    std::ostringstream out;
    out << FigureKey(p.Shape, p.ShapeMode) << " mode=" << static_cast<int>(p.gameMode)
        << " k=" << p.GameModeValue;
    const auto own = p.ShapeMode == Puzzle::ShapeModeType::SQUARE ? Puzzle::ShapeType::SQUARE
                                                                  : Puzzle::ShapeType::TRIANGLE;
    // This has to match, word for word, what the count branch writes for unequal shapes and
    // hexagon -1.
    if (p.Targets.size() == 1 && p.Targets.front().first == own) {
        out << " shapes=" << p.Targets.front().second << " equal=0 hexagon=-1";
    } else if (!p.Targets.empty()) {
        // Sorting a copy makes the order of the targets irrelevant to the key.
        auto targets = p.Targets;
        std::sort(targets.begin(), targets.end());
        for (const auto& [type, count] : targets)
            out << ' ' << EnumText::Name(Members::ShapeType, type) << '=' << count;
    } else if (p.GameShapeValue != -1) {
        out << " shapes=" << p.GameShapeValue << " equal=" << (p.IsEqualShapes ? 1 : 0)
            << " hexagon=" << p.Hexagon;
    } else {
        out << " parts=" << p.Parts;
    }
    return out.str();
}

} // namespace Content
