/*
 * Pairs each listed enumerator with its text in constexpr arrays that EnumText searches from the
 * front. Name turns a value into its text and Parse turns text or a number back into a value. The
 * strings are what records contain, so changing one makes records with the old text fail to parse.
 */
#pragma once
// The member tables of the puzzle enumerations, for reading and writing them by name.
#include "game/Code/Domain/EnumText.h"
#include "game/Code/Domain/GridPosition.h"
#include "game/Code/Domain/NumberPuzzleType.h"
#include "game/Code/Domain/PuzzleTypes.h"

namespace Marrowfen::Stickwright::Domain::Members {

using EnumText::Member;

// A value with no entry in its table is written as a decimal number, and its name is not
// recognised on reading.
inline constexpr Member<PuzzleGameMode> GameMode[] = {
    {PuzzleGameMode::REMOVE, "REMOVE"}, {PuzzleGameMode::MOVE, "MOVE"}, {PuzzleGameMode::ADD, "ADD"}};
inline constexpr Member<PuzzleShapeModeType> ShapeMode[] = {{PuzzleShapeModeType::SQUARE, "SQUARE"},
                                                            {PuzzleShapeModeType::TRIANGLE, "TRIANGLE"}};
// SQUARE and TRIANGLE also occur in ShapeMode; the table passed to Parse decides which enumeration
// the text becomes.
inline constexpr Member<PuzzleShapeType> ShapeType[] = {{PuzzleShapeType::SQUARE, "SQUARE"},
                                                        {PuzzleShapeType::TRIANGLE, "TRIANGLE"},
                                                        {PuzzleShapeType::HEXAGON, "HEXAGON"},
                                                        {PuzzleShapeType::QUADRANGLE, "QUADRANGLE"}};
// The order of entries does not affect the result, as lookups compare values or names and not
// positions in the array.
inline constexpr Member<PuzzleScreenSize> ScreenSize[] = {
    {PuzzleScreenSize::NORMAL, "NORMAL"}, {PuzzleScreenSize::NORMAL_PLUS, "NORMAL_PLUS"},
    {PuzzleScreenSize::BIG5, "BIG5"},     {PuzzleScreenSize::BIG7, "BIG7"},
    {PuzzleScreenSize::BIG6, "BIG6"},     {PuzzleScreenSize::ALIGNMENT_OFF, "ALIGNMENT_OFF"}};
// Parse reads "med_2" as MED_2 and gives nothing for "MED_4".
inline constexpr Member<PuzzleDifficultyType> Difficulty[] = {
    {PuzzleDifficultyType::LOW_1, "LOW_1"},   {PuzzleDifficultyType::LOW_2, "LOW_2"},
    {PuzzleDifficultyType::LOW_3, "LOW_3"},   {PuzzleDifficultyType::MED_1, "MED_1"},
    {PuzzleDifficultyType::MED_2, "MED_2"},   {PuzzleDifficultyType::MED_3, "MED_3"},
    {PuzzleDifficultyType::HIGH_1, "HIGH_1"}, {PuzzleDifficultyType::HIGH_2, "HIGH_2"},
    {PuzzleDifficultyType::HIGH_3, "HIGH_3"}};
inline constexpr Member<NumberPuzzleType> NumberType[] = {{NumberPuzzleType::MOVE1, "MOVE1"},
                                                          {NumberPuzzleType::MOVE2, "MOVE2"}};
// GridPositionName reads this table, so these strings also appear in Match::ToString.
inline constexpr Member<GridPosition> Position[] = {{GridPosition::Horizontal_Left, "Horizontal_Left"},
                                                    {GridPosition::Vertical_Center, "Vertical_Center"},
                                                    {GridPosition::Right, "Right"},
                                                    {GridPosition::Numbers_Sign1, "Numbers_Sign1"},
                                                    {GridPosition::Numbers_Sign2, "Numbers_Sign2"},
                                                    {GridPosition::Numbers_Equal1, "Numbers_Equal1"},
                                                    {GridPosition::Numbers_Equal2, "Numbers_Equal2"}};

} // namespace Marrowfen::Stickwright::Domain::Members
