// Whole runs from a cold start in an empty data directory, driven only by taps and keys through
// the event system: choosing a mode and a level, solving it from its stored solution, the victory,
// the next level, the pause overlay's way back, and what the run leaves on disk.
#include <gtest/gtest.h>

#include "game/Code/Core/Firebase/FirebaseLauncher.h"
#include "game/Code/Features/Brief/BriefViewModel.h"
#include "game/Code/Features/Grid/NumbersGridViewModel.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "game/Code/Utils/ServiceLocator.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Json/Json.h"
#include "platform/Services/AdMediation/MediationSdk.h"
#include "platform/UI/Text.h"
#include "tests/game/e2e/BoardDriver.h"
#include "tests/game/e2e/GameRun.h"
#include "vantelle/Runtime/Modules/HorizontalPageSlider/HorizontalPageSlider.h"

namespace Marrowfen::Stickwright {
namespace {

using Platform::Engine::Key;
using Platform::Engine::SceneObject;
using Testing::BoardDriver;
using Testing::GameRun;

// Does nothing when no launcher exists, so it never fails a run. The first test calls it before
// its first tap, as it later reads "analytics.jsonl".
void WaitForAnalytics() {
    if (auto* launcher = Platform::Engine::FindObjectOfType<Core::Firebase::FirebaseLauncher>(true))
        launcher->WaitForDependencyCheck();
}

// Level numbers here are the ones on the buttons, counting from 1. The flow and the grid are
// tested first, so that the brief is looked up only once a board exists. A visible brief is part
// of the condition: callers go on to close it with a tap, and without this a wait could end before
// there is anything to close.
bool BoardShowsLevel(int number) {
    auto flow = BoardDriver::Flow();
    return flow && flow->PuzzleNumber.Value() == number && BoardDriver::Grid() &&
           BoardDriver::Resolve<Features::Brief::BriefViewModel>()->IsVisible.Value();
}

// Yields false while no victory model can be resolved, so it can be polled from StepUntil at any
// point of a run.
bool VictoryShown() {
    auto victory = BoardDriver::Resolve<Features::Victory::VictoryViewModel>();
    return victory && victory->IsVisible.Value();
}

// Stick taps come after this in the tests, once the brief has had 30 steps to go away. It checks
// nothing itself; the first test asserts afterwards that the brief is no longer visible.
void CloseBriefByTap(GameRun& run) {
    run.TapReference({540, 960});
    run.Step(30);
}

// Lines of analytics.jsonl with this event name.
std::vector<std::string> Events(const GameRun& run, const std::string& name) {
    std::vector<std::string> out;
    // A file that does not exist reads as empty text, and the result is then an empty list.
    // Callers have to assert on the size before they index into it.
    auto text = run.ReadDataFile("analytics.jsonl").value_or("");
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline still counts. For "a\nb" the second pass finds no newline,
        // takes end as 3 and reads "b"; start becomes 4, past the size of 3, and the loop ends.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // The match is on raw text, so the log must have no space after the colon. The closing
        // quote keeps a name from matching a longer one that begins with it.
        if (line.find("\"event\":\"" + name + "\"") != std::string::npos)
            out.push_back(line);
        start = end + 1;
    }
    return out;
}

bool TextShown(const std::string& text) {
    // Compares the whole string, so a label that merely contains the words does not count.
    for (auto* t : Platform::Engine::FindObjectsOfType<Platform::UI::Text>())
        if (t->text() == text)
            return true;
    return false;
}

// Plays one level from its brief to the tap that dismisses the victory. It does not wait for the
// next board; the next call does that first, which lets a loop call it for consecutive levels. An
// ASSERT in here leaves only this helper, so the caller must check for a fatal failure itself.
void SolveNumbers(GameRun& run, int level, const std::string& solution) {
    ASSERT_TRUE(run.StepUntil([level] { return BoardShowsLevel(level); }, 240));
    CloseBriefByTap(run);
    for (auto tap : BoardDriver::NumbersSolutionTaps(solution))
        run.TapScreen(tap);
    ASSERT_TRUE(run.StepUntil(VictoryShown, 240)) << "level " << level;
    run.Step(60);
    run.TapReference({540, 960});
}

// Has to start on the title screen, where "PlayButton" is, and ends with the chosen mode's level
// list ready for TapLevel.
void EnterMode(GameRun& run, const char* modeButton) {
    ASSERT_TRUE(run.TapUI(*GameRun::Find("PlayButton")));
    run.Step(20); // the mode screen takes taps once it has been up a moment
    ASSERT_TRUE(run.TapUI(*GameRun::Find(modeButton)));
    run.Step(30);
}

TEST(PlayThrough, NumbersLevelOneIsSolvedByTapsAndLevelTwoFollowsWithItsBrief) {
    GameRun run;
    WaitForAnalytics();
    EnterMode(run, "NumbersButton");
    ASSERT_TRUE(run.TapLevel(1));
    ASSERT_TRUE(run.StepUntil([] { return BoardShowsLevel(1); }));
    EXPECT_EQ(BoardDriver::Resolve<Features::Brief::BriefViewModel>()->Message.Value(),
              "Move 1 matchstick to make the equation true");
    CloseBriefByTap(run);
    ASSERT_FALSE(BoardDriver::Resolve<Features::Brief::BriefViewModel>()->IsVisible.Value());

    // The level starts as "0+2=8", and one moved stick makes the 0 a 6. A move is two taps, one to
    // take the stick and one to place it, hence the size of 2.
    const auto taps = BoardDriver::NumbersSolutionTaps("6+2=8");
    ASSERT_EQ(taps.size(), 2u);
    for (auto tap : taps)
        run.TapScreen(tap);
    ASSERT_TRUE(run.StepUntil(VictoryShown, 240));
    run.Step(60);
    run.TapReference({540, 960});
    ASSERT_TRUE(run.StepUntil([] { return BoardShowsLevel(2); }, 240));

    const auto save = run.ReadDataFile("save.json").value_or("");
    // The saved progress is 1 once level 1 is solved and level 2 is open, one less than the number
    // on the newest open button.
    EXPECT_NE(save.find("\"NumbersLevel\":1"), std::string::npos) << save;
    const auto screens = Events(run, "LOG_SCREEN");
    ASSERT_FALSE(screens.empty());
    // The screen title carries the button's number, 00001, while the "level" parameter of the
    // events below counts from 0. Both stand for the same level.
    EXPECT_NE(screens.front().find("Numbers_00001"), std::string::npos) << screens.front();
    const auto starts = Events(run, "level_start");
    // Level 2 has been opened but not solved, so there are at least two starts and exactly one
    // completion.
    ASSERT_GE(starts.size(), 2u);
    EXPECT_NE(starts[0].find("\"level\":0"), std::string::npos) << starts[0];
    EXPECT_NE(starts[0].find("\"gameMode\":\"Numbers\""), std::string::npos) << starts[0];
    EXPECT_NE(starts[1].find("\"level\":1"), std::string::npos) << starts[1];
    const auto completes = Events(run, "level_complete");
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_NE(completes[0].find("\"level\":0"), std::string::npos) << completes[0];
    EXPECT_NE(completes[0].find("\"gameMode\":\"Numbers\""), std::string::npos) << completes[0];
}

TEST(PlayThrough, ANumbersPuzzleThatTurnsThePlusIntoAMinusIsSolvedWithASignTap) {
    GameRun run;
    // Progress 6 goes with tapping level 7, the same offset of one as in the save file. It is set
    // before the mode is entered, so the level list is reached with it in place.
    Utils::ServiceLocator::Get<Platform::DI::ServiceResolver>()
        ->Resolve<Core::GameDataModel>()
        ->SetNumbersLevel(6);
    EnterMode(run, "NumbersButton");
    ASSERT_TRUE(run.TapLevel(7));
    ASSERT_TRUE(run.StepUntil([] { return BoardShowsLevel(7); }));
    CloseBriefByTap(run);
    const auto taps = BoardDriver::NumbersSolutionTaps("8-8=0");
    ASSERT_EQ(taps.size(), 2u);
    // The first tap takes the stick from the plus, and the sign must read MINUS at once, before
    // the stick has been placed. Sending both taps together would hide that state.
    run.TapScreen(taps[0]);
    EXPECT_EQ(std::dynamic_pointer_cast<Features::Grid::NumbersGridViewModel>(BoardDriver::Grid())->sign,
              Features::Grid::NumbersGridViewModel::Sign::MINUS);
    run.TapScreen(taps[1]);
    EXPECT_TRUE(run.StepUntil(VictoryShown, 240));
}

TEST(PlayThrough, ATakeBeyondTheMoveLimitFloatsNoMoreMoves) {
    GameRun run;
    EnterMode(run, "NumbersButton");
    ASSERT_TRUE(run.TapLevel(1));
    ASSERT_TRUE(run.StepUntil([] { return BoardShowsLevel(1); }));
    CloseBriefByTap(run);
    // "0+2=8" allows one move: the 0's top-right stick goes to the 2's empty top-left, then any
    // further take is refused.
    using Domain::GridPosition;
    using Features::Grid::GridSlot;
    // This move is legal but wrong: the stored solution, "6+2=8", leaves the 2 alone. It uses up
    // the single move without ending the level, so neither the message nor the victory may appear
    // yet.
    run.TapScreen(BoardDriver::ScreenOf(GridSlot{1, 3, GridPosition::Vertical_Center}));
    run.TapScreen(BoardDriver::ScreenOf(GridSlot{3, 3, GridPosition::Vertical_Center}));
    EXPECT_FALSE(TextShown("No more moves"));
    EXPECT_FALSE(VictoryShown());
    // With the move spent, this take is the one to be refused. The message has to be on screen
    // within 10 steps.
    run.TapScreen(BoardDriver::ScreenOf(GridSlot{6, 3, GridPosition::Horizontal_Left}));
    EXPECT_TRUE(run.StepUntil([] { return TextShown("No more moves"); }, 10));
}

TEST(PlayThrough, AfterFiveCountedEventsTheSixthTryShowsTheInterstitial) {
    GameRun run;
    EnterMode(run, "NumbersButton");
    ASSERT_TRUE(run.TapLevel(1));
    auto& sdk = Platform::Services::AdMediation::MediationSdk::Instance();
    // Four level advances and a restart count five attempts; the fifth level's advance is the
    // sixth try and shows the ad.
    for (int level = 1; level <= 5; ++level) {
        // The solution is read from the shipped puzzle record, so the test follows the puzzles if
        // their content changes.
        auto text =
            Platform::Engine::Resources::LoadText("number-puzzles/number-puzzle-" + std::to_string(level));
        ASSERT_TRUE(text);
        auto record = Platform::Json::Parse(*text);
        ASSERT_TRUE(record);
        // By now levels 1 to 4 have advanced, which makes four counted attempts. The restart is
        // the fifth, and the advance after level 5 is the sixth.
        if (level == 5) {
            ASSERT_TRUE(run.StepUntil([] { return BoardShowsLevel(5); }, 240));
            CloseBriefByTap(run);
            // The restart must bring the brief back, because SolveNumbers below waits for level 5
            // with its brief visible.
            ASSERT_TRUE(run.TapUI(*GameRun::Find("RestartButton")));
            run.Step(10);
            EXPECT_FALSE(sdk.FullScreenShowing()) << "a restart counts but does not show";
        }
        SolveNumbers(run, level, record.Value()["solution"].get<std::string>());
        // Stops here after a failed level; otherwise the remaining levels would be played on the
        // wrong board and bury the first error.
        if (::testing::Test::HasFatalFailure())
            return;
        if (level < 5) {
            EXPECT_FALSE(sdk.FullScreenShowing()) << "after level " << level;
        }
    }
    EXPECT_TRUE(run.StepUntil([&] { return sdk.FullScreenShowing(); }, 120));
    EXPECT_TRUE(run.StepUntil([] { return GameRun::Find("[AdMediation] Overlay") != nullptr; }, 10));
}

TEST(PlayThrough, PauseLeadsBackToTheListOfTheModeThenBackKeysStepOutAndQuit) {
    GameRun run;
    Utils::ServiceLocator::Get<Platform::DI::ServiceResolver>()
        ->Resolve<Core::GameDataModel>()
        ->SetNumbersLevel(24);
    EnterMode(run, "NumbersButton");
    ASSERT_TRUE(run.TapLevel(25));
    ASSERT_TRUE(run.StepUntil([] { return BoardShowsLevel(25); }));
    CloseBriefByTap(run);

    // Escape depends on the screen: on the board it opens the pause overlay, and in the menus
    // further down it steps back.
    run.PressKey(Key::Escape);
    auto pause = GameRun::Find("PauseOverlay");
    ASSERT_NE(pause, nullptr) << "Escape opens the pause overlay";
    auto* levels = GameRun::FindUnder(*pause, "LevelsButton");
    ASSERT_NE(levels, nullptr);
    ASSERT_TRUE(run.TapUI(*levels));
    // Both conditions are needed, as the board's scene has to give way to "Title" and the level
    // list has to be up in it.
    ASSERT_TRUE(
        run.StepUntil([] { return GameRun::ActiveSceneName() == "Title" && GameRun::Find("LevelsScreen"); }));
    run.Step(30);
    auto* slider =
        GameRun::Find("PageSlider")->GetComponent<Vantelle::HorizontalPageSlider::HorizontalPageSlider>();
    EXPECT_EQ(slider->TotalPageCount(), 22);
    EXPECT_EQ(slider->CurrentPageIndex(), 1); // the page of level 25

    // Each press is checked before the next, so a press that skips a screen or does nothing is
    // caught where it happens. Only the third, on the title screen, asks to quit.
    run.PressKey(Key::Escape);
    EXPECT_NE(GameRun::Find("SelectModeScreen"), nullptr);
    run.PressKey(Key::Escape);
    EXPECT_NE(GameRun::Find("TitleScreen"), nullptr);
    run.PressKey(Key::Escape);
    EXPECT_TRUE(Platform::Engine::Application::QuitRequested());
}

} // namespace
} // namespace Marrowfen::Stickwright
