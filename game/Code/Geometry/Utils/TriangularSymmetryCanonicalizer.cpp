#include "game/Code/Geometry/Utils/TriangularSymmetryCanonicalizer.h"

#include "game/Code/Geometry/Utils/LatticeTriangularSymmetryTransformService.h"
#include "game/Code/Geometry/Utils/SquareSymmetryCanonicalizer.h"

namespace Marrowfen::Stickwright::Geometry {

using Assets::Scripts::Domain::MoveInfo;

std::string TriangularSymmetryCanonicalizer::SerializeSorted(const std::vector<MoveInfo>& moves) {
    return SquareSymmetryCanonicalizer::SerializeSorted(moves);
}

void TriangularSymmetryCanonicalizer::TryMin(std::string& min,
                                             const std::optional<std::vector<MoveInfo>>& candidate) {
    if (!candidate)
        return;
    auto key = SerializeSorted(*candidate);
    if (key < min)
        min = std::move(key);
}

std::string
TriangularSymmetryCanonicalizer::BuildCanonicalKey(const std::vector<MoveInfo>& moves,
                                                   const Domain::Puzzle& puzzle,
                                                   ITriangularSymmetryTransformService* transformService) {
    LatticeTriangularSymmetryTransformService fallback;
    if (transformService == nullptr) {
        fallback.Initialize(puzzle);
        transformService = &fallback;
    }
    std::string key = SerializeSorted(moves);
    const auto r120 = transformService->RotateMoves(moves, 120);
    const auto r240 = transformService->RotateMoves(moves, 240);
    const auto m = transformService->ReflectMoves(moves);
    std::optional<std::vector<MoveInfo>> mr120;
    std::optional<std::vector<MoveInfo>> mr240;
    if (m) {
        mr120 = transformService->RotateMoves(*m, 120);
        mr240 = transformService->RotateMoves(*m, 240);
    }
    for (const auto& candidate : {r120, r240, m, mr120, mr240})
        TryMin(key, candidate);
    return key;
}

} // namespace Marrowfen::Stickwright::Geometry
