// The finder's validation and pre-filters on boolean grids, as the shape calculators count them.
#include <algorithm>
#include <map>
#include <unordered_set>

#include "game/Code/Geometry/Utils/SolutionFinder.h"

namespace Marrowfen::Stickwright::Geometry {

using Domain::Array3D;
using Domain::Puzzle;

// Checks a single goal, the first one the puzzle sets: targets, then a shape count, then template
// solutions; with none of them the answer is false. A negative expectedMatchCount asks for the
// sticks to be counted on the grid itself. Targets and shape counts are read through the board's
// frame, while templates are compared in the figure's own coordinates.
bool SolutionFinder::ValidateSolution(const GridState& state, const Puzzle& puzzle,
                                      std::int32_t expectedMatchCount) const {
    if (!state.Matches)
        return false;
    const auto& figure = *state.Matches;
    GridDataProviderAdapter grid(figure, BoardCountFrame::Of(puzzle, figure.Width(), figure.Height()));
    if (expectedMatchCount < 0)
        expectedMatchCount = CountMatches(grid);
    // A target kind that the puzzle's board leaves out is left out here too; the board still
    // asks every stick to lie in a counted shape.
    if (!puzzle.Targets.empty())
        return ValidateTargets(grid, BoardCountFrame::CountedTargets(puzzle), expectedMatchCount);
    if (puzzle.GameShapeValue != -1)
        return ValidateShapeCount(grid, puzzle, expectedMatchCount);
    if (puzzle.Solutions && !puzzle.Solutions->empty())
        return ValidateTemplateSolutions(*state.Matches, *puzzle.Solutions, puzzle.SolutionOffsetX,
                                         puzzle.SolutionOffsetY);
    return false;
}

// Each target needs its exact count, and the sticks used by the counted shapes together must
// number expectedMatchCount, so a stick outside them fails the grid. The set counts a shared stick
// once: two unit squares side by side use 7 sticks, not 8, so with 8 expected the spare one is
// noticed. An empty target list passes only when no sticks are expected.
bool SolutionFinder::ValidateTargets(const IGridDataProvider& grid, const Puzzle::TargetList& targets,
                                     std::int32_t expectedMatchCount) const {
    MatchSet used;
    for (const auto& [type, count] : targets) {
        const ShapeCalculator* calculator = GetCalculatorForShapeType(type);
        if (calculator == nullptr)
            return false;
        auto info = calculator->Calculate(grid, false);
        if (info.Shapes != count)
            return false;
        used.insert(info.UsedMatches.begin(), info.UsedMatches.end());
    }
    return static_cast<std::int32_t>(used.size()) == expectedMatchCount;
}

// One calculator, picked by the puzzle's mode, must give both the exact shape count and a number
// of used sticks equal to expectedMatchCount. Sticks used only by hexagons do not add to that
// number, because the hexagon check looks at the count of shapes alone.
bool SolutionFinder::ValidateShapeCount(const IGridDataProvider& grid, const Puzzle& puzzle,
                                        std::int32_t expectedMatchCount) const {
    const ShapeCalculator* calculator = GetCalculatorForShapeMode(puzzle.ShapeMode);
    if (calculator == nullptr)
        return false;
    auto info = calculator->Calculate(grid, puzzle.IsEqualShapes);
    if (info.Shapes != puzzle.GameShapeValue ||
        static_cast<std::int32_t>(info.UsedMatches.size()) != expectedMatchCount)
        return false;
    // The game's win check also asks for the hexagon count; an answer without it would be rejected there.
    return puzzle.Hexagon == -1 || _hexagonShapeCalculator.Calculate(grid, false).Shapes == puzzle.Hexagon;
}

// One matching template is enough. A template of another size is skipped, so it neither matches
// nor spoils the search among the others.
bool SolutionFinder::ValidateTemplateSolutions(const Array3D<bool>& stateMatches,
                                               const std::vector<Array3D<bool>>& templateSolutions,
                                               std::int32_t offsetX, std::int32_t offsetY) {
    for (const auto& t : templateSolutions) {
        if (t.Width() != stateMatches.Width() || t.Height() != stateMatches.Height() ||
            t.Depth() != stateMatches.Depth())
            continue;
        if (offsetX == 0 && offsetY == 0) {
            if (AreShapesEqual(stateMatches, t))
                return true;
            continue;
        }
        // Offsets past the grid's size only push every template stick off it; clamped to that,
        // the shifts below cannot overflow.
        const std::int32_t reach = std::max(t.Width(), t.Height()) + 1;
        // On a 5 by 4 grid reach is 6, so an offset of 100 becomes 6, which still moves column 0
        // past the last column, 4.
        const std::int32_t dx = std::clamp(offsetX, -reach, reach), dy = std::clamp(offsetY, -reach, reach);
        bool equal = true;
        // Every template stick must land inside the grid at its offset, and nothing else may be there.
        for (std::int32_t x = 0; x < t.Width() && equal; ++x)
            for (std::int32_t y = 0; y < t.Height() && equal; ++y)
                for (std::int32_t z = 0; z < t.Depth() && equal; ++z) {
                    // Both tests are needed. The second finds extra or missing sticks in the
                    // grid's slots, but it never meets a template stick shifted off the grid: with
                    // width 5 and dx 1, a stick in column 4 lands in column 5, and only the first
                    // test sees it.
                    if (t.Get(x, y, z) && !IsMatchAt(stateMatches, x + dx, y + dy, z))
                        equal = false;
                    if (stateMatches.Get(x, y, z) != GetTemplateMatchAtPuzzleLocal(t, x, y, z, dx, dy))
                        equal = false;
                }
        if (equal)
            return true;
    }
    return false;
}

bool SolutionFinder::AreShapesEqual(const Array3D<bool>& left, const Array3D<bool>& right) {
    if (left.Width() != right.Width() || left.Height() != right.Height() || left.Depth() != right.Depth())
        return false;
    for (std::int32_t x = 0; x < left.Width(); ++x)
        for (std::int32_t y = 0; y < left.Height(); ++y)
            for (std::int32_t z = 0; z < left.Depth(); ++z)
                if (left.Get(x, y, z) != right.Get(x, y, z))
                    return false;
    return true;
}

std::int32_t SolutionFinder::CountMatches(const IGridDataProvider& grid) {
    std::int32_t count = 0;
    for (std::int32_t x = 0; x < grid.Columns(); ++x)
        for (std::int32_t y = 0; y < grid.Rows(); ++y)
            for (std::int32_t z = 0; z < grid.Positions(); ++z)
                if (grid.GetMatch(x, y, z) != nullptr)
                    ++count;
    return count;
}

// A nullptr result tells ValidateTargets to reject the grid, so a new shape type fails validation
// until it gets a case here.
const ShapeCalculator* SolutionFinder::GetCalculatorForShapeType(Puzzle::ShapeType shapeType) const {
    switch (shapeType) {
    case Puzzle::ShapeType::SQUARE:
        return &_squareShapeCalculator;
    case Puzzle::ShapeType::TRIANGLE:
        return &_triangleShapeCalculator;
    case Puzzle::ShapeType::HEXAGON:
        return &_hexagonShapeCalculator;
    case Puzzle::ShapeType::QUADRANGLE:
        return &_quadrangleShapeCalculator;
    }
    return nullptr;
}

const ShapeCalculator* SolutionFinder::GetCalculatorForShapeMode(Puzzle::ShapeModeType shapeMode) const {
    switch (shapeMode) {
    case Puzzle::ShapeModeType::TRIANGLE:
        return &_triangleShapeCalculator;
    case Puzzle::ShapeModeType::SQUARE:
        return &_squareShapeCalculator;
    }
    return nullptr;
}

// --- reads ---------------------------------------------------------------------------------

bool SolutionFinder::IsMatchAt(const Array3D<bool>& grid, std::int32_t x, std::int32_t y, std::int32_t z) {
    // Reading outside the grid as empty lets the pre-filters probe neighbours such as x - 1 at
    // column 0 without bounds checks of their own.
    if (x < 0 || y < 0 || z < 0 || x >= grid.Width() || y >= grid.Height() || z >= grid.Depth())
        return false;
    return grid.Get(x, y, z);
}

bool SolutionFinder::ContainsPosition(const SlotList& set, std::int32_t x, std::int32_t y, std::int32_t z) {
    for (const auto& s : set)
        if (s.X == x && s.Y == y && s.Z == z)
            return true;
    return false;
}

// Answers as if the move had been made, without copying the grid. A removal wins over an addition
// of the same slot, and an added slot beyond the bounds of base reads as empty.
bool SolutionFinder::IsMatchAtAfterMove(const Array3D<bool>& base, std::int32_t x, std::int32_t y,
                                        std::int32_t z, const SlotList& removeSet, const SlotList& addSet) {
    if (x < 0 || y < 0 || z < 0 || x >= base.Width() || y >= base.Height() || z >= base.Depth())
        return false;
    if (ContainsPosition(removeSet, x, y, z))
        return false;
    if (ContainsPosition(addSet, x, y, z))
        return true;
    return base.Get(x, y, z);
}

bool SolutionFinder::GetTemplateMatchAtPuzzleLocal(const Array3D<bool>& solution, std::int32_t x,
                                                   std::int32_t y, std::int32_t z, std::int32_t offsetX,
                                                   std::int32_t offsetY) {
    // Subtracting in 64 bits keeps an extreme offset from overflowing; after the range check the
    // values fit 32 bits again.
    const std::int64_t tx = std::int64_t{x} - offsetX, ty = std::int64_t{y} - offsetY;
    if (tx < 0 || ty < 0 || tx >= solution.Width() || ty >= solution.Height())
        return false;
    return IsMatchAt(solution, static_cast<std::int32_t>(tx), static_cast<std::int32_t>(ty), z);
}

std::array<std::array<std::int32_t, 2>, 2>
SolutionFinder::GetTriangleEdgeVertices(std::int32_t x, std::int32_t y, std::int32_t z) {
    // Odd rows sit half a step to the left of even ones, so the column of the far end depends on
    // the row. From (2, 0), z = 0 runs to (2, 1) and z = 1 to (3, 1); from (2, 1) they run to (1,
    // 2) and (2, 2). With z = 2 the stick stays in its row.
    const bool odd = y % 2 != 0;
    switch (z) {
    case 0:
        return {{{x, y}, {odd ? x - 1 : x, y + 1}}};
    case 1:
        return {{{x, y}, {odd ? x : x + 1, y + 1}}};
    case 2:
        return {{{x, y}, {x + 1, y}}};
    default:
        return {{{x, y}, {x, y}}};
    }
}

// --- pre-filters over any read ---------------------------------------------------------------

template <class Read>
bool SolutionFinder::HasIsolatedSquareEdgeWith(std::int32_t w, std::int32_t h, Read read) {
    // A stick with z = 0 runs from (x, y) to (x + 1, y), one with z = 1 from (x, y) to (x, y + 1).
    // Each test names the six slots that share an end with the stick; if they are all empty, it
    // cannot be part of a closed shape. A stick with one loose end passes and is left to the full
    // validation.
    for (std::int32_t x = 0; x < w; ++x)
        for (std::int32_t y = 0; y < h; ++y) {
            if (read(x, y, 0) && !(read(x - 1, y, 0) || read(x + 1, y, 0) || read(x, y, 1) ||
                                   read(x, y - 1, 1) || read(x + 1, y, 1) || read(x + 1, y - 1, 1)))
                return true;
            if (read(x, y, 1) && !(read(x, y - 1, 1) || read(x, y + 1, 1) || read(x, y, 0) ||
                                   read(x - 1, y, 0) || read(x, y + 1, 0) || read(x - 1, y + 1, 0)))
                return true;
        }
    return false;
}

template <class Read>
bool SolutionFinder::HasIsolatedTriangleEdgeWith(std::int32_t w, std::int32_t h, Read read) {
    // Counts the sticks that meet at each vertex. This spares a list of the ten neighbours a stick
    // has in this lattice, whose columns would change with the row's parity.
    std::map<std::array<std::int32_t, 2>, std::int32_t> degree;
    for (std::int32_t x = 0; x < w; ++x)
        for (std::int32_t y = 0; y < h; ++y)
            for (std::int32_t z = 0; z < 3; ++z)
                if (read(x, y, z))
                    for (const auto& v : GetTriangleEdgeVertices(x, y, z))
                        ++degree[v];
    auto degreeOf = [&](const std::array<std::int32_t, 2>& v) {
        auto it = degree.find(v);
        return it == degree.end() ? 0 : it->second;
    };
    for (std::int32_t x = 0; x < w; ++x)
        for (std::int32_t y = 0; y < h; ++y)
            for (std::int32_t z = 0; z < 3; ++z)
                if (read(x, y, z)) {
                    const auto v = GetTriangleEdgeVertices(x, y, z);
                    // The stick itself adds one to both its ends, so 1 and 1 means that nothing
                    // else touches it. This holds only once the first pass has counted the whole
                    // grid, hence the two passes.
                    if (degreeOf(v[0]) == 1 && degreeOf(v[1]) == 1)
                        return true;
                }
    return false;
}

namespace {
// True when the outline of a triangle with its apex at (x, y) and side e, widening towards higher
// rows, is complete; sticks inside it do not matter. The reads are the left side, the right side
// and the base in row y + e. The halved terms follow the half-step stagger, with p as the row's
// parity. For (2, 0) and e = 2 the sides end at (1, 2) and (3, 2), and the base takes columns 1
// and 2 of row 2.
template <class Read> bool TopTriangleAt(Read& read, std::int32_t x, std::int32_t y, std::int32_t e) {
    const std::int32_t p = y % 2;
    for (std::int32_t i = 0; i < e; ++i)
        if (!read(x - (p + i) / 2, y + i, 0) || !read(x + (1 - p + i) / 2, y + i, 1) ||
            !read(x + i - (e + p) / 2, y + e, 2))
            return false;
    return true;
}
// The triangle pointing the other way: (x, y) is its left corner, the flat side lies in row y and
// the tip is e rows further on. For (2, 0) and e = 1 the sides are (2, 0, 1) and (3, 0, 0), which
// meet at (3, 1), and the flat side is (2, 0, 2).
template <class Read> bool BottomTriangleAt(Read& read, std::int32_t x, std::int32_t y, std::int32_t e) {
    const std::int32_t p = y % 2;
    for (std::int32_t i = 0; i < e; ++i)
        if (!read(x + (1 - p + i) / 2, y + i, 1) || !read(x + e - (p + i) / 2, y + i, 0) ||
            !read(x + i, y, 2))
            return false;
    return true;
}
// The outline of a hexagon of side e that spans 2e rows, with (x, y) as the left end of its first
// flat side. Slanted sides are read in rows y + i while it widens and y + e + i while it narrows.
// For (2, 0) and e = 1 the corners are (2, 0), (3, 0), (4, 1), (3, 2), (2, 2) and (2, 1).
template <class Read> bool HexagonAt(Read& read, std::int32_t x, std::int32_t y, std::int32_t e) {
    const std::int32_t p = y % 2;
    for (std::int32_t i = 0; i < e; ++i)
        if (!read(x + i, y, 2) || !read(x + e + (i + 1 - p) / 2, y + i, 1) ||
            !read(x + e + (e + 1 - p - i) / 2, y + e + i, 0) || !read(x + i, y + 2 * e, 2) ||
            !read(x - (e + p - i) / 2, y + e + i, 1) || !read(x - (p + i) / 2, y + i, 0))
            return false;
    return true;
}
} // namespace

// Overlapping triangles count separately: a filled triangle of side 2 adds five, four small ones
// and the large one. Outlines that would run past the grid need no check here, because their reads
// come back empty.
template <class Read>
std::int32_t SolutionFinder::CountTrianglesWith(std::int32_t w, std::int32_t h, Read read) {
    std::int32_t count = 0;
    if (w < 2)
        return 0;
    for (std::int32_t x = 0; x < w - 1; ++x)
        for (std::int32_t y = 0; y < h - 1; ++y)
            for (std::int32_t e = 1; e <= 4; ++e)
                count += (TopTriangleAt(read, x, y, e) ? 1 : 0) + (BottomTriangleAt(read, x, y, e) ? 1 : 0);
    return count;
}

template <class Read>
std::int32_t SolutionFinder::CountHexagonsWith(std::int32_t w, std::int32_t h, Read read) {
    std::int32_t count = 0;
    if (w < 2)
        return 0;
    for (std::int32_t x = 0; x < w - 1; ++x)
        for (std::int32_t y = 0; y < h - 1; ++y)
            for (std::int32_t e = 1; e <= 7; ++e)
                count += HexagonAt(read, x, y, e) ? 1 : 0;
    return count;
}

// True means that a target is missed, and too many shapes are as wrong as too few. Squares and
// quadrangles are not counted here and so never cause a rejection; their counts are left to
// ValidateTargets.
template <class Read>
bool SolutionFinder::QuickRejectTargetsWith(std::int32_t w, std::int32_t h, const Puzzle::TargetList& targets,
                                            Read read) {
    for (const auto& [type, count] : targets) {
        if (type == Puzzle::ShapeType::TRIANGLE && CountTrianglesWith(w, h, read) != count)
            return true;
        if (type == Puzzle::ShapeType::HEXAGON && CountHexagonsWith(w, h, read) != count)
            return true;
    }
    return false;
}

// The pre-filters of a figure of w x h slots, read through figureRead, as its board sees them.
template <class Read>
bool SolutionFinder::QuickRejectWith(const Puzzle& puzzle, std::int32_t w, std::int32_t h, Read figureRead) {
    // Without a counted goal only templates can decide, and a template may contain a lone stick,
    // so nothing may be rejected here.
    if (puzzle.Targets.empty() && puzzle.GameShapeValue == -1)
        return false;
    const BoardCountFrame frame = BoardCountFrame::Of(puzzle, w, h);
    // Goes from frame coordinates back to the figure: with ColShift 1, frame column 3 reads figure
    // column 2. An odd RowShift flips the parity of the rows, on which the triangle checks depend,
    // so they have to run in the frame. figureRead must answer false outside the figure, since a
    // frame slot may map beyond it.
    auto read = [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        return figureRead(x - frame.ColShift, y - frame.RowShift, z);
    };
    const std::int32_t fw = frame.Columns, fh = frame.Rows;
    if (puzzle.ShapeMode == Puzzle::ShapeModeType::SQUARE)
        return HasIsolatedSquareEdgeWith(fw, fh, read);
    // The counts run only when no lone stick was found.
    if (puzzle.ShapeMode == Puzzle::ShapeModeType::TRIANGLE)
        return HasIsolatedTriangleEdgeWith(fw, fh, read) ||
               QuickRejectTargetsWith(fw, fh, puzzle.Targets, read);
    return false;
}

namespace {
// The returned reader keeps a reference, so the grid must outlive it. The same goes for the base
// and both lists in MovedRead.
auto PlainRead(const Array3D<bool>& grid) {
    return [&grid](std::int32_t x, std::int32_t y, std::int32_t z) {
        return SolutionFinder::IsMatchAt(grid, x, y, z);
    };
}
auto MovedRead(const Array3D<bool>& base, const SolutionFinder::SlotList& removeSet,
               const SolutionFinder::SlotList& addSet) {
    return [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        return SolutionFinder::IsMatchAtAfterMove(base, x, y, z, removeSet, addSet);
    };
}
} // namespace

// False means only that nothing was ruled out, and a null grid or puzzle gives the same answer;
// ValidateSolution still has to decide.
bool SolutionFinder::QuickRejectBeforeValidation(const Array3D<bool>* matches, const Puzzle* puzzle) {
    if (matches == nullptr || puzzle == nullptr)
        return false;
    return QuickRejectWith(*puzzle, matches->Width(), matches->Height(), PlainRead(*matches));
}

// Judges a move before any grid is built for it, by laying the two lists over the puzzle's stored
// shape.
bool SolutionFinder::QuickRejectMoveBeforeState(const Puzzle& puzzle, const SlotList& removeSet,
                                                const SlotList& addSet) {
    const auto& shape = puzzle.Shape;
    if (shape.Count() == 0)
        return false;
    // The figure grid of the search, which may reach past the stored shape: an added stick
    // there is on the grid even though the shape has no slot for it.
    const std::int32_t w = GridWidth(puzzle), h = GridHeight(puzzle), d = GridDepth(puzzle);
    auto read = [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        if (x < 0 || y < 0 || z < 0 || x >= w || y >= h || z >= d || ContainsPosition(removeSet, x, y, z))
            return false;
        // IsMatchAt answers false beyond the stored shape, so there only an added stick can fill a
        // slot. IsMatchAtAfterMove would lose that stick, because it stops at the bounds of base.
        return ContainsPosition(addSet, x, y, z) || IsMatchAt(shape, x, y, z);
    };
    return QuickRejectWith(puzzle, w, h, read);
}

// Like the wrappers below, this uses the grid's own size and coordinates and no board frame. Where
// the board shifts the figure by an odd number of rows, the triangle variants can therefore answer
// differently from QuickRejectBeforeValidation.
bool SolutionFinder::HasIsolatedSquareEdge(const Array3D<bool>& grid) {
    return HasIsolatedSquareEdgeWith(grid.Width(), grid.Height(), PlainRead(grid));
}
bool SolutionFinder::HasIsolatedTriangleEdge(const Array3D<bool>& grid) {
    return HasIsolatedTriangleEdgeWith(grid.Width(), grid.Height(), PlainRead(grid));
}
bool SolutionFinder::QuickRejectTriangleTargetsByFastCounts(const Array3D<bool>& grid,
                                                            const Puzzle::TargetList& targets) {
    return QuickRejectTargetsWith(grid.Width(), grid.Height(), targets, PlainRead(grid));
}
std::int32_t SolutionFinder::CountTrianglesFast(const Array3D<bool>& grid) {
    return CountTrianglesWith(grid.Width(), grid.Height(), PlainRead(grid));
}
std::int32_t SolutionFinder::CountHexagonsFast(const Array3D<bool>& grid) {
    return CountHexagonsWith(grid.Width(), grid.Height(), PlainRead(grid));
}
// The variants named AfterMove answer as the plain ones would on a grid of the same size with the
// move already made, so a move can be tested without building that grid.
bool SolutionFinder::HasIsolatedSquareEdgeAfterMove(const Array3D<bool>& base, const SlotList& removeSet,
                                                    const SlotList& addSet) {
    return HasIsolatedSquareEdgeWith(base.Width(), base.Height(), MovedRead(base, removeSet, addSet));
}
bool SolutionFinder::HasIsolatedTriangleEdgeAfterMove(const Array3D<bool>& base, const SlotList& removeSet,
                                                      const SlotList& addSet) {
    return HasIsolatedTriangleEdgeWith(base.Width(), base.Height(), MovedRead(base, removeSet, addSet));
}
bool SolutionFinder::QuickRejectTriangleTargetsByFastCountsAfterMove(const Array3D<bool>& base,
                                                                     const Puzzle::TargetList& targets,
                                                                     const SlotList& removeSet,
                                                                     const SlotList& addSet) {
    return QuickRejectTargetsWith(base.Width(), base.Height(), targets, MovedRead(base, removeSet, addSet));
}
std::int32_t SolutionFinder::CountTrianglesFastAfterMove(const Array3D<bool>& base, const SlotList& removeSet,
                                                         const SlotList& addSet) {
    return CountTrianglesWith(base.Width(), base.Height(), MovedRead(base, removeSet, addSet));
}
std::int32_t SolutionFinder::CountHexagonsFastAfterMove(const Array3D<bool>& base, const SlotList& removeSet,
                                                        const SlotList& addSet) {
    return CountHexagonsWith(base.Width(), base.Height(), MovedRead(base, removeSet, addSet));
}

} // namespace Marrowfen::Stickwright::Geometry
