#pragma once
// The canonical key of a square-grid solution: the smallest key text of its moves under the
// symmetries of the square that leave the start figure as it is.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Geometry/Utils/SolutionRecords.h"

namespace Marrowfen::Stickwright::Geometry {

class ISquareSymmetryTransformService;

class SquareSymmetryCanonicalizer {
public:
    enum class D4Variant : std::int32_t {
        R0 = 0,
        R90 = 1,
        R180 = 2,
        R270 = 3,
        Mx = 4,
        My = 5,
        Md = 6,
        Mad = 7
    };
    static constexpr std::array<D4Variant, 8> AllVariants{D4Variant::R0,   D4Variant::R90, D4Variant::R180,
                                                          D4Variant::R270, D4Variant::Mx,  D4Variant::My,
                                                          D4Variant::Md,   D4Variant::Mad};

    // None without moves. A missing service is replaced by the plain square transforms.
    static std::optional<std::string>
    BuildCanonicalKey(const std::vector<Assets::Scripts::Domain::MoveInfo>* moves,
                      const Domain::Puzzle& puzzle, const ISquareSymmetryTransformService* transformService);
    // "2|0,2,1,0;1,0,0,1;": the count, then the moves sorted by x, y, z and removal flag.
    static std::string SerializeSorted(std::vector<Assets::Scripts::Domain::MoveInfo> moves);
    // The image of point (x, y) of a W x H point grid; an unknown variant is out of range.
    static std::pair<std::int32_t, std::int32_t> MapPoint(std::int32_t x, std::int32_t y, std::int32_t w,
                                                          std::int32_t h, D4Variant variant);
    // Whether two move lists touch the same slots, whatever their order and removal flags.
    static bool SameSlots(const std::vector<Assets::Scripts::Domain::MoveInfo>& a,
                          const std::vector<Assets::Scripts::Domain::MoveInfo>& b);
    // Whether the start figure maps onto itself under the variant.
    static bool IsFigureInvariant(const Domain::Puzzle& puzzle, D4Variant variant,
                                  const ISquareSymmetryTransformService& transformService);
};

} // namespace Marrowfen::Stickwright::Geometry
