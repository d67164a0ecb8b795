/*
 * Turns a puzzle enumeration value into text by passing it to EnumText::Name together with the
 * member table for its type, so the overloads differ in nothing but the table they pick.
 */
#include "game/Code/Domain/PuzzleTypes.h"

#include "game/Code/Domain/EnumMembers.h"

namespace Marrowfen::Stickwright::Domain {

std::string EnumName(PuzzleGameMode value) {
    return EnumText::Name(Members::GameMode, value);
}
std::string EnumName(PuzzleShapeModeType value) {
    return EnumText::Name(Members::ShapeMode, value);
}
std::string EnumName(PuzzleShapeType value) {
    return EnumText::Name(Members::ShapeType, value);
}
std::string EnumName(PuzzleScreenSize value) {
    return EnumText::Name(Members::ScreenSize, value);
}
std::string EnumName(PuzzleDifficultyType value) {
    return EnumText::Name(Members::Difficulty, value);
}

} // namespace Marrowfen::Stickwright::Domain
