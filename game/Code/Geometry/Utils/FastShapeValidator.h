#pragma once
// The finder's candidate check on a bitset of the flat grid: every shape the calculators can
// count on the puzzle's board is precomputed as a stick mask, so a count is a run of mask tests
// and the used sticks are a union of masks. It answers exactly as the calculator-based
// validation and pre-filters.
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Code/Domain/Array3D.h"
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Geometry/Utils/BoardCountFrame.h"

namespace Marrowfen::Stickwright::Geometry {

class FastShapeValidator {
public:
    static constexpr std::int32_t MaxWords = 8;
    static constexpr std::int32_t MaxSlots = MaxWords * 64;

    struct Bits {
        std::array<std::uint64_t, MaxWords> w{};

        void Set(std::int32_t i) { w[static_cast<std::size_t>(i >> 6)] |= std::uint64_t{1} << (i & 63); }
        void Reset(std::int32_t i) { w[static_cast<std::size_t>(i >> 6)] &= ~(std::uint64_t{1} << (i & 63)); }
        bool Test(std::int32_t i) const { return (w[static_cast<std::size_t>(i >> 6)] >> (i & 63)) & 1u; }
        bool operator==(const Bits&) const = default;
    };

    // Whether a grid of these dimensions fits the bitset.
    static bool Fits(std::int32_t width, std::int32_t height, std::int32_t depth) {
        return width >= 0 && height >= 0 && depth >= 0 &&
               static_cast<std::int64_t>(width) * height * depth <= MaxSlots;
    }

    // The checks for candidates of width x height x depth (the finder's grid of the puzzle),
    // counted as the puzzle's board counts them.
    FastShapeValidator(const Domain::Puzzle& puzzle, std::int32_t width, std::int32_t height,
                       std::int32_t depth);

    std::int32_t FlatIndex(std::int32_t x, std::int32_t y, std::int32_t z) const {
        return x + width_ * (y + z * height_);
    }
    Bits FromGrid(const Domain::Array3D<bool>& grid) const;

    // True: the candidate cannot be a solution (an isolated stick, or wrong fast target counts).
    bool QuickReject(const Bits& bits) const;
    // The shape goal of the puzzle; a negative expected count stands for the sticks present.
    bool Validate(const Bits& bits, std::int32_t expectedMatchCount) const;

    // One count that the answers of a shape-count or target goal meet: the shapes it counts as
    // stick masks, the number of them that must be present, and whether every stick of an
    // answer must lie in one of them (some such count always has it).
    struct GoalCount {
        std::vector<Bits> shapes;
        std::int32_t target = 0;
        bool coversSticks = false;
    };
    // The counts of a shape-count or target goal: a candidate is valid exactly when each count
    // is met and every stick lies in a present shape of a covering count. None for a goal of
    // stored solutions, or one that nothing can meet (a grid kind without its calculator).
    std::optional<std::vector<GoalCount>> GoalCounts() const;

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    std::int32_t Depth() const { return depth_; }

    std::int32_t PopCount(const Bits& bits) const {
        std::int32_t n = 0;
        for (std::int32_t i = 0; i < words_; ++i)
            n += std::popcount(bits.w[static_cast<std::size_t>(i)]);
        return n;
    }

private:
    struct SlotXYZ {
        std::int32_t x, y, z;
    };
    // One shape as the words of its stick mask.
    struct Part {
        std::int32_t word;
        std::uint64_t mask;
    };
    struct ShapeList {
        std::vector<std::int32_t> begin; // shape s spans parts[begin[s] .. begin[s + 1])
        std::vector<Part> parts;
        std::int32_t Size() const { return static_cast<std::int32_t>(begin.size()) - 1; }
    };
    enum class Kind {
        Square,
        TopTriangle,
        BottomTriangle,
        Hexagon,
        TopQuadrangle,
        BottomQuadrangle,
        Bottom2Quadrangle
    };

    void AddShapes(ShapeList& list, std::initializer_list<Kind> kinds, std::int32_t xEnd, std::int32_t yEnd,
                   std::int32_t maxSize);
    bool AddShape(ShapeList& list, Kind kind, std::int32_t x, std::int32_t y, std::int32_t e);
    // The number of present shapes, their sticks joined into used; stops counting past limit.
    std::int32_t Count(const ShapeList& list, const Bits& bits, Bits& used, std::int32_t limit) const;
    std::int32_t CountOnly(const ShapeList& list, const Bits& bits) const;
    bool HasIsolated(const Bits& bits) const;
    const ShapeList* ListForTarget(Domain::Puzzle::ShapeType type) const;

    std::int32_t width_;
    std::int32_t height_;
    std::int32_t depth_;
    std::int32_t slots_;
    std::int32_t words_;
    BoardCountFrame frame_;

    bool prefilter_ = false;
    bool squareIsolation_ = false;
    bool triangleTargetCounts_ = false;
    std::vector<Bits> neighbours_; // per slot: the sticks that keep it from being isolated

    ShapeList squares_, squaresEqual_, triangles_, trianglesEqual_, hexagons_, quadrangles_;

    enum class Goal { None, Targets, ShapeCount, Templates };
    Goal goal_ = Goal::None;
    Domain::Puzzle::TargetList targets_;
    // Members, not pointers into this object, so that copies stay valid.
    ShapeList FastShapeValidator::*mainShapes_ = nullptr;
    std::int32_t shapeValue_ = -1;
    std::int32_t hexagon_ = -1;
    std::vector<Bits> templates_;
    std::vector<SlotXYZ> scratch_; // the slots of the shape being added
};

} // namespace Marrowfen::Stickwright::Geometry
