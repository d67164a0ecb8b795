/*
 * Points the resource root at the source tree and saved data at a temporary directory, then loads
 * levels through the game's own models. The fixture and the loader share one progress object:
 * ShapeLevel and NumberLevel set the mode and level on it, and InitPuzzle loads what it names.
 * SetUp puts the paths in place before the models exist, and TearDown undoes both global settings
 * for the next test.
 */
#pragma once
// Loads the shipped levels as the board screen does: the puzzle loader of the current mode and
// level, reading the text resources under game/Resources.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "foundation/files/PersistentDataPathSolver.h"
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Features/Board/BoardDataModel.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Resources.h"
#include "platform/Services/AndroidBridge/DesktopAndroidBridge.h"
#include "tests/support/TempDir.h"

namespace ContentTest {

using namespace Marrowfen::Stickwright;

class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetStderrEnabled(false);
        Platform::Engine::Resources::SetRoot(TestSupport::SourceResources());
        Marrowfen::Foundation::Files::PersistentDataPathSolver::Environment env;
        env.androidBridge = std::make_shared<Platform::Services::AndroidBridge::DesktopAndroidBridge>();
        env.defaultDataPath = dataDir.Path().string();
        env.isPlaying = false;
        Marrowfen::Foundation::Files::PersistentDataPathSolver::SetEnvironment(env);
        progress = std::make_shared<Core::GameDataModel>(Core::GameDataModel::Environment{
            std::make_shared<Platform::Services::AndroidBridge::DesktopAndroidBridge>(), false});
        loader = std::make_shared<Features::Board::BoardDataModel>(progress);
    }
    void TearDown() override {
        Marrowfen::Foundation::Files::PersistentDataPathSolver::ResetCaches();
        Platform::Engine::Resources::ClearRoot();
    }

    // The shape puzzle of a 1-based level, or null when the loader finds none.
    std::shared_ptr<const Domain::Puzzle> ShapeLevel(int number) {
        progress->Mode = Core::ModeSelectorType::Shapes;
        // Levels count from 0 in the model, so level 1 is stored as 0. Mode and level must both be
        // set before InitPuzzle.
        progress->CurrentLevel = number - 1;
        loader->InitPuzzle();
        return loader->ShapePuzzle.Value();
    }
    // Returned by value, so the puzzle stays unchanged when another level is loaded.
    std::optional<Domain::NumberPuzzle> NumberLevel(int number) {
        progress->Mode = Core::ModeSelectorType::Numbers;
        progress->CurrentLevel = number - 1;
        loader->InitPuzzle();
        return loader->NumberPuzzle;
    }

    // Declared first and so destroyed last: the directory outlives both models.
    TestSupport::TempDir dataDir;
    std::shared_ptr<Core::GameDataModel> progress;
    std::shared_ptr<Features::Board::BoardDataModel> loader;
};

} // namespace ContentTest
