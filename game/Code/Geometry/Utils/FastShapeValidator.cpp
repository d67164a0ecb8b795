/*
 * Turns a puzzle's goal into lists of shape masks and tests stick figures against them a word at a
 * time. The constructor does the preparation: it lists the shapes that fit on the figure, settles
 * on one kind of goal and builds the neighbour masks. FromGrid packs a figure into Bits,
 * QuickReject rules out some hopeless figures, and Validate decides. GoalCounts passes the same
 * shapes and targets on to CandidateSearch, so a change to the rules of Validate has to be made
 * there too. Shapes are laid out in board coordinates and shifted by frame_ to the figure's own.
 */
#include "game/Code/Geometry/Utils/FastShapeValidator.h"

#include <algorithm>
#include <array>

namespace Marrowfen::Stickwright::Geometry {

using Domain::Puzzle;

FastShapeValidator::FastShapeValidator(const Puzzle& puzzle, std::int32_t width, std::int32_t height,
                                       std::int32_t depth)
    : width_(width), height_(height), depth_(depth), slots_(width * height * depth),
      words_((slots_ + 63) / 64), frame_(BoardCountFrame::Of(puzzle, width, height)) {
    // The calculators' anchor ranges on the puzzle's board and their size ranges (square 1-5,
    // triangle 1-4, others 1-7).
    const std::int32_t columns = frame_.Columns, rows = frame_.Rows;
    // Kinds listed together count as one type, such as both directions of a triangle. The Equal
    // lists hold shapes of size 1 only. Quadrangles may be anchored one column further right than
    // the others.
    AddShapes(squares_, {Kind::Square}, columns - 1, rows - 1, 5);
    AddShapes(squaresEqual_, {Kind::Square}, columns - 1, rows - 1, 1);
    AddShapes(triangles_, {Kind::TopTriangle, Kind::BottomTriangle}, columns - 1, rows - 1, 4);
    AddShapes(trianglesEqual_, {Kind::TopTriangle, Kind::BottomTriangle}, columns - 1, rows - 1, 1);
    AddShapes(hexagons_, {Kind::Hexagon}, columns - 1, rows - 1, 7);
    AddShapes(quadrangles_, {Kind::TopQuadrangle, Kind::BottomQuadrangle, Kind::Bottom2Quadrangle}, columns,
              rows - 1, 7);

    targets_ = BoardCountFrame::CountedTargets(puzzle);
    shapeValue_ = puzzle.GameShapeValue;
    hexagon_ = puzzle.Hexagon;
    // The order sets the priority: targets win over a shape count, and a shape count over
    // templates. A shape value of -1 means that there is no such count.
    if (!puzzle.Targets.empty()) {
        goal_ = Goal::Targets;
    } else if (shapeValue_ != -1) {
        goal_ = Goal::ShapeCount;
        // Any other shape mode leaves mainShapes_ unassigned here, which is why Validate and
        // GoalCounts test it for null.
        if (puzzle.ShapeMode == Puzzle::ShapeModeType::TRIANGLE)
            mainShapes_ =
                puzzle.IsEqualShapes ? &FastShapeValidator::trianglesEqual_ : &FastShapeValidator::triangles_;
        else if (puzzle.ShapeMode == Puzzle::ShapeModeType::SQUARE)
            mainShapes_ =
                puzzle.IsEqualShapes ? &FastShapeValidator::squaresEqual_ : &FastShapeValidator::squares_;
    } else if (puzzle.Solutions && !puzzle.Solutions->empty()) {
        goal_ = Goal::Templates;
        for (const auto& t : *puzzle.Solutions) {
            if (t.Width() != width_ || t.Height() != height_ || t.Depth() != depth_)
                continue;
            Bits bits;
            bool inside = true;
            for (std::int32_t z = 0; z < depth_ && inside; ++z)
                for (std::int32_t y = 0; y < height_ && inside; ++y)
                    for (std::int32_t x = 0; x < width_ && inside; ++x) {
                        if (!t.Get(x, y, z))
                            continue;
                        // The sums are 64-bit so that a large offset cannot overflow them. One
                        // stick pushed off the grid discards the whole template: at width 5, x = 3
                        // with an offset of 2 gives 5, which is outside.
                        const std::int64_t sx = std::int64_t{x} + puzzle.SolutionOffsetX;
                        const std::int64_t sy = std::int64_t{y} + puzzle.SolutionOffsetY;
                        if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_)
                            inside = false;
                        else
                            bits.Set(
                                FlatIndex(static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy), z));
                    }
            if (inside)
                templates_.push_back(bits);
        }
    }

    // Template-only goals are never pre-filtered.
    prefilter_ = !puzzle.Targets.empty() || shapeValue_ != -1;
    squareIsolation_ = puzzle.ShapeMode == Puzzle::ShapeModeType::SQUARE;
    triangleTargetCounts_ = puzzle.ShapeMode == Puzzle::ShapeModeType::TRIANGLE && !targets_.empty();
    // Other shape modes turn the pre-filter off even when there are targets or a shape count;
    // QuickReject then passes every figure.
    if (puzzle.ShapeMode != Puzzle::ShapeModeType::SQUARE &&
        puzzle.ShapeMode != Puzzle::ShapeModeType::TRIANGLE)
        prefilter_ = false;

    // One mask per slot with the slots whose sticks would touch it. HasIsolated can then test a
    // stick with a few ANDs.
    neighbours_.assign(static_cast<std::size_t>(slots_), Bits{});
    auto inGrid = [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        return x >= 0 && y >= 0 && z >= 0 && x < width_ && y < height_ && z < depth_;
    };
    for (std::int32_t z = 0; z < depth_; ++z)
        for (std::int32_t y = 0; y < height_; ++y)
            for (std::int32_t x = 0; x < width_; ++x) {
                Bits& n = neighbours_[static_cast<std::size_t>(FlatIndex(x, y, z))];
                if (squareIsolation_) {
                    std::array<SlotXYZ, 6> touching{};
                    // On the square lattice position 0 runs right from (x, y) and position 1 runs
                    // down from it. The six entries are the sticks that meet either end, and those
                    // off the grid are filtered out below.
                    if (z == 0)
                        touching = {{{x - 1, y, 0},
                                     {x + 1, y, 0},
                                     {x, y, 1},
                                     {x, y - 1, 1},
                                     {x + 1, y, 1},
                                     {x + 1, y - 1, 1}}};
                    else if (z == 1)
                        touching = {{{x, y - 1, 1},
                                     {x, y + 1, 1},
                                     {x, y, 0},
                                     {x - 1, y, 0},
                                     {x, y + 1, 0},
                                     {x - 1, y + 1, 0}}};
                    else
                        continue; // never read: the square pre-filter looks at positions 0 and 1 only
                    for (const auto& s : touching)
                        if (inGrid(s.x, s.y, s.z))
                            n.Set(FlatIndex(s.x, s.y, s.z));
                } else {
                    // Sticks sharing an end vertex; vertices off the grid still join their sticks.
                    // Rows take their parity on the board, where the lattice is drawn.
                    auto ends = [this](std::int32_t ex, std::int32_t ey, std::int32_t ez) {
                        // Position 0 runs down to the left, 1 down to the right and 2 to the
                        // right, with every other row shifted by half a step. On the board, (2, 1,
                        // 0) ends at (2, 1) and (1, 2), and (1, 2, 2) ends at (1, 2) and (2, 2),
                        // so the two touch.
                        ex += frame_.ColShift;
                        ey += frame_.RowShift;
                        const bool odd = ey % 2 != 0;
                        std::array<std::array<std::int32_t, 2>, 2> v{{{ex, ey}, {ex, ey}}};
                        if (ez == 0)
                            v[1] = {odd ? ex - 1 : ex, ey + 1};
                        else if (ez == 1)
                            v[1] = {odd ? ex : ex + 1, ey + 1};
                        else if (ez == 2)
                            v[1] = {ex + 1, ey};
                        return v;
                    };
                    const auto mine = ends(x, y, z);
                    // A stick's far end is at most one column and one row from its start, so
                    // sticks that share an end are at most two columns and one row apart. The
                    // window covers that.
                    for (std::int32_t oz = 0; oz < depth_; ++oz)
                        for (std::int32_t oy = std::max(0, y - 2); oy < std::min(height_, y + 3); ++oy)
                            for (std::int32_t ox = std::max(0, x - 2); ox < std::min(width_, x + 3); ++ox) {
                                if (ox == x && oy == y && oz == z)
                                    continue;
                                const auto other = ends(ox, oy, oz);
                                bool shares = false;
                                for (const auto& a : mine)
                                    for (const auto& b : other)
                                        shares = shares || a == b;
                                if (shares)
                                    n.Set(FlatIndex(ox, oy, oz));
                            }
                }
            }
}

