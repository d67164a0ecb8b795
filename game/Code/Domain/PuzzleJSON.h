#pragma once
// The record of a shape puzzle file, as the JSON reader fills it.
#include "game/Code/Domain/MatchJSON.h"
#include "game/Code/Domain/PuzzleTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Marrowfen::Stickwright::Domain {

class TargetsJSON {
public:
    std::int32_t QUADRANGLE = 0;
    std::int32_t SQUARE = 0;
    std::int32_t TRIANGLE = 0;
    std::int32_t HEXAGON = 0;
};

class PuzzleJSON {
public:
    std::int32_t formatVersion = 0;
    std::optional<std::vector<MatchJSON>> shapeV2;
    std::optional<std::vector<MatchJSON>> solutionV2;
    std::optional<std::string> name;
    PuzzleDifficultyType difficulty = PuzzleDifficultyType::LOW_1;
    std::optional<TargetsJSON> targets;
    std::int32_t parts = 0;
    std::int32_t shapeWidth = 0;
    std::int32_t shapeHeight = 0;
    std::optional<std::vector<std::string>> shape;
    PuzzleShapeModeType shapeMode = PuzzleShapeModeType::SQUARE;
    PuzzleGameMode gameMode = PuzzleGameMode::REMOVE;
    std::int32_t gameShapeValue = -1;
    std::int32_t gameModeValue = 0;
    std::int32_t hexagon = -1;
    bool isEqualShapes = false;
    std::optional<std::vector<std::vector<std::string>>> solutions;
    std::int32_t solutionOffsetX = 0;
    std::int32_t solutionOffsetY = 0;
    PuzzleScreenSize screenSize = PuzzleScreenSize::NORMAL;

    // The record of a file's text, or none with the reason in error (malformed or too deeply nested
    // JSON, a value of the wrong type, an unknown enumeration name or number, a grid kind other than
    // SQUARE or TRIANGLE, or a value past CheckBounds). An accepted record decodes on every board.
    static std::optional<PuzzleJSON> Parse(const std::string& text, std::string* error = nullptr);
    static std::optional<PuzzleJSON> FromJson(const nlohmann::json& json, std::string* error = nullptr);

    // Why the record cannot be shown or searched, or none: a size past the largest board
    // (GridLimits), a screen size no board lays out, a move count past the sticks or free slots
    // of its figure, an offset outside the board, or a stick of the figure or of a stored
    // solution outside the declared size or off the board of its screen size.
    std::optional<std::string> CheckBounds() const;
};

} // namespace Marrowfen::Stickwright::Domain
