// The finder's grouping of solutions by grid symmetry.
#include <map>

#include "game/Code/Geometry/Utils/LatticeTriangularSymmetryTransformService.h"
#include "game/Code/Geometry/Utils/ShapeSymmetryDetector.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "game/Code/Geometry/Utils/SquareSymmetryCanonicalizer.h"
#include "game/Code/Geometry/Utils/SquareSymmetryTransformService.h"
#include "game/Code/Geometry/Utils/TriangularSymmetryCanonicalizer.h"
#include "platform/Core/Log.h"

namespace Marrowfen::Stickwright::Geometry {

using Assets::Scripts::Domain::MoveInfo;
using Assets::Scripts::Domain::SolutionGroup;
using Assets::Scripts::Domain::SolutionInfo;
using Domain::Puzzle;

SolutionInfo SolutionFinder::ConvertToSolutionInfo(const GridState& state) {
    SolutionInfo info;
    for (const auto& m : state.Moves)
        info.moves.emplace_back(m.X, m.Y, m.Z, m.IsRemove);
    return info;
}

// Groups appear in the order of their first solution. Square and triangle puzzles get one group
// per key; the remaining modes, and a triangle puzzle whose shape parses to no matches, get one
// group per solution, with no key set here and no closing log line.
std::vector<SolutionGroup> SolutionFinder::GroupSolutionsBySymmetry(const std::vector<GridState>& solutions,
                                                                    const Puzzle& puzzle) const {
    std::vector<SolutionGroup> groups;
    if (solutions.empty())
        return groups;
    auto ungrouped = [&] {
        for (const auto& s : solutions) {
            SolutionGroup group;
            group.solutions.push_back(ConvertToSolutionInfo(s));
            groups.push_back(std::move(group));
        }
    };
    std::map<std::string, std::size_t> byKey;
    // byKey holds indexes rather than pointers, because groups may reallocate as it grows. The
    // size is taken before the append, so a new key maps to the slot about to be filled: with two
    // groups present, a third key stores 2.
    auto join = [&](const std::string& key, const GridState& s, const char* symmetryType) {
        auto [it, added] = byKey.try_emplace(key, groups.size());
        if (added) {
            groups.emplace_back(symmetryType);
            groups.back().canonicalKey = key;
        }
        groups[it->second].solutions.push_back(ConvertToSolutionInfo(s));
    };
    // Must run after the last join, since only then is a group's size final. A group of one shows
    // no symmetry, so its type becomes "none", while its key stays.
    auto finish = [&](const char* kind) {
        for (auto& g : groups)
            if (g.solutions.size() <= 1)
                g.symmetryType = "none";
        Platform::Log::Info("[SolutionFinder] Grouped " + std::to_string(solutions.size()) +
                            " solutions into " + std::to_string(groups.size()) + " groups (" + kind +
                            " canonical)");
    };

    if (puzzle.ShapeMode == Puzzle::ShapeModeType::SQUARE) {
        for (const auto& s : solutions) {
            SquareSymmetryTransformService service;
            const auto info = ConvertToSolutionInfo(s);
            join(*SquareSymmetryCanonicalizer::BuildCanonicalKey(&info.moves, puzzle, &service), s, "d4");
        }
        finish("square D4");
        return groups;
    }
    if (puzzle.ShapeMode == Puzzle::ShapeModeType::TRIANGLE) {
        if (ShapeSymmetryDetector::ParseShapeToMatches(puzzle).empty()) {
            Platform::Log::Warning("Fallback: return every solution as its own group");
            ungrouped();
            return groups;
        }
        // One service serves all solutions here, and it is initialised from the puzzle before the
        // figure's symmetries are looked up with it. That lookup is done once and outside the try
        // below, so an exception from it is not caught here.
        LatticeTriangularSymmetryTransformService service;
        service.Initialize(puzzle);
        const auto symmetries = TriangularSymmetryCanonicalizer::FindFigureSymmetries(puzzle, service);
        for (const auto& s : solutions) {
            std::string key;
            try {
                key = TriangularSymmetryCanonicalizer::BuildCanonicalKey(ConvertToSolutionInfo(s).moves,
                                                                         service, symmetries);
            } catch (const std::exception& e) {
                // One solution that fails to canonicalise does not stop the rest: it is keyed by a
                // hash of its moves instead. The prefix marks such keys, and solutions with equal
                // hashes still share a group.
                key = "legacy:" + GetMovesHash(s.Moves);
                Platform::Log::Warning(
                    std::string("[SolutionFinder] Triangular canonicalization fallback for one "
                                "solution: ") +
                    e.what());
            }
            join(key, s, "rotational");
        }
        finish("triangular");
        return groups;
    }
    ungrouped();
    return groups;
}

} // namespace Marrowfen::Stickwright::Geometry