void FastShapeValidator::AddShapes(ShapeList& list, std::initializer_list<Kind> kinds, std::int32_t xEnd,
                                   std::int32_t yEnd, std::int32_t maxSize) {
    // begin holds one entry more than there are shapes: the parts of shape s run from begin[s] up
    // to begin[s + 1].
    list.begin.assign(1, 0);
    // Every shape holds a stick that starts at its anchor's column and row, so anchors off the
    // figure's columns and rows hold none of the figure's shapes.
    const std::int64_t xStop = std::min<std::int64_t>(xEnd, std::int64_t{frame_.ColShift} + width_);
    // With a shift of 2 and a figure 4 wide, anchors run from 2 to 5, or less far if xEnd comes
    // first.
    const std::int64_t yStop = std::min<std::int64_t>(yEnd, std::int64_t{frame_.RowShift} + height_);
    for (std::int32_t x = frame_.ColShift; x < xStop; ++x)
        for (std::int32_t y = frame_.RowShift; y < yStop; ++y)
            for (std::int32_t e = 1; e <= maxSize; ++e)
                for (Kind kind : kinds)
                    AddShape(list, kind, x, y, e);
}

// (x, y) is the anchor on the board; the shape is kept when all its sticks lie on the figure.
bool FastShapeValidator::AddShape(ShapeList& list, Kind kind, std::int32_t x, std::int32_t y,
                                  std::int32_t e) {
    // p is 1 on odd rows. Going down a slanted side moves the column only on every second row, and
    // the halved terms with p below work out on which.
    const std::int32_t p = y % 2;
    std::vector<SlotXYZ>& slots = scratch_;
    slots.clear();
    for (std::int32_t i = 0; i < e; ++i) {
        switch (kind) {
        case Kind::Square:
            // Top, left, bottom and right side, e sticks each. At (1, 1) with e = 2 the bottom
            // lies in row 3 and the right side in column 3.
            slots.insert(slots.end(), {{x + i, y, 0}, {x, y + i, 1}, {x + i, y + e, 0}, {x + e, y + i, 1}});
            break;
        case Kind::TopTriangle:
            // The anchor is the top corner. At (3, 0) with e = 2 the left side is (3, 0) and (3,
            // 1), the right side (3, 0) and (4, 1), and the base starts at columns 2 and 3 of row
            // 2.
            slots.insert(slots.end(), {{x - (p + i) / 2, y + i, 0},
                                       {x + (1 - p + i) / 2, y + i, 1},
                                       {x + i - (e + p) / 2, y + e, 2}});
            break;
        case Kind::BottomTriangle:
            // The anchor is the left end of the top edge, and the two sides meet e rows further
            // down.
            slots.insert(slots.end(),
                         {{x + (1 - p + i) / 2, y + i, 1}, {x + e - (p + i) / 2, y + i, 0}, {x + i, y, 2}});
            break;
        case Kind::Hexagon:
            // The anchor is the left end of the top edge. The sides widen for e rows and narrow
            // for another e, so the bottom edge lies in row y + 2 * e.
            slots.insert(slots.end(), {{x + i, y, 2},
                                       {x + e + (i + 1 - p) / 2, y + i, 1},
                                       {x + e + (e + 1 - p - i) / 2, y + e + i, 0},
                                       {x + i, y + 2 * e, 2},
                                       {x - (e + p - i) / 2, y + e + i, 1},
                                       {x - (p + i) / 2, y + i, 0}});
            break;
        case Kind::TopQuadrangle:
            // A rhombus standing on a corner: the sides part at the anchor, spread for e rows and
            // meet again at row y + 2 * e.
            slots.insert(slots.end(), {{x - (p + i) / 2, y + i, 0},
                                       {x + (i + 1 - p) / 2, y + i, 1},
                                       {x - (e + p - i) / 2, y + e + i, 1},
                                       {x + (e + 1 - p - i) / 2, y + e + i, 0}});
            break;
        case Kind::BottomQuadrangle:
            // A rhombus with level top and bottom edges that leans right, so its bottom edge
            // starts further right than the anchor. The next kind is its mirror image, leaning
            // left.
            slots.insert(slots.end(), {{x + (1 - p + i) / 2, y + i, 1},
                                       {x + i, y, 2},
                                       {x + e + (1 - p + i) / 2, y + i, 1},
                                       {x + (1 - p + e) / 2 + i, y + e, 2}});
            break;
        case Kind::Bottom2Quadrangle:
            slots.insert(slots.end(), {{x + i, y, 2},
                                       {x - (p + i) / 2, y + i, 0},
                                       {x + e - (p + i) / 2, y + i, 0},
                                       {x + i - (e + p) / 2, y + e, 2}});
            break;
        }
    }
    Bits mask;
    for (const auto& s : slots) {
        // A slot off the figure is empty on the board, so such a shape is never present.
        const std::int32_t fx = s.x - frame_.ColShift, fy = s.y - frame_.RowShift;
        // Returns before the list is touched, so a rejected shape leaves no parts behind.
        if (fx < 0 || fy < 0 || s.z < 0 || fx >= width_ || fy >= height_ || s.z >= depth_)
            return false;
        mask.Set(FlatIndex(fx, fy, s.z));
    }
    // Words without sticks are left out, so Count reads only the words a shape really uses. begin
    // must grow once per shape kept, or the ranges of later shapes would shift.
    for (std::int32_t wi = 0; wi < words_; ++wi)
        if (mask.w[static_cast<std::size_t>(wi)] != 0)
            list.parts.push_back({wi, mask.w[static_cast<std::size_t>(wi)]});
    list.begin.push_back(static_cast<std::int32_t>(list.parts.size()));
    return true;
}

