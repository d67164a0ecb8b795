#pragma once
// Converters between a stick grid and the list of slot triples.
#include "game/Code/Domain/Array3D.h"
#include "game/Code/Domain/Match.h"
#include "game/Code/Domain/MatchJSON.h"
#include "game/Code/Domain/Puzzle.h"

#include <memory>
#include <vector>

namespace Marrowfen::Stickwright::Domain {

class Array3DUtils {
public:
    // Triples at or past an upper bound are skipped; a negative coordinate fails in Set.
    static Array3D<bool> ToArray3D(const std::vector<MatchJSON>& matches, const Puzzle& puzzle);
    static std::vector<MatchJSON> ToJson(const Array3D<std::shared_ptr<Match>>& positions);
};

} // namespace Marrowfen::Stickwright::Domain
