// Sign-in and achievements over two runs on one data directory: the first, in the editor, sets the
// saved progress through the debug console's keys; the second signs in and reports what is due.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/Code/Core/AchievementsService.h"
#include "game/Code/Core/GPGSIds.h"
#include "platform/Services/DebugConsole/DebugConsole.h"
#include "platform/Services/GamesService/GamesPlatform.h"
#include "tests/game/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace Marrowfen::Stickwright {
namespace {

using Platform::Engine::Key;
using Platform::Services::DebugConsole::DebugConsole;
using Platform::Services::GamesService::GamesPlatform;
using Testing::GameRun;

// Sends one key press per digit and then Return, which confirms the value: "20" becomes Alpha2,
// Alpha0 and Return, six frames at the two frames PressKey takes.
void TypeValue(GameRun& run, const std::string& digits) {
    // The characters must be '0' to '9', and the codes from Alpha0 to Alpha9 must be consecutive:
    // '2' gives Alpha0 + 2.
    for (char c : digits)
        run.PressKey(static_cast<Key>(static_cast<int>(Key::Alpha0) + (c - '0')));
    run.PressKey(Key::Return);
}

TEST(AchievementsRun, ProgressSetInTheConsoleIsReportedAtTheThresholdsAfterSignIn) {
    // Declared ahead of both runs so that the directory outlives the first; a run left without
    // dataDir would start on an empty directory of its own.
    TestSupport::TempDir data;
    {
        // The inner block ends the editor's run before the player's begins: runs share the
        // engine's global state, and the destructor resets it.
        GameRun::Options editor;
        editor.editor = true;
        editor.dataDir = data.Path();
        GameRun run(editor);
        ASSERT_TRUE(DebugConsole::IsInitialized()) << "the editor always gets the console";
        run.PressKey(Key::F12);
        ASSERT_TRUE(DebugConsole::IsOpen());
        const auto& options = DebugConsole::Page()->Options();
        ASSERT_EQ(options.size(), 2u);
        ASSERT_EQ(options[0].name, "ShapesLevel");
        TypeValue(run, "20");
        // Moves from option 0 to option 1, so the 100 that follows lands in Value(1).
        run.PressKey(Key::DownArrow);
        TypeValue(run, "100");
        EXPECT_EQ(DebugConsole::Value(0), 20);
        EXPECT_EQ(DebugConsole::Value(1), 100);
    }
    const std::string save = [&] {
        std::ifstream in(data.Path() / "save.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    EXPECT_NE(save.find("\"ShapesLevel\":20"), std::string::npos) << save;
    EXPECT_NE(save.find("\"NumbersLevel\":100"), std::string::npos) << save;

    GameRun::Options player;
    player.dataDir = data.Path();
    player.userId = "player-1";
    GameRun run(player);
    ASSERT_TRUE(run.StepUntil([] { return GamesPlatform::IsAuthenticated(); }, 120));
    // Half a second of game time after sign-in for the reports to arrive.
    run.Step(30);
    EXPECT_EQ(GamesPlatform::LocalUserId(), "player-1");
    EXPECT_EQ(GamesPlatform::StoredProgress(Core::GPGSIds::achievement_shapes_20), 100.0);
    EXPECT_EQ(GamesPlatform::StoredProgress(Core::GPGSIds::achievement_numbers_100), 100.0);
    // The saved 20 and 100 fall short of 50 and 300, and an achievement not yet due must have no
    // entry at all, not one with zero progress.
    EXPECT_FALSE(GamesPlatform::StoredProgress(Core::GPGSIds::achievement_shapes_50).has_value());
    EXPECT_FALSE(GamesPlatform::StoredProgress(Core::GPGSIds::achievement_numbers_300).has_value());
    EXPECT_FALSE(DebugConsole::IsInitialized()) << "a player's run has no console";
}

} // namespace
} // namespace Marrowfen::Stickwright
