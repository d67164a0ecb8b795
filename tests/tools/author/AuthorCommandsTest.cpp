// The authoring tool's commands, run in process: what each prints, writes and exits with.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/Code/Domain/Array3D.h"
#include "game/Code/Geometry/Utils/ShapeStringEncoder.h"
#include "platform/Json/Json.h"
#include "tests/support/TempDir.h"
#include "tools/author/AuthorCommands.h"

namespace {

using Marrowfen::Stickwright::Domain::Array3D;
using Marrowfen::Stickwright::Domain::Puzzle;
namespace fs = std::filesystem;

// The two streams stay apart because the tests care which one a message lands on: check reports a
// file's problems on out, while usage errors and records that solve refuses go to err.
struct Run {
    int status = 0;
    std::string out, err;
};

// Calls the tool's entry point directly with string streams in place of the console, so the exit
// status is a plain return value and no process is started.
Run Author(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Run r;
    r.status = Marrowfen::Stickwright::Tools::Author::Run(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// A file that cannot be opened gives an empty string, not an error, so callers have to check the
// content they get.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Trailing newlines are skipped first, then the text after the newline before them is cut out. For
// "a\nbc\n\n" end is 3 and the newline found is at 1, so two characters from index 2 are returned:
// "bc". Text that is empty or all newlines gives an empty string.
std::string LastLine(const std::string& text) {
    const auto end = text.find_last_not_of('\n');
    if (end == std::string::npos)
        return {};
    const auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// The shape strings of a square figure of w x h points: every stick of its unit squares, and the
// extra horizontal sticks given.
std::vector<std::string> SquareGridLines(int w, int h,
                                         std::vector<std::pair<int, int>> extraHorizontals = {}) {
    // The third index is the direction: 0 for the stick from (x, y) to (x + 1, y), 1 for the one
    // to (x, y + 1). The bounds checks leave out sticks that would end past the last point, so 3 x
    // 3 points give 6 + 6 = 12 sticks and 1 x 1 gives none.
    Array3D<bool> a(w, h, 2);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            if (x + 1 < w)
                a.Set(x, y, 0, true);
            if (y + 1 < h)
                a.Set(x, y, 1, true);
        }
    // No check on the far end here: (4, 0) in a grid five points wide is a legal slot, though its
    // stick ends beyond the last column and so belongs to no square.
    for (const auto& [x, y] : extraHorizontals)
        a.Set(x, y, 0, true);
    return Marrowfen::Stickwright::Geometry::ShapeStringEncoder::EncodeShapeStrings(
        a, Puzzle::ShapeModeType::SQUARE);
}

// Each test gets its own fixture object and with it an empty directory, so tests may reuse a
// puzzle name. Within one test, a second Level or Write under the same name replaces the file.
class AuthorTool : public ::testing::Test {
protected:
    // Writes a puzzle record with the given keys over a square REMOVE base; a null value drops a key.
    fs::path Level(const std::string& name, const Platform::Json::Value& keys) {
        // The defaults make a playable level: 12 sticks, take away 2, leave 2 squares. A test then
        // names only the keys it changes, and whatever it reports comes from those.
        Platform::Json::Value record{{"name", name},         {"shapeMode", "SQUARE"},
                                     {"gameMode", "REMOVE"}, {"gameModeValue", 2},
                                     {"gameShapeValue", 2},  {"shapeWidth", 3},
                                     {"shapeHeight", 3},     {"shape", SquareGridLines(3, 3)}};
        for (const auto& [key, value] : keys.items()) {
            if (value.is_null())
                record.erase(key);
            else
                record[key] = value;
        }
        return Write(name + ".json", Platform::Json::Dump(record));
    }
    fs::path Write(const std::string& file, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is in the
        // file before a command opens it.
        const auto path = dir / file;
        std::ofstream(path) << text;
        return path;
    }

    TestSupport::TempDir dir;
};

} // namespace

// A missing command and an unknown one both count as a wrong command line, while asking for help
// is a success.
TEST_F(AuthorTool, TheHelpNamesEveryExitStatus) {
    const auto help = Author({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* line : {"Exit status:", "  0  done", "  1  a file failed",
                             "  2  the command line is wrong", "  3  solve stopped at a limit"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    EXPECT_EQ(Author({}).status, 2);
    EXPECT_EQ(Author({"frobnicate"}).status, 2);
}

// Each bad argument is a usage error with exit status 2, never an abort.
TEST_F(AuthorTool, BadArgumentsExitWithTwo) {
    // The puzzle is a valid level, so a refusal can come from the arguments alone.
    const auto puzzle = Level("puzzle-1", {}).string();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The numbers sit one past a limit or far beyond it: 9223372036854775808 is one more than a
    // signed 64-bit integer holds, 2147483648 one more than an int, and 1025 one more than the
    // thread limit. The slot 3000000000 fits 64 bits but would wrap to -1294967296 in a 32-bit
    // int, so it shows that the range is tested before any narrowing. Messages may be given in
    // part, as they are searched for within err.
    const std::vector<Case> cases{
        {{"solve", puzzle, "--max-states", "9223372036854775808"},
         "--max-states needs a whole number from 0 to 9223372036854775807"},
        {{"solve", puzzle, "--max-states", "-1"}, "--max-states needs a whole number"},
        {{"solve", puzzle, "--max-solutions", "2147483648"},
         "--max-solutions needs a whole number from 0 to 2147483647"},
        {{"solve", puzzle, "--timeout"}, "--timeout needs a whole number"},
        {{"solve", puzzle, "--threads", "1025"}, "--threads needs a whole number from 0 to 1024"},
        {{"solve", puzzle, "--strategy", "fast"}, "--strategy is auto, template or combinatorial"},
        {{"solve", puzzle, "--frobnicate"}, "unknown option --frobnicate"},
        {{"solve"}, "no puzzle file given"},
        {{"check"}, "no puzzle files given"},
        {{"encode", "--grid", "square", "--width", "3", "--height", "3", "99999999999999999999999,0,0"},
         "slot 99999999999999999999999,0,0 lies outside the grid"},
        {{"encode", "--grid", "square", "--width", "3", "--height", "3", "3000000000,0,0"},
         "slot 3000000000,0,0 lies outside the grid"},
        {{"encode", "--grid", "square", "--width", "99999999999", "--height", "3"},
         "--width needs a number from 1 to 64"},
        {{"encode", "--grid", "hex", "--width", "3", "--height", "3"}, "--grid is square or triangle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto r = Author(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

// check accepts only what the game can load and play as a level.
TEST_F(AuthorTool, CheckRefusesRecordsThatAreNotPlayableLevels) {
    struct Case {
        const char* name;
        Platform::Json::Value keys;
        std::vector<const char*> problems; // none: the level is ok
    };
    // The first case changes nothing and proves the base record passes, without which the refusals
    // would mean little. In the last one the template is a single square of 4 sticks: getting
    // there from 12 takes 8 removals and no additions, while the record allows exactly 2.
    const std::vector<Case> cases{
        {"a level", Platform::Json::Value::object(), {}},
        {"no grid", {{"shapeMode", nullptr}}, {"the record names no grid (shapeMode)"}},
        {"no figure", {{"shape", nullptr}}, {"the record has no figure (shape)"}},
        // The reader refuses it first: there is nothing to take away.
        {"an empty figure", {{"shape", SquareGridLines(1, 1)}}, {"asks for more sticks than the figure's 0"}},
        {"no goal",
         {{"gameShapeValue", nullptr}},
         {"the record has no goal (targets, gameShapeValue or solutions)"}},
        {"no moves",
         {{"gameModeValue", 0}},
         {"the move count (gameModeValue) is 0; a level needs at least 1"}},
        {"a template no k removals reach",
         {{"gameShapeValue", nullptr}, {"solutions", {SquareGridLines(2, 2)}}},
         {"template 0: REMOVE mismatch: removeDiff=8, addDiff=0, required=2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case overwrites the same level.json, so each must be checked before the next is
        // written.
        const auto file = Level("level", c.keys);
        const auto r = Author({"check", file.string()});
        // A refused file is status 1, not 2: the command line was right and the file was not.
        EXPECT_EQ(r.status, c.problems.empty() ? 0 : 1) << r.out;
        for (const char* p : c.problems)
            EXPECT_NE(r.out.find(p), std::string::npos) << r.out;
        if (c.problems.empty()) {
            EXPECT_NE(r.out.find(": ok ("), std::string::npos) << r.out;
        }
    }
}

TEST_F(AuthorTool, CheckRefusesASolutionFileGivenAsAPuzzle) {
    const auto puzzle = Level("puzzle-7", {});
    // The solve run is what creates puzzle-7-sln.json, so the test stops here if it fails.
    ASSERT_EQ(Author({"solve", puzzle.string()}).status, 0);
    const auto r = Author({"check", (dir / "puzzle-7-sln.json").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("names no grid"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("has no figure"), std::string::npos) << r.out;
    // The puzzle itself, with the solution file beside it, is fine.
    EXPECT_EQ(Author({"check", puzzle.string()}).status, 0);
}

// A solution file whose move lies far past the board (near the end of the int range) is refused
// by the solution-file reader.
TEST_F(AuthorTool, CheckReportsAMoveOffTheBoard) {
    const auto puzzle = Level("puzzle-8", {});
    // The extremes of int catch a bounds test that adds to a coordinate before comparing, as
    // 2147483647 + 1 overflows. The lowest value is written -2147483647 - 1 because 2147483648
    // itself is no int.
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{2147483647, 0}, {0, 2147483647}, {-2147483647 - 1, 0}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        // Only the puzzle is passed to check below; the solution file is found beside it through
        // its name, so the "-sln" form matters.
        Write("puzzle-8-sln.json", R"({"groups":[{"solutions":[{"moves":[{"x":)" + std::to_string(x) +
                                       R"(,"y":)" + std::to_string(y) + R"(,"z":0,"isRemove":true}]}]}]})");
        const auto r = Author({"check", puzzle.string()});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find("lies outside the largest board"), std::string::npos) << r.out;
    }
}

// solve says on its last line and in the solution file whether it tested every candidate, and
// exits with 3 when a limit cut it short.
TEST_F(AuthorTool, SolveTellsACompleteSearchFromOneCutShort) {
    // The figure has four small squares and the large one around them. Taking two inner sticks
    // that meet at a right angle breaks three small squares and leaves 2 squares with no loose
    // stick; there are four such pairs.
    const auto remove = Level("puzzle-1", {}); // 12 sticks, take 2: 66 subsets, 4 answers
    // 41 sticks, take 4: 101,270 subsets, past the remove search's own cap of 100,000.
    const auto large = Level("puzzle-2", {{"gameModeValue", 4},
                                          {"gameShapeValue", 12},
                                          {"shapeWidth", 5},
                                          {"shapeHeight", 5},
                                          {"shape", SquareGridLines(5, 5, {{4, 0}})}});
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* lastLine;
        bool complete;
        const char* stoppedBy;
    };
    // The 25 comes from the order of the search. With sticks numbered from 0 by x, then y, then z,
    // pairs starting with stick 0 number 11 and those with stick 1 number 10; then come (2,3),
    // (2,4), (2,5) and (2,6), the first answer. A change to that order changes this number, though
    // not the complete counts.
    const std::vector<Case> cases{
        {"complete", {"solve", remove.string()}, 0, "search complete: tested 66 of 66 candidates", true, ""},
        {"state limit",
         {"solve", remove.string(), "--max-states", "10"},
         3,
         "search cut short by the state limit (--max-states): tested 10 of 66 candidates",
         false,
         "max-states"},
        {"solution limit",
         {"solve", remove.string(), "--max-solutions", "1"},
         3,
         "search cut short by the solution limit (--max-solutions): tested 25 of 66 candidates",
         false,
         "max-solutions"},
        {"the remove cap by default",
         {"solve", large.string()},
         3,
         "search cut short by the state limit (--max-states): tested 100000 of 101270 candidates",
         false,
         "max-states"},
        {"the remove cap raised",
         {"solve", large.string(), "--max-states", "200000"},
         0,
         "search complete: tested 101270 of 101270 candidates",
         true,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Author(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(LastLine(r.out), c.lastLine);
        // The second argument must be the puzzle's path, as the solution file's name is made from
        // it: puzzle-1.json gives puzzle-1-sln.json in the same folder. Several cases share a
        // puzzle and overwrite that file, so it is read right after its own run. It is expected
        // after status 3 too.
        const auto file =
            fs::path(c.args[1]).parent_path() / (fs::path(c.args[1]).stem().string() + "-sln.json");
        const auto record = Platform::Json::Parse(ReadFile(file));
        ASSERT_TRUE(record);
        const auto& search = record.Value()["search"];
        EXPECT_EQ(search["complete"], c.complete);
        EXPECT_EQ(search["stoppedBy"], c.stoppedBy);
    }
}

// The search shared out over threads finds and writes what one thread does, also where the
// solution limit cuts it.
TEST_F(AuthorTool, SolveWritesTheSameFileOnAnyNumberOfThreads) {
    // 41 sticks, take 4 to leave 16 squares: 101,270 subsets, many parts. The stick at (4, 0, 0)
    // lies in no square, so each of the 1172 answers takes it away; the first 1000 are kept.
    const auto level = Level("puzzle-3", {{"gameModeValue", 4},
                                          {"gameShapeValue", 16},
                                          {"shapeWidth", 5},
                                          {"shapeHeight", 5},
                                          {"shape", SquareGridLines(5, 5, {{4, 0}})}});
    const auto file = level.parent_path() / "puzzle-3-sln.json";
    std::string one, oneOut;
    // The run on one thread comes first and sets the reference for the others.
    for (const char* threads : {"1", "4", "0"}) {
        SCOPED_TRACE(threads);
        const auto r = Author({"solve", level.string(), "--max-states", "200000", "--threads", threads});
        EXPECT_EQ(r.status, 3) << r.err;
        // An empty reference marks the first pass. Later passes must match it exactly in both the
        // file and the printed text, so neither may contain anything that varies between runs,
        // such as a duration or the thread count.
        if (one.empty()) {
            one = ReadFile(file);
            oneOut = r.out;
            EXPECT_NE(r.out.find("1000 solution(s)"), std::string::npos) << r.out.substr(0, 200);
            EXPECT_EQ(LastLine(r.out), "search cut short by the solution limit (--max-solutions): tested "
                                       "90910 of 101270 candidates");
        } else {
            EXPECT_EQ(ReadFile(file), one);
            EXPECT_EQ(r.out, oneOut);
        }
    }
}

// The record is refused before any search, so the status is 1 and no solution file may be left
// behind.
TEST_F(AuthorTool, SolveRefusesARecordThatIsNotALevel) {
    const auto r = Author({"solve", Level("puzzle-3", {{"gameModeValue", -1}}).string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("'gameModeValue' -1 is not a move count"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "puzzle-3-sln.json"));
}

// A template laid two columns to the right moves one stick past the figure's three columns, as
// the debug board's rewrite of a template at an offset does. solve names the move and goes on.
TEST_F(AuthorTool, SolveReportsAMoveOutsideTheFigureAndGoesOn) {
    // One unit square at the left of the figure: bottom, left, right and top stick.
    Array3D<bool> square(3, 2, 2);
    for (const auto& [x, y, z] : std::vector<std::array<int, 3>>{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 0}})
        square.Set(x, y, z, true);
    const auto lines = Marrowfen::Stickwright::Geometry::ShapeStringEncoder::EncodeShapeStrings(
        square, Puzzle::ShapeModeType::SQUARE);
    // The same square is both figure and template. Shifted by 2 its sticks become (2,0,0),
    // (2,0,1), (3,0,1) and (2,1,0). None of them coincides with an old stick, so all 4 have to
    // move, and (3,0,1) falls outside columns 0 to 2. The goal by square count is dropped, which
    // leaves the template as the only goal.
    const auto file = Level("puzzle-4", {{"gameMode", "MOVE"},
                                         {"gameModeValue", 4},
                                         {"gameShapeValue", nullptr},
                                         {"shapeWidth", 3},
                                         {"shapeHeight", 2},
                                         {"shape", lines},
                                         {"solutions", {lines}},
                                         {"solutionOffsetX", 2}});
    const auto r = Author({"solve", file.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("1 solution(s) in 1 group(s), template search"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("move (3,0,1)+ lies outside the figure's 3 x 2 grid; not drawn"), std::string::npos)
        << r.out;
    EXPECT_EQ(LastLine(r.out), "search complete: tested 1 of 1 templates");
    EXPECT_TRUE(fs::exists(dir / "puzzle-4-sln.json"));
}

// The digits in the name exceed 2147483647. They must not make check fail, since the record itself
// is a valid level.
TEST_F(AuthorTool, ALevelNumberPastTheIntRangeIsNoLevelNumber) {
    const auto r = Author({"check", Level("puzzle-99999999999999", {}).string()});
    EXPECT_EQ(r.status, 0) << r.out;
}