FastShapeValidator::Bits FastShapeValidator::FromGrid(const Domain::Array3D<bool>& grid) const {
    // Only the overlap of both sizes is read: cells beyond the figure are ignored, and slots the
    // grid does not have stay empty.
    Bits bits;
    for (std::int32_t z = 0; z < std::min(depth_, grid.Depth()); ++z)
        for (std::int32_t y = 0; y < std::min(height_, grid.Height()); ++y)
            for (std::int32_t x = 0; x < std::min(width_, grid.Width()); ++x)
                if (grid.Get(x, y, z))
                    bits.Set(FlatIndex(x, y, z));
    return bits;
}

std::int32_t FastShapeValidator::Count(const ShapeList& list, const Bits& bits, Bits& used,
                                       std::int32_t limit) const {
    // used is added to and never cleared, so one mask can gather the sticks of several lists.
    std::int32_t count = 0;
    const std::int32_t n = list.Size();
    const Part* parts = list.parts.data();
    for (std::int32_t s = 0; s < n; ++s) {
        const std::int32_t b = list.begin[static_cast<std::size_t>(s)];
        const std::int32_t e = list.begin[static_cast<std::size_t>(s) + 1];
        bool present = true;
        for (std::int32_t j = b; j < e && present; ++j)
            present = (bits.w[static_cast<std::size_t>(parts[j].word)] & parts[j].mask) == parts[j].mask;
        if (!present)
            continue;
        // Stops at the first shape over the limit: with a limit of 2 and five shapes present, the
        // result is 3. The mask of that extra shape is missing from used, so callers must check
        // the count before they rely on used.
        if (++count > limit)
            return count;
        for (std::int32_t j = b; j < e; ++j)
            used.w[static_cast<std::size_t>(parts[j].word)] |= parts[j].mask;
    }
    return count;
}

