// The shapes mode from a cold start: level 1's stored solution played as taps on its sticks, the
// victory, level 2 with its brief, and what the run leaves in "save.json" and the analytics file.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/Code/Core/Firebase/FirebaseLauncher.h"
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Features/Brief/BriefViewModel.h"
#include "game/Code/Features/Levels/LevelButtonView.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "tests/game/e2e/BoardDriver.h"
#include "tests/game/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace Marrowfen::Stickwright {
namespace {

using Testing::BoardDriver;
using Testing::GameRun;
namespace fs = std::filesystem;

// The shipped resources; while they carry no shape puzzles with a solution file yet, a copy of
// them with the authoring tool's sample puzzles as levels 1 and 2.
fs::path ResourcesWithShapePuzzles(const TestSupport::TempDir& scratch) {
    const fs::path shipped = TestSupport::SourceResources();
    // Level 1 needs its solution file because the test plays it, while level 2 is only opened. If
    // either file is absent, the copy below is used for both levels.
    if (fs::exists(shipped / "puzzles" / "puzzle-1-sln.json") &&
        fs::exists(shipped / "puzzles" / "puzzle-2.json"))
        return shipped;
    const fs::path root = scratch / "res";
    fs::create_directories(root / "puzzles");
    // Everything except "puzzles" is linked, not copied. That directory is a real one in the
    // scratch area, since files are written into it and a link would put them among the shipped
    // resources.
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "puzzles")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    const fs::path samples = shipped.parent_path().parent_path() / "tests" / "tools" / "author";
    // The samples swap numbers: sample 2, whose solution file is at hand, becomes level 1, and
    // sample 1 becomes level 2. A missing sample makes copy_file throw, which fails the test at
    // once.
    fs::copy_file(samples / "puzzle-2.json", root / "puzzles" / "puzzle-1.json");
    fs::copy_file(samples / "puzzle-2-sln.json", root / "puzzles" / "puzzle-1-sln.json");
    fs::copy_file(samples / "puzzle-1.json", root / "puzzles" / "puzzle-2.json");
    return root;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // Resumes one character after each match, so overlapping matches count too: "aa" occurs twice
    // in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Tolerates a flow or brief that cannot be resolved yet, so it can be polled while the board is
// still loading.
bool BriefOfLevel(int number) {
    auto flow = BoardDriver::Flow();
    auto brief = BoardDriver::Resolve<Features::Brief::BriefViewModel>();
    return flow && brief && flow->PuzzleNumber.Value() == number && brief->IsVisible.Value();
}

TEST(ShapesPlayThrough, LevelOneSolvedByTapsSavesProgressLogsAnalyticsAndOpensLevelTwo) {
    // Declared before the run so that it is destroyed after it; the run may be reading resources
    // from this directory until it ends.
    TestSupport::TempDir scratch;
    GameRun::Options options;
    options.resources = ResourcesWithShapePuzzles(scratch);
    GameRun run(options);
    if (auto* launcher = Platform::Engine::FindObjectOfType<Core::Firebase::FirebaseLauncher>(true))
        launcher->WaitForDependencyCheck();

    ASSERT_TRUE(run.TapUI(*GameRun::Find("PlayButton")));
    run.Step(20); // the mode screen takes taps once it has been up a moment
    ASSERT_TRUE(run.TapUI(*GameRun::Find("ShapesButton")));
    run.Step(30);
    Features::Levels::LevelButtonView* first = nullptr;
    // Inactive buttons are skipped, as a tap has to land on one that is on screen.
    for (auto* b : Platform::Engine::FindObjectsOfType<Features::Levels::LevelButtonView>())
        if (b->levelNumber == 1 && b->Object().ActiveInHierarchy())
            first = b;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(run.TapUI(first->button->Object()));
    ASSERT_TRUE(run.StepUntil([] { return BriefOfLevel(1); }, 240));

    // The brief shows the level's task text.
    auto brief = BoardDriver::Resolve<Features::Brief::BriefViewModel>();
    EXPECT_EQ(brief->Message.Value(), BoardDriver::Flow()->GetPuzzleDescription());
    // Checked separately, because an empty message would equal an empty description and pass the
    // comparison above.
    EXPECT_FALSE(brief->Message.Value().empty());
    run.TapReference({540, 960});
    run.Step(30);
    ASSERT_FALSE(brief->IsVisible.Value());

    // No value and an empty list are different failures, so each has its own assertion; with an
    // empty list the loop would tap nothing and the victory wait would time out.
    auto taps = BoardDriver::ShapesSolutionTaps(1);
    ASSERT_TRUE(taps.has_value());
    ASSERT_FALSE(taps->empty());
    // These are grid slots, unlike the screen points of the numbers helper, so each is converted
    // just before its tap.
    for (const auto& slot : *taps)
        run.TapScreen(BoardDriver::ScreenOf(slot));
    auto victory = BoardDriver::Resolve<Features::Victory::VictoryViewModel>();
    ASSERT_TRUE(run.StepUntil([&] { return victory->IsVisible.Value(); }, 240));
    run.Step(60);
    run.TapReference({540, 960});
    ASSERT_TRUE(run.StepUntil([] { return BriefOfLevel(2); }, 240));

    const std::string save = run.ReadDataFile("save.json").value_or("");
    EXPECT_NE(save.find("\"ShapesLevel\":1"), std::string::npos) << save;
    const std::string analytics = run.ReadDataFile("analytics.jsonl").value_or("");
    // Whole JSON objects are compared, so key order and spacing matter, and a count of 1 also
    // rules out duplicates. Levels count from 0 in the parameters: the last check, with level 1,
    // is the start of the second level.
    EXPECT_EQ(Count(analytics, R"({"event":"LOG_SCREEN","params":{"title":"Shapes_00001"}})"), 1u)
        << analytics;
    EXPECT_EQ(Count(analytics, R"({"event":"level_start","params":{"level":0,"gameMode":"Shapes"}})"), 1u)
        << analytics;
    EXPECT_EQ(Count(analytics, R"({"event":"level_complete","params":{"level":0,"gameMode":"Shapes"}})"), 1u)
        << analytics;
    EXPECT_EQ(Count(analytics, R"({"event":"level_start","params":{"level":1,"gameMode":"Shapes"}})"), 1u)
        << analytics;
}

} // namespace
} // namespace Marrowfen::Stickwright
