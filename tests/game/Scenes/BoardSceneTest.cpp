// The board scene as a player drives it: starting, restarting and winning levels, the last level
// of a mode, the overlays and the floating messages.
#include "tests/game/Scenes/BoardSceneFixture.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "game/Code/Features/Board/BoardView.h"
#include "game/Code/Features/Brief/BriefViewModel.h"
#include "game/Code/Features/Grid/AbstractGridView.h"
#include "game/Code/Features/Pause/PauseViewModel.h"
#include "game/Code/Features/Solution/SolutionViewModel.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "platform/Engine/Input.h"
#include "platform/Localization/LocalizationManager.h"
#include "platform/Render/Camera.h"
#include "platform/Render/SpriteRenderer.h"

namespace BoardSceneTests {

using Core::ModeSelectorType;
using Features::Board::BoardLevelFlow;

namespace {

// Counts objects with a Text whose name starts with the given prefix and that have no parent.
// rfind(name, 0) can match at position 0 alone, so whatever follows the prefix in a copy's name
// doesn't matter, while an object that sits under a parent is left out of the count.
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
    // The index is zero-based, while the caption and the puzzle's file count from one: index 0
    // opens puzzle 1.
    LoadBoard(ModeSelectorType::Shapes, 0);
    EXPECT_EQ(flow->PuzzleNumber.Value(), 1);
    EXPECT_EQ(flow->MovesMax.Value(), 2);
    // Fatal, because the following lines go through this pointer.
    ASSERT_TRUE(flow->gridViewModel);
    EXPECT_FALSE(flow->gridViewModel->Matches.Empty());
    auto brief = Resolve<Features::Brief::BriefViewModel>();
    EXPECT_TRUE(brief->IsVisible.Value());
    // Compared with the flow's own description, so the test holds whatever the wording of the task
    // is.
    EXPECT_EQ(brief->Message.Value(), flow->GetPuzzleDescription());
    EXPECT_TRUE(log.Contains("StartGame"));
    // Every stick of the board has its object in the scene.
    for (const auto& [slot, stick] : flow->gridViewModel->Matches)
        EXPECT_TRUE(stick->sceneObject) << slot.ToString();
}

TEST_F(BoardSceneFixture, WinningMovesOnToTheNextLevelAndSavesProgress) {
    WriteSquarePuzzle(1);
    // The tap on the victory overlay loads level 2, so its file has to exist as well.
    WriteSquarePuzzle(2);
    LoadBoard(ModeSelectorType::Shapes, 0);
    auto victory = Resolve<Features::Victory::VictoryViewModel>();
    // Opening the overlay and moving on are two steps: this call leaves the level as it is, and
    // OnClick below does the change.
    flow->OpenVictoryView();
    EXPECT_TRUE(victory->IsVisible.Value());
    EXPECT_EQ(flow->PuzzleNumber.Value(), 1) << "the next level waits for the tap";
    victory->OnClick();
    // Index 1 is the second level, hence puzzle number 2 on the next line. The saved progress is 1
    // too, for the one level that has been won.
    EXPECT_EQ(services_.game->CurrentLevel, 1);
    EXPECT_EQ(flow->PuzzleNumber.Value(), 2);
    EXPECT_EQ(services_.game->PlayerLevel(), 1);
    // The count runs from the start of the test, so loading the board, opening the overlay and
    // tapping it make one attempt between them.
    EXPECT_EQ(InterstitialAttempts(), 1);
}

TEST_F(BoardSceneFixture, RestartRebuildsTheLevelAndCountsAnAttempt) {
    WriteSquarePuzzle(1);
    LoadBoard(ModeSelectorType::Shapes, 0);
    // Holding on to the first model lets the test tell a rebuilt board from a reused one, and look
    // into the old one after the restart.
    auto first = flow->gridViewModel;
    // A value other than zero, so that finding 0 after the restart shows a reset and not an
    // untouched default.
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
    // The last level numbers of the two modes. The modes read different puzzle files, so each case
    // writes its own kind.
    for (const Case& c : {Case{ModeSelectorType::Numbers, 440}, Case{ModeSelectorType::Shapes, 160}}) {
        SCOPED_TRACE(c.last);
        if (c.mode == ModeSelectorType::Numbers)
            WriteNumberPuzzle(c.last);
        else
            WriteSquarePuzzle(c.last);
        LoadBoard(c.mode, c.last - 1);
        // Taken after loading, so the comparison below measures the victory tap alone.
        const int attempts = InterstitialAttempts();
        Resolve<Features::Victory::VictoryViewModel>()->Open();
        Resolve<Features::Victory::VictoryViewModel>()->OnClick();
        // The board was loaded at index last - 1, and winning adds one: for shapes 159 becomes
        // 160, an index with no level behind it. The caption therefore stays at 160 and a floating
        // message appears in place of a new board.
        EXPECT_EQ(services_.game->CurrentLevel, c.last);
        EXPECT_EQ(flow->PuzzleNumber.Value(), c.last) << "the won board stays";
        EXPECT_EQ(ActiveCopies("FloatingMessage"), 1);
        EXPECT_EQ(InterstitialAttempts(), attempts) << "no interstitial try";

        ASSERT_NO_THROW(flow->Restart());
        // The restart has to bring the index back in range before it loads: 160 returns to 159,
        // which is puzzle 160 again.
        EXPECT_EQ(services_.game->CurrentLevel, c.last - 1);
        EXPECT_EQ(flow->PuzzleNumber.Value(), c.last);
        ASSERT_TRUE(flow->gridViewModel);
        EXPECT_FALSE(flow->gridViewModel->Matches.Empty());

        // Winning the last level again completes that level, not one past it.
        Resolve<Features::Victory::VictoryViewModel>()->OnClick();
        // From 159 the win leads to 160 once more. Had the restart left the index at 160, this tap
        // would have counted from there.
        EXPECT_EQ(services_.game->CurrentLevel, c.last);
        EXPECT_LE(services_.game->PlayerLevel(), c.last);
        // GoogleTest calls SetUp once for a whole test, so the loop resets the engine and sets the
        // fixture up itself. The next case then starts without this one's scene and messages, and
        // after the last case the fixture is still set up for its normal end.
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
    // The press takes effect when a frame runs, so the overlay is checked after this step.
    Step();
    EXPECT_TRUE(pause->IsVisible.Value());

    // A baseline, so that the check below is about opening the solution and not about anything
    // before it.
    const int attempts = InterstitialAttempts();
    pause->OpenSolution();
    EXPECT_FALSE(pause->IsVisible.Value());
    EXPECT_TRUE(solution->IsVisible.Value());
    EXPECT_EQ(InterstitialAttempts(), attempts + 1);

    pause->OpenLevels();
    // Compares the whole list, so a second scene request, or one made earlier in the test, would
    // fail here too.
    EXPECT_EQ(services_.navigation->scenes, std::vector<std::string>{"Title"});
}

TEST_F(BoardSceneFixture, RewardUnlocksTheCurrentLevelsSolution) {
    WriteSquarePuzzle(7);
    LoadBoard(ModeSelectorType::Shapes, 6);
    ::Ads::AdsNode::AdRewardEvent().Raise("any");
    // The key joins the mode's name and the level number padded to five digits. Index 6 is level
    // 7, which gives Shapes_00007.
    EXPECT_TRUE(services_.game->Save.unlocked.contains("Shapes_00007"));
}

TEST_F(BoardSceneFixture, EveryMessageFloatsItsOwnCopyThatGoesBackToThePool) {
    WriteSquarePuzzle(1);
    LoadBoard(ModeSelectorType::Shapes, 0);
    flow->ShowMessageById("noMoreMoves");
    // The same id twice in a row: the second call must bring up a copy of its own while the first
    // is still floating.
    flow->ShowMessageById("noMoreMoves");
    EXPECT_EQ(flow->MessageTextId.Value(), "") << "reset so that the same id shows again";
    EXPECT_EQ(ActiveCopies("FloatingMessage"), 2);
    // Long enough for both copies to rise and vanish; the count drops to 0 once they are no longer
    // active.
    Step(60 * 3);
    EXPECT_EQ(ActiveCopies("FloatingMessage"), 0);
    // An empty id or text shows nothing. No copy is active at this point, so a blank one would be
    // noticed.
    flow->ShowMessageById("");
    flow->ShowNonLocalizedMessage("");
    EXPECT_EQ(ActiveCopies("FloatingMessage"), 0);
}

TEST_F(BoardSceneFixture, NumberPuzzlesShowNoMoveCounter) {
    WriteNumberPuzzle(3);
    LoadBoard(ModeSelectorType::Numbers, 2);
    // A limit of 0 goes with a hidden counter here; the square puzzle of the first test has a
    // limit of 2.
    EXPECT_EQ(flow->MovesMax.Value(), 0);
    EXPECT_FALSE(flow->IsMovesCountVisible.Value());
    EXPECT_EQ(flow->PuzzleNumber.Value(), 3);
}

} // namespace BoardSceneTests

namespace BoardSceneTests {

// A level whose file is missing or can't be read opens as an empty board that says so: the
// caption keeps the level's number, the brief tells the player, and the pause still leads out.
TEST_F(BoardSceneFixture, ABadLevelFileOpensAnEmptyBoardThatSaysSo) {
    // The shipped tables, one of them with a plural array cut short.
    for (const char* language : {"English", "Russian", "German"}) {
        // The shipped tables are copied into the test's own resources, where one can be altered
        // without touching the source.
        std::ifstream in(TestSupport::SourceResources() / "Localization" / (std::string(language) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        WriteResource(std::string("Localization/") + language, text.str());
    }
    {
        // Has to follow the loop, since it writes the English table a second time and replaces the
        // plain copy.
        std::ifstream in(TestSupport::SourceResources() / "Localization" / "English.json");
        auto table = nlohmann::json::parse(in);
        // The braced list becomes an array with one entry. The last case below asks for 5
        // matchsticks, whose plural form this array doesn't hold.
        table["matchstickPluralForms"] = {"matchsticks"};
        WriteResource("Localization/English", table.dump());
    }
    auto& localization = Platform::Localization::LocalizationManager::Main();
    // Chosen after the tables are written, because the altered English table is the one this test
    // needs.
    ASSERT_TRUE(localization.SetLanguage("English"));
    struct Case {
        const char* name;
        ModeSelectorType mode;
        const char* file; // none: no file at all
    };
    // The cases break at different points. The first puts a stick at x = -1 on a board 3 wide;
    // 12+3=15 is correct arithmetic but has two-digit numbers where the form takes single digits;
    // the last is well formed and fails over the shortened plural array, not over its own content.
    const Case cases[] = {
        {"a stick outside the declared size", ModeSelectorType::Shapes,
         R"({"formatVersion":2,"shapeMode":"SQUARE","gameMode":"REMOVE","gameModeValue":1,)"
         R"("gameShapeValue":1,"shapeWidth":3,"shapeHeight":2,"shapeV2":[{"x":-1,"y":0,"position":0}]})"},
        {"an unknown screen size", ModeSelectorType::Shapes,
         R"({"gameMode":"MOVE","gameModeValue":2,"gameShapeValue":3,"screenSize":"HUGE","shape":["--"]})"},
        {"a screen size no board has", ModeSelectorType::Shapes,
         R"({"gameMode":"MOVE","gameModeValue":2,"gameShapeValue":3,"screenSize":"ALIGNMENT_OFF","shape":["--"]})"},
        {"an equation that is not d?d=d", ModeSelectorType::Numbers,
         R"({"puzzle":"12+3=15","solution":"12+3=15","type":"MOVE1"})"},
        {"no file", ModeSelectorType::Shapes, nullptr},
        {"a file that is not JSON", ModeSelectorType::Numbers, "{ this is not json"},
        {"a plural array too short", ModeSelectorType::Shapes,
         R"({"gameMode":"REMOVE","gameModeValue":5,"gameShapeValue":1,"shape":["--"]})"},
    };
    const std::string message = "This level can't be opened.";
    // Raised before use, so the seven cases take levels 11 to 17. With a number of its own, no
    // case can pick up a file that an earlier one wrote; this matters most for the fifth, level
    // 15, which must find none.
    int number = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++number;
        const std::string folder =
            c.mode == ModeSelectorType::Shapes ? "puzzles/puzzle-" : "number-puzzles/number-puzzle-";
        // A null file is the missing-file case: nothing is written, and loading has to cope with
        // that.
        if (c.file != nullptr)
            WriteResource(folder + std::to_string(number), c.file);
        // The failure must be handled inside the load. An exception that got out would leave the
        // player without a board to pause or leave.
        ASSERT_NO_THROW(LoadBoard(c.mode, number - 1));
        ASSERT_TRUE(flow);
        EXPECT_TRUE(flow->IsLevelUnavailable());
        EXPECT_FALSE(flow->gridViewModel) << "the board stays empty";
        EXPECT_EQ(FindObjectOfType<Features::Board::BoardView>(true)->levelText->text(),
                  "Level: " + std::to_string(number));
        auto brief = Resolve<Features::Brief::BriefViewModel>();
        EXPECT_TRUE(brief->IsVisible.Value());
        EXPECT_EQ(brief->Message.Value(), message);
        // Checks the fixed start of the log line. The reason after the colon differs from case to
        // case and is left open.
        EXPECT_TRUE(
            log.ContainsSubstring("[BoardViewModel] Level " + std::to_string(number) + " can't be opened: "));
        EXPECT_FALSE(flow->IsMovesCountVisible.Value());

        // The info button tells it again; a restart tries again; the pause leads to the levels.
        brief->IsVisible.SetValue(false);
        flow->OpenInfo();
        EXPECT_EQ(brief->Message.Value(), message);
        // The file is still the same, so the second try ends like the first: no exception, and the
        // level still marked unavailable.
        ASSERT_NO_THROW(flow->Restart());
        EXPECT_TRUE(flow->IsLevelUnavailable());
        auto pause = Resolve<Features::Pause::PauseViewModel>();
        Platform::Engine::Input::PressKey(Platform::Engine::Key::Escape);
        Step();
        // Let go again, so that the next case's press starts from a key that is up.
        Platform::Engine::Input::ReleaseKey(Platform::Engine::Key::Escape);
        EXPECT_TRUE(pause->IsVisible.Value());
        pause->OpenLevels();
        EXPECT_EQ(services_.navigation->scenes.back(), "Title");
        Platform::Engine::ResetForTests();
        SetUp();
        // Chosen anew for the next case, because the expected caption and message are English.
        ASSERT_TRUE(localization.SetLanguage("English"));
    }
    // The manager is reached through a static accessor and isn't part of this test's scene, so the
    // language is cleared here rather than left for other tests.
    localization.ClearLanguage();
}

// Winning the level before a broken one moves on to it, rather than to the end of the levels.
TEST_F(BoardSceneFixture, WinningTheLevelBeforeABrokenOneMovesOnToIt) {
    WriteSquarePuzzle(1);
    // The file exists but isn't JSON, so there is a second level to move on to, though it can't be
    // opened.
    WriteResource("puzzles/puzzle-2", "{ broken");
    LoadBoard(ModeSelectorType::Shapes, 0);
    auto victory = Resolve<Features::Victory::VictoryViewModel>();
    victory->Open();
    victory->OnClick();
    EXPECT_EQ(flow->PuzzleNumber.Value(), 2);
    EXPECT_TRUE(flow->IsLevelUnavailable());
    // The floating message is what winning a mode's last level brings up, so its absence tells the
    // two outcomes apart.
    EXPECT_EQ(ActiveCopies("FloatingMessage"), 0) << "not the end of the levels";
}

} // namespace BoardSceneTests

namespace BoardSceneTests {

// A player's levels load, restart and follow each other without a warning of the board's: the triangle cells
// are destroyed rather than handed to the pool, and the debug panel, switched off, stays quiet.
TEST_F(BoardSceneFixture, APlayersLevelsLogNoWarnings) {
    WriteResource("puzzles/puzzle-1",
                  R"({"gameMode":"REMOVE","gameModeValue":1,"gameShapeValue":1,"shapeMode":"TRIANGLE",)"
                  R"("screenSize":"BIG6","shapeWidth":2,"shapeHeight":2,"shape":["","/\\","-"]})");
    // A square board follows the triangle one, so the change of level also takes in a change of
    // board shape.
    WriteSquarePuzzle(2);
    LoadBoard(ModeSelectorType::Shapes, 0);
    // Clears a triangle board and builds it again, which is where its cells are disposed of.
    flow->Restart();
    Step();
    auto victory = Resolve<Features::Victory::VictoryViewModel>();
    victory->Open();
    victory->OnClick();
    Step();
    EXPECT_EQ(flow->PuzzleNumber.Value(), 2);
    // Goes through all the lines logged so far. Info lines pass; a line of another level must
    // start with one of the two prefixes allowed below, and is printed if it doesn't.
    for (const auto& line : log.Lines()) {
        if (line.level == Platform::Log::Level::Info)
            continue;
        // This fixture ships no term tables and no save; those have their own warnings.
        EXPECT_TRUE(line.text.rfind("[Localization]", 0) == 0 || line.text.rfind("No such file", 0) == 0)
            << line.text;
    }
    // The loop skips Info lines, so this search of the whole log is what would find one written by
    // the panel.
    EXPECT_FALSE(log.ContainsSubstring("[BoardDebugViewModel]"));
}

} // namespace BoardSceneTests

namespace BoardSceneTests {

// The background covers the camera's whole view at every window shape, and its pattern keeps
// its proportions; a new window size is fitted by the next frame.
TEST_F(BoardSceneFixture, TheBackgroundCoversTheViewWithoutStretching) {
    WriteSquarePuzzle(1);
    LoadBoard(ModeSelectorType::Shapes, 0);
    auto* background = SceneObject::Find("Background")->GetComponent<Platform::Render::SpriteRenderer>();
    ASSERT_NE(background, nullptr);
    // The sprite's own size gives the proportions that the drawn size is held against.
    const auto own = background->sprite->Size();
    for (const auto& size :
         {std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{1080, 2400}, std::pair{800, 800}}) {
        SCOPED_TRACE(::testing::Message() << size.first << "x" << size.second);
        Platform::Engine::Screen::SetSize(size.first, size.second);
        // One frame is all the fitting gets after the window changes.
        Step();
        const auto* camera = Platform::Render::Camera::Main();
        // orthographicSize is half the height of the view, hence the factor 2. The width follows
        // from the aspect: in a 1920x1080 window the view is about 1.78 times as wide as it is
        // high.
        const float viewHeight = 2 * camera->orthographicSize;
        const float viewWidth = viewHeight * camera->Aspect();
        const auto drawn = background->size;
        EXPECT_NEAR(drawn.x / drawn.y, own.x / own.y, 1e-3) << "the pattern keeps its shape";
        EXPECT_GE(drawn.x, viewWidth - 0.5f);
        EXPECT_GE(drawn.y, viewHeight - 0.5f);
        // Covering alone would allow a background of any larger size. One side must also match the
        // view to within half a unit, while the other may overhang as far as the proportions
        // require.
        EXPECT_TRUE(std::abs(drawn.x - viewWidth) < 0.5f || std::abs(drawn.y - viewHeight) < 0.5f)
            << "no larger than it needs";
    }
}

} // namespace BoardSceneTests

namespace BoardSceneTests {

TEST_F(BoardSceneFixture, TheScopeHoldsTheScenesTriangleGridSettings) {
    WriteSquarePuzzle(1);
    LoadBoard(ModeSelectorType::Shapes, 0);
    auto* scope = FindObjectOfType<Core::BoardLifetimeScope>(true);
    ASSERT_TRUE(scope->triangleGridSettings);
    // Compares the objects themselves, not their values: the container must hand out the very
    // settings the scene holds, not an equal set of defaults.
    EXPECT_EQ(Resolve<Features::Grid::TriangleGridSettings>(), scope->triangleGridSettings);
    // 112.5 and 99 are both exact as floats, so plain equality is enough.
    EXPECT_EQ(scope->triangleGridSettings->CellDimensions(), (Platform::Engine::Vector2{112.5f, 99}));
}

} // namespace BoardSceneTests
