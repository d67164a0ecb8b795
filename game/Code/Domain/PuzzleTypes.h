#pragma once
// The enumerations of a shape puzzle. Puzzle re-exports them as Puzzle::GameMode and so on.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Marrowfen::Stickwright::Domain {

enum class PuzzleGameMode : std::int32_t { REMOVE = 0, MOVE = 1, ADD = 2 };
enum class PuzzleShapeModeType : std::int32_t { SQUARE = 0, TRIANGLE = 1 };
enum class PuzzleShapeType : std::int32_t { SQUARE = 0, TRIANGLE = 1, HEXAGON = 2, QUADRANGLE = 3 };
// BIG7 is 3 and BIG6 is 4: the stored numbers, not the size order.
enum class PuzzleScreenSize : std::int32_t {
    ALIGNMENT_OFF = -1,
    NORMAL = 0,
    NORMAL_PLUS = 1,
    BIG5 = 2,
    BIG7 = 3,
    BIG6 = 4
};
enum class PuzzleDifficultyType : std::int32_t {
    LOW_1 = 0,
    LOW_2 = 1,
    LOW_3 = 2,
    MED_1 = 3,
    MED_2 = 4,
    MED_3 = 5,
    HIGH_1 = 6,
    HIGH_2 = 7,
    HIGH_3 = 8
};

// Member names, or the number in decimal for a value outside the enumeration.
std::string EnumName(PuzzleGameMode value);
std::string EnumName(PuzzleShapeModeType value);
std::string EnumName(PuzzleShapeType value);
std::string EnumName(PuzzleScreenSize value);
std::string EnumName(PuzzleDifficultyType value);

} // namespace Marrowfen::Stickwright::Domain
