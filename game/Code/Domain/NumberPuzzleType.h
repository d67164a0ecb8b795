#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Marrowfen::Stickwright::Domain {

// NumberPuzzle::NumberPuzzleType: how many sticks the player moves.
enum class NumberPuzzleType : std::int32_t { MOVE1 = 0, MOVE2 = 1 };

// 1 for MOVE1, 2 for MOVE2, 0 for any other value.
std::int32_t NumberPuzzleTypeMoves(NumberPuzzleType type);
// "move1Match", "move2Match", or none for any other value.
std::optional<std::string> NumberPuzzleTypeLocalizationId(NumberPuzzleType type);
std::string EnumName(NumberPuzzleType type);

} // namespace Marrowfen::Stickwright::Domain
