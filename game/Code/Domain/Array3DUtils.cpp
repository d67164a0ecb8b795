/*
 * Marks listed slots in a grid of flags, and lists the occupied slots of a grid of sticks.
 */
#include "game/Code/Domain/Array3DUtils.h"

namespace Marrowfen::Stickwright::Domain {

Array3D<bool> Array3DUtils::ToArray3D(const std::vector<MatchJSON>& matches, const Puzzle& puzzle) {
    // A square grid has no position 2, so a triple with it is dropped below.
    const std::int32_t depth = puzzle.ShapeMode == Puzzle::ShapeModeType::SQUARE ? 2 : 3;
    Array3D<bool> result(puzzle.shapeWidth, puzzle.shapeHeight, depth);
    for (const auto& m : matches) {
        if (m.x < result.Width() && m.y < result.Height() && m.position < depth)
            result.Set(m.x, m.y, m.position, true);
    }
    return result;
}

// A null pointer is an empty slot. The list runs by x, then y, then z, which is not the storage
// order.
std::vector<MatchJSON> Array3DUtils::ToJson(const Array3D<std::shared_ptr<Match>>& positions) {
    std::vector<MatchJSON> result;
    for (std::int32_t x = 0; x < positions.Width(); ++x)
        for (std::int32_t y = 0; y < positions.Height(); ++y)
            for (std::int32_t z = 0; z < positions.Depth(); ++z)
                if (positions.Get(x, y, z))
                    result.emplace_back(x, y, z);
    return result;
}

} // namespace Marrowfen::Stickwright::Domain
