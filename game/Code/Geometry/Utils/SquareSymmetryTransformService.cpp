/*
 * Maps the sticks of a move list to their images under one symmetry of the square. MapPoint moves
 * the two end points of a stick separately, and the new stick is rebuilt from the results.
 */
#include "game/Code/Geometry/Utils/SquareSymmetryTransformService.h"

#include <algorithm>

namespace Marrowfen::Stickwright::Geometry {

using Assets::Scripts::Domain::MoveInfo;

std::optional<std::vector<MoveInfo>>
SquareSymmetryTransformService::ApplyD4Variant(const std::vector<MoveInfo>& moves,
                                               SquareSymmetryCanonicalizer::D4Variant variant,
                                               const Domain::Puzzle* puzzle) const {
    // No moves gives no image rather than an empty one, so callers need a path for a missing
    // result.
    if (moves.empty() || puzzle == nullptr)
        return std::nullopt;
    const std::int32_t w = puzzle->shapeWidth;
    const std::int32_t h = puzzle->shapeHeight;
    // Far past any board, where the point arithmetic below would leave the int range, nothing maps.
    constexpr std::int32_t kReach = 1 << 28;
    auto near = [](std::int32_t v) { return v > -kReach && v < kReach; };
    if (!near(w) || !near(h))
        return std::nullopt;
    std::vector<MoveInfo> mapped;
    mapped.reserve(moves.size());
    for (const auto& m : moves) {
        if (!near(m.x) || !near(m.y))
            return std::nullopt;
        // With w = h = 3 and R90, the stick (0, 0, 0) has the ends (0, 0) and (1, 0), which go to
        // (2, 0) and (2, 1): the vertical stick (2, 0, 1).
        const auto a = SquareSymmetryCanonicalizer::MapPoint(m.x, m.y, w, h, variant);
        const auto b = m.z == 0 ? SquareSymmetryCanonicalizer::MapPoint(m.x + 1, m.y, w, h, variant)
                                : SquareSymmetryCanonicalizer::MapPoint(m.x, m.y + 1, w, h, variant);
        // A turn or mirror can swap the ends, so the smaller coordinate becomes the start.
        if (a.second == b.second)
            mapped.emplace_back(std::min(a.first, b.first), a.second, 0, m.isRemove);
        else if (a.first == b.first)
            mapped.emplace_back(a.first, std::min(a.second, b.second), 1, m.isRemove);
        else
            return std::nullopt;
    }
    return mapped;
}

} // namespace Marrowfen::Stickwright::Geometry
