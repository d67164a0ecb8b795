#pragma once
// The result of one shape count: how many shapes, and every stick that lies in one of them.
#include <cstdint>
#include <unordered_set>
#include <utility>

namespace Marrowfen::Stickwright::Domain {
class Match;
}

namespace Marrowfen::Stickwright::Geometry {

// Sticks are compared by identity. The set only names sticks; the board owns them.
using MatchSet = std::unordered_set<const Domain::Match*>;

class ShapesCountInfo {
public:
    ShapesCountInfo() = default;
    explicit ShapesCountInfo(std::int32_t shapes) : Shapes(shapes) {}
    ShapesCountInfo(std::int32_t shapes, MatchSet usedMatches)
        : Shapes(shapes), UsedMatches(std::move(usedMatches)) {}

    std::int32_t Shapes = 0;
    MatchSet UsedMatches;
};

} // namespace Marrowfen::Stickwright::Geometry
