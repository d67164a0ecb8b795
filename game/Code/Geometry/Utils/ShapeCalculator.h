#pragma once
// The base of the shape counters. A calculator keeps no state between counts.
#include <cstdint>
#include <span>

#include "game/Code/Geometry/Utils/IGridDataProvider.h"
#include "game/Code/Geometry/Utils/ShapesCountInfo.h"

namespace Marrowfen::Stickwright::Geometry {

class ShapeCalculator {
public:
    virtual ~ShapeCalculator() = default;
    virtual ShapesCountInfo Calculate(const IGridDataProvider& grid, bool equalShapesOnly) const = 0;

protected:
    static const Domain::Match* GetMatchSafe(const IGridDataProvider& grid, std::int32_t x, std::int32_t y,
                                             std::int32_t z) {
        return grid.IsInBounds(x, y, z) ? grid.GetMatch(x, y, z) : nullptr;
    }
    static bool AllMatchesExist(std::span<const Domain::Match* const> matches) {
        for (const auto* m : matches)
            if (m == nullptr)
                return false;
        return true;
    }
    static MatchSet EmptyMatchSet() { return {}; }
    static bool IsEven(std::int32_t value) { return value % 2 == 0; }

    struct Slot {
        std::int32_t x, y, z;
    };

    // Walks the shape's steps 0 .. e - 1; the sticks of every step, or an empty set as soon as
    // one slot of a step is empty.
    template <class StepSlots>
    static MatchSet CollectShape(const IGridDataProvider& grid, std::int32_t e, StepSlots stepSlots) {
        MatchSet shape;
        for (std::int32_t i = 0; i < e; ++i) {
            for (const Slot& s : stepSlots(i)) {
                const auto* m = GetMatchSafe(grid, s.x, s.y, s.z);
                if (m == nullptr)
                    return EmptyMatchSet();
                shape.insert(m);
            }
        }
        return shape;
    }

    // Adds a found shape to the running count.
    static void Count(const MatchSet& shape, std::int32_t& count, MatchSet& used) {
        if (shape.empty())
            return;
        ++count;
        used.insert(shape.begin(), shape.end());
    }
};

} // namespace Marrowfen::Stickwright::Geometry
