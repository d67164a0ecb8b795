/*
 * Maps the stick-count enum to a move number, a localization term and a printable name. The
 * switches have no default, so a value outside the enum reaches the 0 or nullopt after them.
 */
#include "game/Code/Domain/NumberPuzzleType.h"

#include "game/Code/Domain/EnumMembers.h"

namespace Marrowfen::Stickwright::Domain {

std::int32_t NumberPuzzleTypeMoves(NumberPuzzleType type) {
    switch (type) {
    case NumberPuzzleType::MOVE1:
        return 1;
    case NumberPuzzleType::MOVE2:
        return 2;
    }
    return 0;
}

std::optional<std::string> NumberPuzzleTypeLocalizationId(NumberPuzzleType type) {
    switch (type) {
    case NumberPuzzleType::MOVE1:
        return "move1Match";
    case NumberPuzzleType::MOVE2:
        return "move2Match";
    }
    return std::nullopt;
}

std::string EnumName(NumberPuzzleType type) {
    return EnumText::Name(Members::NumberType, type);
}

} // namespace Marrowfen::Stickwright::Domain
