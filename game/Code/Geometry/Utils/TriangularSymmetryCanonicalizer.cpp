/*
 * Builds the key of a triangle-grid solution as the smallest text among its moves and their
 * allowed images. FindFigureSymmetries tests which transforms leave the figure's own sticks in
 * place, and BuildCanonicalKey then applies just those to the solution. A service passed in must
 * already be set up for the puzzle, since only the fallback is initialized here.
 */
#include "game/Code/Geometry/Utils/TriangularSymmetryCanonicalizer.h"

#include "game/Code/Geometry/Utils/LatticeTriangularSymmetryTransformService.h"
#include "game/Code/Geometry/Utils/ShapeSymmetryDetector.h"
#include "game/Code/Geometry/Utils/SquareSymmetryCanonicalizer.h"

namespace Marrowfen::Stickwright::Geometry {

using Assets::Scripts::Domain::MoveInfo;

std::string TriangularSymmetryCanonicalizer::SerializeSorted(const std::vector<MoveInfo>& moves) {
    return SquareSymmetryCanonicalizer::SerializeSorted(moves);
}

void TriangularSymmetryCanonicalizer::TryMin(std::string& min,
                                             const std::optional<std::vector<MoveInfo>>& candidate) {
    // A transform that was left out or gave no image arrives empty and leaves the minimum as it
    // was.
    if (!candidate)
        return;
    auto key = SerializeSorted(*candidate);
    if (key < min)
        min = std::move(key);
}

namespace {
// Whether the image holds exactly the figure's sticks. The service snaps each moved place to
// the nearest stick, so a figure without the symmetry can still map onto sticks of its own.
bool SameSticks(const std::vector<MoveInfo>& figure, const std::optional<std::vector<MoveInfo>>& image) {
    // SameSlots compares sets and would accept an image with four entries on the figure's three
    // slots; the size check refuses it.
    return image && image->size() == figure.size() && SquareSymmetryCanonicalizer::SameSlots(figure, *image);
}
} // namespace

TriangularSymmetryCanonicalizer::FigureSymmetries
TriangularSymmetryCanonicalizer::FindFigureSymmetries(const Domain::Puzzle& puzzle,
                                                      ITriangularSymmetryTransformService& transformService) {
    std::vector<MoveInfo> figure;
    for (const auto& stick : ShapeSymmetryDetector::ParseShapeToMatches(puzzle))
        figure.emplace_back(stick.X, stick.Y, stick.Z, true);
    FigureSymmetries found;
    // Without sticks all five flags stay false, so a solution's key is then just its own sorted
    // text.
    if (figure.empty())
        return found;
    found.r120 = SameSticks(figure, transformService.RotateMoves(figure, 120));
    found.r240 = SameSticks(figure, transformService.RotateMoves(figure, 240));
    const auto m = transformService.ReflectMoves(figure);
    found.m = SameSticks(figure, m);
    // The mirrored turns are tested even when m itself fails, since a figure may be symmetric only
    // about a slanted axis.
    if (m) {
        found.mr120 = SameSticks(figure, transformService.RotateMoves(*m, 120));
        found.mr240 = SameSticks(figure, transformService.RotateMoves(*m, 240));
    }
    return found;
}

std::string
TriangularSymmetryCanonicalizer::BuildCanonicalKey(const std::vector<MoveInfo>& moves,
                                                   const Domain::Puzzle& puzzle,
                                                   ITriangularSymmetryTransformService* transformService) {
    // Declared outside the branch because the pointer to it must stay valid through the final
    // call.
    LatticeTriangularSymmetryTransformService fallback;
    if (transformService == nullptr) {
        fallback.Initialize(puzzle);
        transformService = &fallback;
    }
    return BuildCanonicalKey(moves, *transformService, FindFigureSymmetries(puzzle, *transformService));
}

std::string
TriangularSymmetryCanonicalizer::BuildCanonicalKey(const std::vector<MoveInfo>& moves,
                                                   ITriangularSymmetryTransformService& transformService,
                                                   const FigureSymmetries& symmetries) {
    std::string key = SerializeSorted(moves);
    using Image = std::optional<std::vector<MoveInfo>>;
    const Image r120 = symmetries.r120 ? transformService.RotateMoves(moves, 120) : Image{};
    const Image r240 = symmetries.r240 ? transformService.RotateMoves(moves, 240) : Image{};
    // The mirror image is also a step towards the two mirrored turns, so it may be needed where it
    // is no symmetry itself. With only mr120 set, m is computed but kept out of the candidates
    // below, and the key is the smaller of the solution's own text and that of mr120.
    const Image m =
        symmetries.m || symmetries.mr120 || symmetries.mr240 ? transformService.ReflectMoves(moves) : Image{};
    Image mr120, mr240;
    if (m) {
        mr120 = symmetries.mr120 ? transformService.RotateMoves(*m, 120) : Image{};
        mr240 = symmetries.mr240 ? transformService.RotateMoves(*m, 240) : Image{};
    }
    for (const auto& candidate : {r120, r240, symmetries.m ? m : Image{}, mr120, mr240})
        TryMin(key, candidate);
    return key;
}

} // namespace Marrowfen::Stickwright::Geometry
