// The board scene as a player drives it: starting, restarting and winning levels, the last level
// of a mode, the overlays and the floating messages.
#include "tests/game/Scenes/BoardSceneFixture.h"

#include "game/Code/Features/Brief/BriefViewModel.h"
#include "game/Code/Features/Grid/AbstractGridView.h"
#include "game/Code/Features/Pause/PauseViewModel.h"
#include "game/Code/Features/Solution/SolutionViewModel.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "platform/Engine/Input.h"

namespace BoardSceneTests {

using Core::ModeSelectorType;
using Features::Board::BoardLevelFlow;

namespace {

int ActiveCopies(const char* name) {
    int count = 0;
    for (auto* t : Platform::Engine::FindObjectsOfType<Platform::UI::Text>())
        if (t->Object().Name().rfind(name, 0) == 0 && t->Object().Parent() == nullptr)
            ++count;
    return count;
}

} // namespace

TEST_F(BoardSceneFixture, StartOpensTheLevelWithItsBrief) {
    WriteSquarePuzzle(1);
    LoadBoard(ModeSelectorType::Shapes, 0);
    EXPECT_EQ(flow->PuzzleNumber.Value(), 1);
    EXPECT_EQ(flow->MovesMax.Value(), 2);
    ASSERT_TRUE(flow->gridViewModel);
    EXPECT_FALSE(flow->gridViewModel->Matches.Empty());
    auto brief = Resolve<Features::Brief::BriefViewModel>();
    EXPECT_TRUE(brief->IsVisible.Value());
    EXPECT_EQ(brief->Message.Value(), flow->GetPuzzleDescription());
    EXPECT_TRUE(log.Contains("StartGame"));
    // Every stick of the board has its object in the scene.
    for (const auto& [slot, stick] : flow->gridViewModel->Matches)
        EXPECT_TRUE(stick->sceneObject) << slot.ToString();
}

TEST_F(BoardSceneFixture, WinningMovesOnToTheNextLevelAndSavesProgress) {
    WriteSquarePuzzle(1);
    WriteSquarePuzzle(2);
    LoadBoard(ModeSelectorType::Shapes, 0);
    auto victory = Resolve<Features::Victory::VictoryViewModel>();
    flow->OpenVictoryView();
    EXPECT_TRUE(victory->IsVisible.Value());
    EXPECT_EQ(flow->PuzzleNumber.Value(), 1) << "the next level waits for the tap";
    victory->OnClick();
    EXPECT_EQ(services_.game->CurrentLevel, 1);
    EXPECT_EQ(flow->PuzzleNumber.Value(), 2);
    EXPECT_EQ(services_.game->PlayerLevel(), 1);
    EXPECT_EQ(InterstitialAttempts(), 1);
}

TEST_F(BoardSceneFixture, RestartRebuildsTheLevelAndCountsAnAttempt) {
    WriteSquarePuzzle(1);
    LoadBoard(ModeSelectorType::Shapes, 0);
    auto first = flow->gridViewModel;
    flow->StackSize.SetValue(2);
    flow->Restart();
    EXPECT_NE(flow->gridViewModel, first);
    EXPECT_TRUE(first->Matches.Empty()) << "the old board is cleared";
    EXPECT_EQ(flow->StackSize.Value(), 0);
    EXPECT_EQ(flow->PuzzleNumber.Value(), 1);
    EXPECT_EQ(InterstitialAttempts(), 1);
}

// After the mode's last level CurrentLevel points past it; a restart reloads the level on
// screen instead of asking for a record that does not exist.
TEST_F(BoardSceneFixture, RestartAfterTheModesLastLevelReloadsTheLastLevel) {
    struct Case {
        ModeSelectorType mode;
        int last;
    };
    for (const Case& c : {Case{ModeSelectorType::Numbers, 440}, Case{ModeSelectorType::Shapes, 160}}) {
        SCOPED_TRACE(c.last);
        if (c.mode == ModeSelectorType::Numbers)
            WriteNumberPuzzle(c.last);
        else
            WriteSquarePuzzle(c.last);
        LoadBoard(c.mode, c.last - 1);
        const int attempts = InterstitialAttempts();
        Resolve<Features::Victory::VictoryViewModel>()->Open();
        Resolve<Features::Victory::VictoryViewModel>()->OnClick();
        EXPECT_EQ(services_.game->CurrentLevel, c.last);
        EXPECT_EQ(flow->PuzzleNumber.Value(), c.last) << "the won board stays";
        EXPECT_EQ(ActiveCopies("FloatingMessage"), 1);
        EXPECT_EQ(InterstitialAttempts(), attempts) << "no interstitial try";

        ASSERT_NO_THROW(flow->Restart());
        EXPECT_EQ(services_.game->CurrentLevel, c.last - 1);
        EXPECT_EQ(flow->PuzzleNumber.Value(), c.last);
        ASSERT_TRUE(flow->gridViewModel);
        EXPECT_FALSE(flow->gridViewModel->Matches.Empty());

        // Winning the last level again completes that level, not one past it.
        Resolve<Features::Victory::VictoryViewModel>()->OnClick();
        EXPECT_EQ(services_.game->CurrentLevel, c.last);
        EXPECT_LE(services_.game->PlayerLevel(), c.last);
        Platform::Engine::ResetForTests();
        SetUp();
    }
}

TEST_F(BoardSceneFixture, BackKeyOpensPauseAndPauseLeadsToTheSolutionOrTheLevels) {
    WriteSquarePuzzle(1);
    LoadBoard(ModeSelectorType::Shapes, 0);
    auto pause = Resolve<Features::Pause::PauseViewModel>();
    auto solution = Resolve<Features::Solution::SolutionViewModel>();
    Platform::Engine::Input::PressKey(Platform::Engine::Key::Escape);
    Step();
    EXPECT_TRUE(pause->IsVisible.Value());

    const int attempts = InterstitialAttempts();
    pause->OpenSolution();
    EXPECT_FALSE(pause->IsVisible.Value());
    EXPECT_TRUE(solution->IsVisible.Value());
    EXPECT_EQ(InterstitialAttempts(), attempts + 1);

    pause->OpenLevels();
    EXPECT_EQ(services_.navigation->scenes, std::vector<std::string>{"Title"});
}

TEST_F(BoardSceneFixture, RewardUnlocksTheCurrentLevelsSolution) {
    WriteSquarePuzzle(7);
    LoadBoard(ModeSelectorType::Shapes, 6);
    ::Ads::AdsNode::AdRewardEvent().Raise("any");
    EXPECT_TRUE(services_.game->Save.unlocked.contains("Shapes_00007"));
}

TEST_F(BoardSceneFixture, EveryMessageFloatsItsOwnCopyThatGoesBackToThePool) {
    WriteSquarePuzzle(1);
    LoadBoard(ModeSelectorType::Shapes, 0);
    flow->ShowMessageById("noMoreMoves");
    flow->ShowMessageById("noMoreMoves");
    EXPECT_EQ(flow->MessageTextId.Value(), "") << "reset so that the same id shows again";
    EXPECT_EQ(ActiveCopies("FloatingMessage"), 2);
    Step(60 * 3);
    EXPECT_EQ(ActiveCopies("FloatingMessage"), 0);
    flow->ShowMessageById("");
    flow->ShowNonLocalizedMessage("");
    EXPECT_EQ(ActiveCopies("FloatingMessage"), 0);
}

TEST_F(BoardSceneFixture, NumberPuzzlesShowNoMoveCounter) {
    WriteNumberPuzzle(3);
    LoadBoard(ModeSelectorType::Numbers, 2);
    EXPECT_EQ(flow->MovesMax.Value(), 0);
    EXPECT_FALSE(flow->IsMovesCountVisible.Value());
    EXPECT_EQ(flow->PuzzleNumber.Value(), 3);
}

} // namespace BoardSceneTests
