#pragma once
// One loaded shape puzzle: the settings of its file, the targets that are not zero, and the
// decoded start figure and stored solutions.
#include "game/Code/Domain/Array3D.h"
#include "game/Code/Domain/MatchJSON.h"
#include "game/Code/Domain/PuzzleJSON.h"
#include "game/Code/Domain/PuzzleTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Marrowfen::Stickwright::Domain {

class Puzzle {
public:
    using GameMode = PuzzleGameMode;
    using ShapeModeType = PuzzleShapeModeType;
    using ShapeType = PuzzleShapeType;
    using ScreenSize = PuzzleScreenSize;
    using DifficultyType = PuzzleDifficultyType;
    // Counts per shape kind in insertion order; only non-zero counts are held.
    using TargetList = std::vector<std::pair<ShapeType, std::int32_t>>;

    std::int32_t formatVersion = 0;
    std::optional<std::vector<MatchJSON>> shapeV2;
    std::optional<std::vector<MatchJSON>> solutionV2;
    std::string Name;
    std::string Description;
    ShapeModeType ShapeMode = ShapeModeType::SQUARE;
    GameMode gameMode = GameMode::REMOVE;
    TargetList Targets;
    std::int32_t Parts = 0;
    DifficultyType Difficulty = DifficultyType::LOW_1;
    std::int32_t GameModeValue = 0;
    std::int32_t GameShapeValue = 0;
    std::int32_t shapeWidth = 0;
    std::int32_t shapeHeight = 0;
    ScreenSize screenSize = ScreenSize::NORMAL;
    std::int32_t Hexagon = 0;
    bool IsEqualShapes = false;
    std::int32_t SolutionOffsetX = 0;
    std::int32_t SolutionOffsetY = 0;
    // An array of 0 x 0 x 0 stands for "no figure" (a grid kind outside the two).
    Array3D<bool> Shape;
    std::optional<std::vector<Array3D<bool>>> Solutions;

    // level is the 0-based level index. Throws Platform::ArgumentOutOfRangeError when a stick
    // of the shape strings lies outside the declared sizes.
    static Puzzle readFromJSON(const PuzzleJSON& file, int level);

    static Array3D<bool> decodeShape(const std::optional<std::vector<std::string>>& lines, Puzzle& puzzle);
    static Array3D<bool> decodeShapeWithoutSize(const std::vector<std::string>& lines, Puzzle& puzzle);

    // Depth of the figure's lattice points: 2 on the square grid, 3 on the triangle grid.
    std::int32_t ShapeDepth() const { return ShapeMode == ShapeModeType::SQUARE ? 2 : 3; }
    bool getSafeMatch(std::int32_t x, std::int32_t y, std::int32_t z) const;
    std::int32_t getShapeWidth() const { return shapeWidth; }
    std::int32_t getShapeHeight() const { return shapeHeight; }
    bool IsEmpty() const;
    // The count of a target kind, 0 when the kind is not a target.
    std::int32_t TargetCount(ShapeType type) const;

    static std::string getString(const std::string& term);
    static int getPluralForm(std::int32_t n);
    static std::string getRightPluralForm(const std::string& arrayId, std::int32_t n);
    static std::vector<std::string> getStringArray(const std::string& arrayId);

    // The task texts composed from the localization terms.
    std::string generateDescription() const;
    std::string generateDescriptionI18N() const;
};

} // namespace Marrowfen::Stickwright::Domain
