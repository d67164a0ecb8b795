// The debug board's model: loading and stepping the solution groups, highlighting, the template
// fallback and final figure, level switching, and rewriting the first template into the source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/StickwrightConfig.h"
#include "game/Code/Features/Board/BoardDataModel.h"
#include "game/Code/Features/Board/BoardDebugViewModel.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/Resources.h"
#include "platform/Json/Json.h"
#include "platform/Services/AndroidBridge/DesktopAndroidBridge.h"
#include "tests/game/Code/Features/Grid/BoardFixture.h"
#include "tests/support/TempDir.h"

namespace BoardTest {

using Features::Board::BoardDebugViewModel;
using Move = BoardDebugViewModel::Move;

// Drives a real BoardDebugViewModel against files in a temporary directory. The tests write puzzle
// or solutions JSON, publish a puzzle through the data model, call the debug model and check its
// observable values and the log.
class BoardDebugViewModelTest : public BoardFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because log and model, which later steps and tests use, come
        // from it. The resource root must point at the temporary directory before a puzzle is
        // loaded, so that "puzzles/puzzle-1.json" resolves there.
        BoardFixture::SetUp();
        Platform::Engine::Resources::SetRoot(dir_.Path());
        game = std::make_shared<Core::GameDataModel>(Core::GameDataModel::Environment{
            std::make_shared<Platform::Services::AndroidBridge::DesktopAndroidBridge>(), false});
        data = std::make_shared<Features::Board::BoardDataModel>(game);
        // The panel switched on, as an author runs it.
        Platform::Engine::Application::SetEditor(true);
        config->GameEditorSettings.enableBoardDebug = true;
        vm = std::make_shared<BoardDebugViewModel>(data, model, game, config);
    }
    void TearDown() override {
        // The editor flag is set through a static call and outlives this fixture, so it is
        // switched off here to keep later tests in the same process from starting in editor mode.
        Platform::Engine::Application::SetEditor(false);
        BoardFixture::TearDown();
    }

    // Creates missing parent directories and replaces earlier content. The stream is a temporary,
    // so the file is flushed and closed before the call returns and can be read at once. Binary
    // mode keeps the bytes exactly as given.
    void Write(const std::string& name, const std::string& text) {
        const auto file = dir_.Path() / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Returns the raw bytes, which lets a test compare a file with the text it wrote. A file that
    // cannot be opened gives an empty string, not an error.
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_.Path() / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // A solutions file for level 1 with groups of the given sizes and symmetry types.
    void WriteSolutions(const std::vector<std::pair<int, std::string>>& groups) {
        // solutionsCount stays 0 whatever the groups hold. The stepping test still expects 6
        // loaded solutions, so the model has to count the entries themselves.
        std::string text = R"({"solutionsCount":0,"groups":[)";
        for (std::size_t g = 0; g < groups.size(); ++g) {
            text += g ? "," : "";
            text += R"({"symmetryType":")" + groups[g].second + R"(","solutions":[)";
            // Each solution is one removal at x = s, y = size - s, so y falls as s grows. A group
            // of three gives (0,3), (1,2) and (2,1), which makes every solution distinct and the
            // last one the lowest.
            for (int s = 0; s < groups[g].first; ++s)
                text += std::string(s ? "," : "") + R"({"moves":[{"x":)" + std::to_string(s) + R"(,"y":)" +
                        std::to_string(groups[g].first - s) + R"(,"z":0,"isRemove":true}]})";
            text += "]}";
        }
        Write("puzzles/puzzle-1-sln.json", text + "]}");
    }

    // Shows a puzzle on a square board, as the board screen does (the board first, then the model).
    std::shared_ptr<Features::Grid::SquareGridViewModel> Show(std::shared_ptr<Puzzle> puzzle) {
        auto board = Build<Features::Grid::SquareGridViewModel>(puzzle);
        // The model reads the solutions file while the puzzle is being shown, so a test must call
        // WriteSolutions or Write before Show.
        data->ShapePuzzle.SetValue(puzzle);
        return board;
    }

    TestSupport::TempDir dir_;
    std::shared_ptr<Core::GameDataModel> game;
    // The model and the tests share this one instance, so a test can flip enableBoardDebug here
    // and then build another model that sees the new value.
    std::shared_ptr<Core::StickwrightConfig> config = std::make_shared<Core::StickwrightConfig>();
    std::shared_ptr<Features::Board::BoardDataModel> data;
    std::shared_ptr<BoardDebugViewModel> vm;
};

