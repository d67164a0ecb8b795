/*
 * Turns the current game mode and level into a resource name, reads that text through the loader,
 * parses it as a shape or number record and keeps the puzzle built from it. InitPuzzle runs the
 * whole path for the current level, while LoadPuzzle and HasPuzzleFile answer for any 1-based
 * number without changing the stored puzzles. A missing or malformed file ends in an empty record,
 * not an exception; a mode other than Shapes or Numbers throws.
 */
#include "game/Code/Features/Board/BoardDataModel.h"

#include "game/Code/Utils/Localization.h"
#include "platform/Core/Errors.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Resources.h"

namespace Marrowfen::Stickwright::Features::Board {

using Core::ModeSelectorType;

namespace {
std::optional<std::string> EngineResources(const std::string& name) {
    return Platform::Engine::Resources::LoadText(name);
}
} // namespace

// An empty loader is replaced by the engine's resources. The null check tests the member because
// the parameter has already been moved from.
BoardDataModel::BoardDataModel(std::shared_ptr<Core::GameDataModel> model, TextLoader loader)
    : gameDataModel(std::move(model)), loader_(loader ? std::move(loader) : TextLoader(EngineResources)) {
    if (!gameDataModel)
        throw Platform::ArgumentNullError("gameDataModel");
}

void BoardDataModel::InitPuzzle() {
    // Both puzzles are dropped before loading, so a failed load or a change of mode cannot leave
    // the previous level's puzzle behind. Subscribers of ShapePuzzle must therefore accept null.
    NumberPuzzle.reset();
    ShapePuzzle.SetValue(nullptr);
    Platform::Log::Info("StateHolder.Instance.CurrentPuzzle = " +
                        std::to_string(gameDataModel->CurrentLevel));
    // CurrentLevel counts from 0 and the files from 1, so level 0 in Shapes mode reads
    // puzzles/puzzle-1.
    auto record = LoadPuzzle(gameDataModel->CurrentLevel + 1);
    switch (gameDataModel->Mode) {
    case ModeSelectorType::Shapes:
        if (auto* file = std::get_if<Domain::PuzzleJSON>(&record))
            ShapePuzzle.SetValue(std::make_shared<const Domain::Puzzle>(
                Domain::Puzzle::readFromJSON(*file, gameDataModel->CurrentLevel)));
        return;
    case ModeSelectorType::Numbers:
        if (auto* file = std::get_if<Domain::NumberPuzzleJSON>(&record))
            NumberPuzzle = Domain::NumberPuzzle::readFromJSON(*file);
        return;
    }
    throw Platform::ArgumentOutOfRangeError("Mode");
}

std::string BoardDataModel::PuzzleName(std::int32_t number) const {
    const auto mode = gameDataModel->Mode;
    if (mode != ModeSelectorType::Shapes && mode != ModeSelectorType::Numbers)
        throw Platform::ArgumentOutOfRangeError("Mode");
    return mode == ModeSelectorType::Shapes ? "puzzles/puzzle-" + std::to_string(number)
                                            : "number-puzzles/number-puzzle-" + std::to_string(number);
}

bool BoardDataModel::HasPuzzleFile(std::int32_t number) const {
    // Fetches the text but does not parse it, so a malformed file still counts as present.
    return loader_(PuzzleName(number)).has_value();
}

BoardDataModel::PuzzleRecord BoardDataModel::LoadPuzzle(std::int32_t number) const {
    const auto mode = gameDataModel->Mode;
    const std::string name = PuzzleName(number);
    const auto text = loader_(name);
    if (!text)
        return {};
    std::string error;
    if (mode == ModeSelectorType::Shapes) {
        if (auto record = Domain::PuzzleJSON::Parse(*text, &error))
            return *record;
    } else if (auto record = Domain::NumberPuzzleJSON::Parse(*text, &error)) {
        return *record;
    }
    // The log entry is what tells a rejected file from a missing one, since both return the same
    // empty record.
    Platform::Log::Error("[BoardDataModel] " + name + " is not a puzzle record: " + error);
    return {};
}

std::string BoardDataModel::GetNumberPuzzleDescription() const {
    if (!NumberPuzzle)
        return {};
    const auto term = Domain::NumberPuzzleTypeLocalizationId(NumberPuzzle->getType());
    return term ? Utils::Localization::Get(*term) : std::string();
}

} // namespace Marrowfen::Stickwright::Features::Board