std::int32_t FastShapeValidator::CountOnly(const ShapeList& list, const Bits& bits) const {
    Bits unused;
    return Count(list, bits, unused, MaxSlots * 64);
}

bool FastShapeValidator::HasIsolated(const Bits& bits) const {
    for (std::int32_t wi = 0; wi < words_; ++wi) {
        std::uint64_t word = bits.w[static_cast<std::size_t>(wi)];
        while (word != 0) {
            const std::int32_t slot = wi * 64 + std::countr_zero(word);
            word &= word - 1;
            // Slots of the third position and beyond have no square neighbours, so they would
            // always look isolated. The test relies on FlatIndex numbering positions 0 and 1
            // before all others.
            if (squareIsolation_ && slot >= width_ * height_ * 2)
                continue;
            const Bits& n = neighbours_[static_cast<std::size_t>(slot)];
            bool touched = false;
            for (std::int32_t j = 0; j < words_ && !touched; ++j)
                touched = (bits.w[static_cast<std::size_t>(j)] & n.w[static_cast<std::size_t>(j)]) != 0;
            if (!touched)
                return true;
        }
    }
    return false;
}

bool FastShapeValidator::QuickReject(const Bits& bits) const {
    if (!prefilter_)
        return false;
    // The sticks of every shape join end to end, so a stick that touches no other cannot lie in
    // one. True means rejected; false only means that Validate has to decide.
    if (HasIsolated(bits))
        return true;
    if (!triangleTargetCounts_)
        return false;
    // Only triangle and hexagon targets are compared here; other types are left to Validate.
    for (const auto& [type, count] : targets_) {
        if (type == Puzzle::ShapeType::TRIANGLE && CountOnly(triangles_, bits) != count)
            return true;
        if (type == Puzzle::ShapeType::HEXAGON && CountOnly(hexagons_, bits) != count)
            return true;
    }
    return false;
}