TEST_F(BoardDebugViewModelTest, IsVisibleOnlyInTheEditorWithBoardDebugEnabled) {
    struct Case {
        bool editor, enabled, visible;
    } cases[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "editor " << c.editor << " enabled " << c.enabled);
        Platform::Engine::Application::SetEditor(c.editor);
        config->GameEditorSettings.enableBoardDebug = c.enabled;
        // A fresh model is built for each combination after both switches are set, so the check
        // does not depend on a running model noticing a change.
        BoardDebugViewModel m(data, model, game, config);
        EXPECT_EQ(m.IsVisible.Value(), c.visible);
    }
}

// A player's board never reads the solution files, however often a level loads.
TEST_F(BoardDebugViewModelTest, ASwitchedOffPanelLoadsNoSolutions) {
    WriteSolutions({{2, "d4"}});
    // The fixture's own vm was built with the panel on. Left alive, it would load the file during
    // Show and write the very log lines this test forbids.
    vm.reset();
    for (const bool editor : {false, true}) {
        SCOPED_TRACE(editor);
        Platform::Engine::Application::SetEditor(editor);
        // Exactly one switch is on in each round: enabled outside the editor, then in the editor
        // but disabled. Either one being off must be enough to stop loading.
        config->GameEditorSettings.enableBoardDebug = !editor;
        BoardDebugViewModel off(data, model, game, config);
        // Cleared after construction, so the check below covers just what showing the puzzle logs
        // in this round.
        log.Clear();
        Show(MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 1, 1, 3, 3, {{0, 0, 0}}));
        EXPECT_EQ(off.SolutionsCount(), 0);
        EXPECT_FALSE(log.ContainsSubstring("[BoardDebugViewModel]"));
    }
}

TEST_F(BoardDebugViewModelTest, StepsThroughGroupsWrappingBothWays) {
    WriteSolutions({{2, "d4"}, {1, "none"}, {3, "d4"}});
    Show(MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 1, 1, 3, 3, {{0, 0, 0}}));
    ASSERT_EQ(vm->SolutionsCount(), 6);
    EXPECT_TRUE(log.Contains("[BoardDebugViewModel] Loaded 6 solutions from puzzles/puzzle-1-sln.json"));
    EXPECT_TRUE(log.Contains("[BoardDebugViewModel] Found 2 symmetric group(s)"));

    // No group is chosen at first, so the first step lands on group 1. The total is the number of
    // groups, 3, not the 6 solutions, and the fourth step wraps from 3/3 back to 1/3.
    const char* expected[] = {"1/3", "2/3", "3/3", "1/3"};
    for (const char* text : expected) {
        vm->NextSolution();
        EXPECT_EQ(vm->SolutionText.Value(), text);
    }
    EXPECT_EQ(vm->SolutionGroupText.Value(), "group_1 symmetryType:d4");
    vm->NextSolution();
    EXPECT_EQ(vm->SolutionGroupText.Value(), "") << "a group of type none shows no group text";

    // The model stands on group 2 here. One step back reaches group 1 and the next wraps to group
    // 3.
    vm->PrevSolution();
    vm->PrevSolution();
    EXPECT_EQ(vm->SolutionText.Value(), "3/3");
    EXPECT_TRUE(vm->ShowPrevButton.Value());
}

TEST_F(BoardDebugViewModelTest, PrevAndNextWithoutSolutionsWarnAndChangeNothing) {
    Show(MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 1, 1, 2, 2, {{0, 0, 0}}));
    EXPECT_TRUE(log.Contains("[BoardDebugViewModel] Solutions file not found: puzzles/puzzle-1-sln.json"));
    vm->NextSolution();
    vm->PrevSolution();
    vm->HighlightCurrentSolution();
    EXPECT_TRUE(log.Contains("No solutions available"));
    EXPECT_TRUE(log.Contains("No solutions available or highlighting not active"));
    EXPECT_TRUE(log.Contains("[BoardDebugViewModel] No solutions available to highlight"));
    // An index of -1 means no group is chosen. Stepping through an empty list must leave it there
    // and not move it to 0.
    EXPECT_EQ(vm->CurrentGroupIndex(), -1);
    EXPECT_FALSE(vm->ShowSolutionText.Value());
}

