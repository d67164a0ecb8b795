#pragma once
// Loads the record of the current level from its text resource.
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Domain/NumberPuzzle.h"
#include "game/Code/Domain/NumberPuzzleJSON.h"
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Domain/PuzzleJSON.h"
#include "platform/Reactive/ReactiveValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Marrowfen::Stickwright::Features::Board {

class BoardDataModel {
public:
    // Text resources by name; by default the engine's resources.
    using TextLoader = std::function<std::optional<std::string>(const std::string& name)>;
    using PuzzleRecord = std::variant<std::monostate, Domain::PuzzleJSON, Domain::NumberPuzzleJSON>;

    explicit BoardDataModel(std::shared_ptr<Core::GameDataModel> gameDataModel, TextLoader loader = {});

    void InitPuzzle();
    // The record of the 1-based puzzle number of the current mode, or none (monostate).
    PuzzleRecord LoadPuzzle(std::int32_t number) const;
    // Whether the 1-based puzzle number of the current mode has a file at all, readable or not.
    bool HasPuzzleFile(std::int32_t number) const;
    std::string GetNumberPuzzleDescription() const;

    Platform::Reactive::ReactiveValue<std::shared_ptr<const Domain::Puzzle>> ShapePuzzle;
    std::optional<Domain::NumberPuzzle> NumberPuzzle;

private:
    // The text resource of a 1-based puzzle number of the current mode.
    std::string PuzzleName(std::int32_t number) const;

    std::shared_ptr<Core::GameDataModel> gameDataModel;
    TextLoader loader_;
};

} // namespace Marrowfen::Stickwright::Features::Board
