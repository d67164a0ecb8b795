/*
 * Turns a square-grid solution into a text key, so that solutions which are turned or mirrored
 * images of one another can be matched by comparing strings. BuildCanonicalKey drops the variants
 * that change the puzzle's figure, has the transform service map the moves under the others and
 * keeps the smallest serialized image. The plain service calls back into MapPoint for the two ends
 * of each stick.
 */
#include "game/Code/Geometry/Utils/SquareSymmetryCanonicalizer.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "game/Code/Geometry/Utils/SquareSymmetryTransformService.h"
#include "platform/Core/Errors.h"

namespace Marrowfen::Stickwright::Geometry {

using Assets::Scripts::Domain::MoveInfo;

std::pair<std::int32_t, std::int32_t> SquareSymmetryCanonicalizer::MapPoint(std::int32_t x, std::int32_t y,
                                                                            std::int32_t w, std::int32_t h,
                                                                            D4Variant variant) {
    switch (variant) {
    case D4Variant::R0:
        return {x, y};
    case D4Variant::R90:
        // The quarter turns and the two diagonal mirrors swap the sides of the grid: with w = 3
        // and h = 4, point (0, 0) goes to (3, 0), which lies in a 4 x 3 grid.
        return {h - 1 - y, x};
    case D4Variant::R180:
        return {w - 1 - x, h - 1 - y};
    case D4Variant::R270:
        return {y, w - 1 - x};
    case D4Variant::Mx:
        return {x, h - 1 - y};
    case D4Variant::My:
        return {w - 1 - x, y};
    case D4Variant::Md:
        return {y, x};
    case D4Variant::Mad:
        return {h - 1 - y, w - 1 - x};
    }
    throw Platform::ArgumentOutOfRangeError("variant");
}

std::string SquareSymmetryCanonicalizer::SerializeSorted(std::vector<MoveInfo> moves) {
    // The flag takes part in the order, so moves that tie are identical and the text does not
    // depend on the input order.
    std::sort(moves.begin(), moves.end(), [](const MoveInfo& a, const MoveInfo& b) {
        return std::tie(a.x, a.y, a.z, a.isRemove) < std::tie(b.x, b.y, b.z, b.isRemove);
    });
    std::string text = std::to_string(moves.size()) + "|";
    for (const auto& m : moves)
        text += std::to_string(m.x) + "," + std::to_string(m.y) + "," + std::to_string(m.z) + "," +
                (m.isRemove ? "1" : "0") + ";";
    return text;
}

bool SquareSymmetryCanonicalizer::IsFigureInvariant(const Domain::Puzzle& puzzle, D4Variant variant,
                                                    const ISquareSymmetryTransformService& transformService) {
    std::vector<MoveInfo> figure;
    const auto& s = puzzle.Shape;
    for (std::int32_t x = 0; x < s.Width(); ++x)
        for (std::int32_t y = 0; y < s.Height(); ++y)
            for (std::int32_t z = 0; z < std::min(2, s.Depth()); ++z)
                if (s.Get(x, y, z))
                    figure.emplace_back(x, y, z, true);
    // Any variant leaves an empty figure as it is. The plain service gives no image for an empty
    // list, which would look like a change.
    if (figure.empty())
        return true;
    const auto mapped = transformService.ApplyD4Variant(figure, variant, &puzzle);
    return mapped && SameSlots(figure, *mapped);
}

bool SquareSymmetryCanonicalizer::SameSlots(const std::vector<MoveInfo>& a, const std::vector<MoveInfo>& b) {
    using Key = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    // Sets drop repeats, so a slot listed twice on one side still equals the same slot listed once
    // on the other.
    std::set<Key> left, right;
    for (const auto& m : a)
        left.emplace(m.x, m.y, m.z);
    for (const auto& m : b)
        right.emplace(m.x, m.y, m.z);
    return left == right;
}

std::optional<std::string>
SquareSymmetryCanonicalizer::BuildCanonicalKey(const std::vector<MoveInfo>* moves,
                                               const Domain::Puzzle& puzzle,
                                               const ISquareSymmetryTransformService* transformService) {
    if (moves == nullptr)
        return std::nullopt;
    SquareSymmetryTransformService fallback;
    const ISquareSymmetryTransformService& service = transformService ? *transformService : fallback;
    std::optional<std::string> best;
    for (D4Variant variant : AllVariants) {
        // A symmetry of the box that changes the figure does not make two solutions equivalent.
        if (variant != D4Variant::R0 && !IsFigureInvariant(puzzle, variant, service))
            continue;
        const auto mapped = service.ApplyD4Variant(*moves, variant, &puzzle);
        if (!mapped)
            continue;
        auto key = SerializeSorted(*mapped);
        // Keys compare as text, not as numbers: "1|10,0,0,1;" comes before "1|2,0,0,1;". That is
        // enough to pick the same image each time.
        if (!best || key < *best)
            best = std::move(key);
    }
    // An empty move list has no image under the plain service, so it ends here with the key "0|".
    return best ? *best : SerializeSorted(*moves);
}

} // namespace Marrowfen::Stickwright::Geometry