TEST_F(BoardDebugViewModelTest, AnUnreadableSolutionsFileLeavesEmptyLists) {
    // This is valid JSON, but "solutions" is a string where a list belongs. It therefore exercises
    // a failure in reading the structure, not the syntax, and nothing half-read may remain in the
    // lists.
    Write("puzzles/puzzle-1-sln.json", R"({"groups":[{"solutions":"oops"}]})");
    Show(MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 1, 1, 2, 2, {{0, 0, 0}}));
    EXPECT_FALSE(vm->HasSolutions());
    EXPECT_TRUE(vm->Groups().empty());
    EXPECT_TRUE(log.ContainsSubstring("[BoardDebugViewModel] Failed to parse solutions: "));
}

TEST_F(BoardDebugViewModelTest, HighlightsTheChosenVariantOrTheLowestRepresentativeInBoardSlots) {
    // Group 1 holds three solutions at y 3, 2, 1: the representative is the last (lowest AverageY).
    WriteSolutions({{3, "d4"}});
    auto board =
        Show(MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 1, 1, 3, 3, {{0, 0, 0}}));
    vm->NextSolution();
    vm->HighlightCurrentSolution();
    using Set = BoardDebugViewModel::SlotSet;
    // Moves are stored in puzzle coordinates, while highlights are board slots, so the column and
    // row shifts are added. The representative (2,1) with z 0 becomes a horizontal slot at (2 +
    // ColShift, 1 + RowShift).
    EXPECT_EQ(vm->HighlightedPositions.Value(), (Set{{2 + board->ColShift, 1 + board->RowShift, H}}));
    EXPECT_EQ(vm->IndexInGroup(), -1);

    // The index in the group was -1, meaning the representative is used. The first step picks
    // variant 0, the solution at (0,3), and from then on highlighting follows the chosen variant.
    vm->NextSymmetricVariant();
    EXPECT_EQ(vm->IndexInGroupText.Value(), "var: 1/3");
    vm->HighlightCurrentSolution();
    EXPECT_EQ(vm->HighlightedPositions.Value(), (Set{{0 + board->ColShift, 3 + board->RowShift, H}}));
    // From variant 0, three more steps go to 1, then 2, then back to 0, which is shown as 1/3.
    vm->NextSymmetricVariant();
    vm->NextSymmetricVariant();
    vm->NextSymmetricVariant();
    EXPECT_EQ(vm->IndexInGroupText.Value(), "var: 1/3") << "the variant wraps inside the group";
}

TEST_F(BoardDebugViewModelTest, ShapeBoundsToggleCoversTheFigureAreaOnEveryPosition) {
    auto board =
        Show(MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 1, 1, 3, 2, {{0, 0, 0}}));
    vm->ToggleShapeBoundsHighlight();
    const auto& set = vm->HighlightedPositions.Value();
    // The area is 3 columns by 2 rows by 2 stick positions, 12 slots in all, although the figure
    // has just one stick. The next check takes the far corner, (2,1) vertical, to show that the
    // shifts are applied.
    EXPECT_EQ(set.size(), 12u);
    EXPECT_TRUE(set.count({2 + board->ColShift, 1 + board->RowShift, V}));
    EXPECT_TRUE(log.Contains("[BoardDebugViewModel] Highlighted shape bounds positions: 12 (3x2x2)"));
    vm->ToggleShapeBoundsHighlight();
    EXPECT_TRUE(vm->HighlightedPositions.Value().empty());
}

TEST_F(BoardDebugViewModelTest, LevelSwitchingWrapsAroundTheMode) {
    struct Case {
        int from;
        bool next;
        int to;
    } cases[] = {{159, true, 0}, {0, false, 159}, {4, true, 5}, {4, false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << (c.next ? " next" : " prev"));
        game->CurrentLevel = c.from;
        c.next ? vm->GoToNextLevel() : vm->GoToPrevLevel();
        EXPECT_EQ(game->CurrentLevel, c.to);
    }
}