const FastShapeValidator::ShapeList* FastShapeValidator::ListForTarget(Puzzle::ShapeType type) const {
    // Targets count shapes of all listed sizes, never the Equal lists. A type outside this switch
    // gives null, which Validate treats as a failure and GoalCounts as no result.
    switch (type) {
    case Puzzle::ShapeType::SQUARE:
        return &squares_;
    case Puzzle::ShapeType::TRIANGLE:
        return &triangles_;
    case Puzzle::ShapeType::HEXAGON:
        return &hexagons_;
    case Puzzle::ShapeType::QUADRANGLE:
        return &quadrangles_;
    }
    return nullptr;
}

bool FastShapeValidator::Validate(const Bits& bits, std::int32_t expectedMatchCount) const {
    // A negative value asks for all sticks of the figure to lie in counted shapes.
    if (expectedMatchCount < 0)
        expectedMatchCount = PopCount(bits);
    switch (goal_) {
    case Goal::Targets: {
        Bits used;
        // All targets share used, so a stick needs to lie in a shape of just one of them.
        for (const auto& [type, count] : targets_) {
            const ShapeList* list = ListForTarget(type);
            if (list == nullptr || Count(*list, bits, used, count) != count)
                return false;
        }
        // used holds only sticks of shapes that are present, so equal numbers mean no stick is
        // left over. Two unit squares with a common side give 7; a figure of those and one stray
        // stick has 8 and fails.
        return PopCount(used) == expectedMatchCount;
    }
    case Goal::ShapeCount: {
        if (mainShapes_ == nullptr)
            return false;
        Bits used;
        if (Count(this->*mainShapes_, bits, used, shapeValue_) != shapeValue_ ||
            PopCount(used) != expectedMatchCount)
            return false;
        // Hexagons are counted on their own and add nothing to used, so a stick that lies only in
        // a hexagon still fails the test above. -1 turns this count off.
        return hexagon_ == -1 || CountOnly(hexagons_, bits) == hexagon_;
    }
    case Goal::Templates:
        // A template must match stick for stick, and expectedMatchCount plays no part.
        for (const auto& t : templates_) {
            bool equal = true;
            for (std::int32_t wi = 0; wi < words_ && equal; ++wi)
                equal = t.w[static_cast<std::size_t>(wi)] == bits.w[static_cast<std::size_t>(wi)];
            if (equal)
                return true;
        }
        return false;
    case Goal::None:
        break;
    }
    return false;
}

std::optional<std::vector<FastShapeValidator::GoalCount>> FastShapeValidator::GoalCounts() const {
    // Joins the parts of each shape back into a full mask, since CandidateSearch works on whole
    // shapes and renumbers their slots.
    auto masks = [this](const ShapeList& list) {
        std::vector<Bits> shapes(static_cast<std::size_t>(list.Size()));
        for (std::int32_t s = 0; s < list.Size(); ++s)
            for (std::int32_t j = list.begin[static_cast<std::size_t>(s)];
                 j < list.begin[static_cast<std::size_t>(s) + 1]; ++j) {
                const Part& part = list.parts[static_cast<std::size_t>(j)];
                shapes[static_cast<std::size_t>(s)].w[static_cast<std::size_t>(part.word)] |= part.mask;
            }
        return shapes;
    };
    std::vector<GoalCount> counts;
    switch (goal_) {
    case Goal::Targets:
        for (const auto& [type, count] : targets_) {
            const ShapeList* list = ListForTarget(type);
            if (list == nullptr)
                return std::nullopt;
            counts.push_back({masks(*list), count, true});
        }
        return counts;
    case Goal::ShapeCount:
        if (mainShapes_ == nullptr)
            return std::nullopt;
        counts.push_back({masks(this->*mainShapes_), shapeValue_, true});
        // false keeps hexagons from covering sticks, in line with Validate, where they are counted
        // without used.
        if (hexagon_ != -1)
            counts.push_back({masks(hexagons_), hexagon_, false});
        return counts;
    case Goal::Templates:
    case Goal::None:
        break;
    }
    // Templates and puzzles without a goal have no counts to search by, so the caller gets no
    // value, which differs from an empty list.
    return std::nullopt;
}

} // namespace Marrowfen::Stickwright::Geometry