TEST_F(BoardDebugViewModelTest, TemplateFallbackDiffsTheFigureAgainstTheFirstTemplate) {
    // Figure: (0,0) horizontal and vertical. Template: (1,0) horizontal and (2,0) vertical, stored
    // with and without an offset.
    struct Case {
        Puzzle::GameMode mode;
        int offsetX;
        std::vector<Move> moves;
    } cases[] = {
        {Puzzle::GameMode::MOVE, 0, {{0, 0, 0, true}, {0, 0, 1, true}, {1, 0, 0, false}, {2, 0, 1, false}}},
        {Puzzle::GameMode::MOVE, 1, {{0, 0, 0, true}, {0, 0, 1, true}, {1, 0, 0, false}, {2, 0, 1, false}}},
        {Puzzle::GameMode::REMOVE, 0, {{0, 0, 0, true}, {0, 0, 1, true}}},
        {Puzzle::GameMode::ADD, 0, {{1, 0, 0, false}, {2, 0, 1, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " offset " << c.offsetX);
        auto puzzle = MakePuzzle(Puzzle::ShapeModeType::SQUARE, c.mode, 2, 1, 3, 1, {{0, 0, 0}, {0, 0, 1}});
        Domain::Array3D<bool> t(3, 1, 2);
        // The stored column is the wanted column minus the offset, so the model must add the
        // offset back. With offset 1 the sticks sit at 0 and 1 but still mean 1 and 2, and both
        // MOVE cases expect the same moves.
        t.Set(1 - c.offsetX, 0, 0, true);
        t.Set(2 - c.offsetX, 0, 1, true);
        puzzle->Solutions = std::vector{t};
        puzzle->SolutionOffsetX = c.offsetX;
        data->ShapePuzzle.SetValue(puzzle);
        std::optional<BoardDebugViewModel::GridState> solution;
        bool fallback = false;
        ASSERT_TRUE(vm->TryGetSolutionForPlayback(solution, fallback));
        // No solutions file is written in this test, so the playback solution can come just from
        // the template, and the flag has to say so.
        EXPECT_TRUE(fallback);
        EXPECT_EQ(solution->Moves, c.moves);
    }
}

TEST_F(BoardDebugViewModelTest, TemplateFallbackRefusesAMismatchedOrIdenticalTemplate) {
    auto puzzle = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 1, 1, 3, 1, {{0, 0, 0}});
    // The template is 2 columns wide and the puzzle 3, so the two cannot be compared stick by
    // stick and the fallback refuses before building moves.
    puzzle->Solutions = std::vector{Domain::Array3D<bool>(2, 1, 2)};
    data->ShapePuzzle.SetValue(puzzle);
    EXPECT_FALSE(vm->BuildTemplateFallbackSolution());
    EXPECT_TRUE(log.Contains(
        "[BoardDebugViewModel] Template fallback rejected: template size mismatch with puzzle shape"));

    puzzle = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 1, 1, 3, 1, {{0, 0, 0}});
    // The template is a copy of the figure, so the sizes agree but the difference is empty. Zero
    // moves counts as a failure too, and the log tells the two reasons apart.
    puzzle->Solutions = std::vector{puzzle->Shape};
    data->ShapePuzzle.SetValue(puzzle);
    EXPECT_FALSE(vm->BuildTemplateFallbackSolution());
    EXPECT_TRUE(log.Contains("[BoardDebugViewModel] Template fallback produced 0 moves"));
}

TEST_F(BoardDebugViewModelTest, FinalTemplateReplacesTheBoardAndResetsTheCounters) {
    auto puzzle =
        MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 1, 1, 3, 2, {{0, 0, 0}, {0, 0, 1}});
    Domain::Array3D<bool> t(3, 2, 2);
    t.Set(0, 1, 0, true);
    t.Set(1, 0, 1, true);
    puzzle->Solutions = std::vector{t};
    // With this offset the template sticks at (0,1) horizontal and (1,0) vertical land at (1,1)
    // and (2,0) on the figure, before the board shifts are added.
    puzzle->SolutionOffsetX = 1;
    auto board = Show(puzzle);
    // A non-zero count is planted so that the reset to 0 can be seen.
    board->moves = 3;
    int updates = 0;
    auto sub = model->OnBoardUpdated.Subscribe([&] { ++updates; });

    ASSERT_TRUE(vm->TryApplyTemplate1AsFinalShape());
    EXPECT_FALSE(Has(*board, board->ColShift, board->RowShift, H));
    EXPECT_TRUE(Has(*board, 1 + board->ColShift, 1 + board->RowShift, H));
    EXPECT_TRUE(Has(*board, 2 + board->ColShift, board->RowShift, V));
    EXPECT_EQ(board->Matches.Count(), 2u);
    EXPECT_EQ(board->moves, 0);
    EXPECT_EQ(model->MovesCount.Value(), 0);
    EXPECT_GE(updates, 1);

    // The board and the data model hold this same puzzle object, so dropping its templates here is
    // enough to reach the refusal.
    puzzle->Solutions.reset();
    EXPECT_FALSE(vm->TryApplyTemplate1AsFinalShape());
    EXPECT_TRUE(log.Contains("[BoardDebugViewModel] Cannot apply final template: puzzle has no template[0]"));
}

// --- the shape strings and the rewrite -------------------------------------------------------

TEST(BoardDebugViewModelEncodeTest, EncodesSquareAndTriangleTemplates) {
    Domain::Array3D<bool> square(3, 2, 2);
    square.Set(0, 0, 0, true);
    Domain::Array3D<bool> triangle(2, 1, 3);
    triangle.Set(1, 0, 0, true);
    triangle.Set(0, 0, 2, true);
    struct Case {
        const Domain::Array3D<bool>* shape;
        Puzzle::ShapeModeType mode;
        std::vector<std::string> lines;
    } cases[] = {
        {&square, Puzzle::ShapeModeType::SQUARE, {"-  ", "   ", "   ", "   "}},
        {&triangle, Puzzle::ShapeModeType::TRIANGLE, {"--..", "../."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(BoardDebugViewModel::EncodeShapeStrings(*c.shape, c.mode), c.lines);
    }
}

class TemplateRewriteTest : public BoardDebugViewModelTest {
protected:
    // A complete puzzle file with two templates and a key the game has no use for here, so a
    // rewrite can be checked for what it leaves alone as well as for what it changes.
    static constexpr const char* Source =
        R"({"name":"Two","gameMode":"MOVE","gameModeValue":1,"gameShapeValue":1,"shapeMode":"SQUARE",)"
        R"("shapeWidth":3,"shapeHeight":2,"shape":["- ","  "],"solutions":[["  ","  "],["- ","  "]],)"
        R"("authorNote":"keep me"})";

    void SetUp() override {
        BoardDebugViewModelTest::SetUp();
        // The file must exist before InitPuzzle reads it, and the board is then built from the
        // loaded puzzle, so the loader and the board start on the same object.
        Write("puzzles/puzzle-1.json", Source);
        data->InitPuzzle();
        board = Build<Features::Grid::SquareGridViewModel>(data->ShapePuzzle.Value());
    }
    void Clear() {
        // Iterates over a copy, because removeFromGrid changes board->Matches and would disturb a
        // loop running over the container itself.
        for (const auto& [slot, match] : std::map(board->Matches.begin(), board->Matches.end()))
            board->removeFromGrid(match);
    }

    std::shared_ptr<Features::Grid::SquareGridViewModel> board;
};

TEST_F(TemplateRewriteTest, SticksOutsideTheFigureAreShiftedInAndTheFileKeepsItsOtherKeys) {
    // The first case needs a free board column to the left of the figure: local column -1 becomes
    // board column 0 only while the shift is 1.
    ASSERT_EQ(board->ColShift, 1);
    struct Case {
        int localColumn;
        GridPosition position;
        std::vector<std::string> lines;
        const char* details;
        // The offset is the save shift with its sign reversed, so stored column plus offset gives
        // the real place. A stick at -1 is stored at 0 with offset -1. A stick at 3 is past the
        // last column, 2, so it is stored at 2 with offset 1.
        int offsetX;
    } cases[] = {
        {-1,
         H,
         {"-  ", "   ", "   ", "   "},
         "level=1, matches=1, rows=4, saveShift(dx=1,dy=0), solutionOffset(dx=-1,dy=0), skippedOutOfBounds=0",
         -1},
        {3,
         V,
         {"   ", "  |", "   ", "   "},
         "level=1, matches=1, rows=4, saveShift(dx=-1,dy=0), solutionOffset(dx=1,dy=0), skippedOutOfBounds=0",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.localColumn);
        // The previous round saved its result into this file and left its stick on the board. Both
        // are reset so that each case starts from the same source and ends with exactly one match.
        Write("puzzles/puzzle-1.json", Source);
        Clear();
        // The puzzle is fetched from the board again each round, since a successful rewrite
        // replaces the object.
        board->CreateMatch(board->ColShift + c.localColumn, board->RowShift, c.position, board->puzzle());
        std::string details;
        ASSERT_TRUE(vm->TryRewriteTemplateSolutionFromCurrentBoard(details)) << details;
        EXPECT_EQ(details, c.details);

        auto written = Platform::Json::Parse(Read("puzzles/puzzle-1.json"));
        ASSERT_TRUE(written);
        const auto& json = written.Value();
        EXPECT_EQ(json["solutions"][0], Platform::Json::Value(c.lines));
        // Just the first template is rewritten. The second keeps its original text, including its
        // shorter lines.
        EXPECT_EQ(json["solutions"][1], Platform::Json::Value({"- ", "  "}));
        EXPECT_EQ(json["solutionOffsetX"], c.offsetX);
        EXPECT_EQ(json["solutionOffsetY"], 0);
        EXPECT_EQ(json["authorNote"], "keep me");
        EXPECT_EQ(json.begin().key(), "name") << "keys keep the file's order";

        // The new puzzle must reach both holders. Comparing addresses shows that they share one
        // object, not two equal ones, and the checks after it show that memory agrees with the
        // file.
        const auto* loaded = board->puzzle();
        EXPECT_EQ(loaded, data->ShapePuzzle.Value().get()) << "the board and the loader share the new puzzle";
        EXPECT_EQ(loaded->SolutionOffsetX, c.offsetX);
        EXPECT_EQ(BoardDebugViewModel::EncodeShapeStrings(loaded->Solutions->front(), loaded->ShapeMode),
                  c.lines);
    }
}

TEST_F(TemplateRewriteTest, FailuresReportTheirReasonAndLeaveFileAndPuzzleAlone) {
    const auto* before = board->puzzle();
    std::string details;

    Clear();
    EXPECT_FALSE(vm->TryRewriteTemplateSolutionFromCurrentBoard(details));
    EXPECT_EQ(details, "board has no matches to save");

    // One stick is placed so that the later cases get past the empty-board refusal and reach the
    // file checks.
    board->CreateMatch(board->ColShift, board->RowShift, H, board->puzzle());
    Write("puzzles/puzzle-1.json", R"({"shapeMode":"HEXAGONAL"})");
    EXPECT_FALSE(vm->TryRewriteTemplateSolutionFromCurrentBoard(details));
    // Just the start of the message is compared, because the rest is the parser's own wording.
    EXPECT_EQ(details.rfind("failed to read/parse puzzle json: ", 0), 0u) << details;
    EXPECT_EQ(Read("puzzles/puzzle-1.json"), R"({"shapeMode":"HEXAGONAL"})");

    // The text null parses without error but holds no object to edit, so it has a reason of its
    // own.
    Write("puzzles/puzzle-1.json", "null");
    EXPECT_FALSE(vm->TryRewriteTemplateSolutionFromCurrentBoard(details));
    EXPECT_EQ(details, "puzzle json is null");

    std::filesystem::remove(dir_.Path() / "puzzles/puzzle-1.json");
    EXPECT_FALSE(vm->TryRewriteTemplateSolutionFromCurrentBoard(details));
    EXPECT_EQ(details, "file not found: " + (dir_.Path() / "puzzles/puzzle-1.json").string());

    // The same address as at the start shows that no failed attempt swapped in another puzzle.
    EXPECT_EQ(board->puzzle(), before);
}

} // namespace BoardTest
