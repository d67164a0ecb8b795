/*
 * Follows a puzzle from the text of its file to the record the game plays. Parsing comes first and
 * refuses unusable files with a reason; reading then builds the figure, the targets, the settings
 * and the task text. The text is composed during that reading step, so tests of it install a term
 * table beforehand. Number puzzles go through the same two steps with a record of their own, and
 * their board is a fixed template figure.
 */
#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Domain/NumberPuzzle.h"
#include "platform/Core/Log.h"
#include "tests/game/Code/Domain/LocalizationFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace Marrowfen::Stickwright::Domain;
using Slot = std::tuple<int, int, int>;

namespace {

// Reduces a grid to its occupied positions as (x, y, slot). Two figures can then be compared
// whatever their grid sizes, and a mismatch shows as a list of positions.
std::set<Slot> Sticks(const Array3D<bool>& grid) {
    std::set<Slot> out;
    for (int z = 0; z < grid.Depth(); ++z)
        for (int y = 0; y < grid.Height(); ++y)
            for (int x = 0; x < grid.Width(); ++x)
                if (grid.Get(x, y, z))
                    out.insert({x, y, z});
    return out;
}

// For text that should parse. If it does not, the reason is recorded as a failure and an empty
// record is returned, so the caller never dereferences a missing one.
PuzzleJSON File(const std::string& text) {
    std::string error;
    auto file = PuzzleJSON::Parse(text, &error);
    EXPECT_TRUE(file) << error;
    return file.value_or(PuzzleJSON{});
}

} // namespace

TEST(PuzzleFile, ShapeStringsDecodeOnBothGrids) {
    struct Case {
        const char* name;
        const char* json;
        std::set<Slot> sticks;
    };
    const Case cases[] = {
        {"square",
         R"({"shapeMode":"SQUARE","shapeWidth":3,"shapeHeight":2,"shape":["--","|.|","--"]})",
         {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {2, 0, 1}, {0, 1, 0}, {1, 1, 0}}},
        {"triangle rows",
         R"({"shapeMode":1,"shapeWidth":2,"shapeHeight":1,"shape":["-.-","/\\"]})",
         {{0, 0, 2}, {1, 0, 2}, {0, 0, 0}, {0, 0, 1}}},
        {"triangle blank at even index marks a stick",
         R"({"shapeMode":"TRIANGLE","shapeWidth":2,"shapeHeight":1,"shape":[" x*"]})",
         {{0, 0, 2}}},
        {"square blank is no stick",
         R"({"shapeMode":"SQUARE","shapeWidth":2,"shapeHeight":1,"shape":[" *"]})",
         {}},
        {"triangle odd line: star is none, other marks are backslashes",
         R"({"shapeMode":"TRIANGLE","shapeWidth":2,"shapeHeight":1,"shape":["..","*/x"]})",
         {{0, 0, 0}, {1, 0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Puzzle::readFromJSON(File(c.json), 0);
        EXPECT_EQ(Sticks(p.Shape), c.sticks);
    }
}

TEST(PuzzleFile, ZeroSizesAreEstimatedFromTheLines) {
    struct Case {
        const char* json;
        int width, height;
    };
    // One missing size is enough for both to be estimated. The last case states a height of 7 but
    // no width, and still ends up 5 x 4.
    const Case cases[] = {
        {R"({"shapeMode":"SQUARE","screenSize":"BIG6","shape":["-----","||||||"]})", 8, 4},
        {R"({"shapeMode":"TRIANGLE","shapeWidth":5,"shape":["-.-.-","/\\/\\","-.-"]})", 5, 4},
        {R"({"shapeMode":"TRIANGLE","shapeHeight":7,"shape":["-.-.-","/\\/\\"]})", 5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto p = Puzzle::readFromJSON(File(c.json), 0);
        EXPECT_EQ(p.shapeWidth, c.width);
        EXPECT_EQ(p.shapeHeight, c.height);
        // The grid has to be made with the estimated sizes too, not with those in the file.
        EXPECT_EQ(p.Shape.Width(), c.width);
        EXPECT_EQ(p.Shape.Height(), c.height);
    }
}

TEST(PuzzleFile, TargetsKeepOnlyNonZeroCountsInFixedOrder) {
    // TRIANGLE has a count of 0 and drops out. QUADRANGLE comes first although the file names it
    // last.
    auto p = Puzzle::readFromJSON(File(R"({"targets":{"SQUARE":2,"TRIANGLE":0,"QUADRANGLE":1}})"), 0);
    const Puzzle::TargetList expected{{Puzzle::ShapeType::QUADRANGLE, 1}, {Puzzle::ShapeType::SQUARE, 2}};
    EXPECT_EQ(p.Targets, expected);
    // The file lists the shapes in exactly the reverse of the fixed order. Task texts name their
    // targets in this fixed order.
    auto all =
        Puzzle::readFromJSON(File(R"({"targets":{"HEXAGON":4,"SQUARE":3,"TRIANGLE":2,"QUADRANGLE":1}})"), 0);
    const Puzzle::TargetList order{{Puzzle::ShapeType::QUADRANGLE, 1},
                                   {Puzzle::ShapeType::TRIANGLE, 2},
                                   {Puzzle::ShapeType::SQUARE, 3},
                                   {Puzzle::ShapeType::HEXAGON, 4}};
    EXPECT_EQ(all.Targets, order);
}

TEST(PuzzleFile, VersionTwoTakesTheTriplesAndIgnoresShapeStrings) {
    auto p =
        Puzzle::readFromJSON(File(R"({"formatVersion":2,"shapeMode":"SQUARE","shapeWidth":3,"shapeHeight":3,
                 "shape":["---","|||"],"shapeV2":[{"x":1,"y":2,"position":1},{"x":3,"y":0,"position":0}],
                 "solutions":[["-"]]})"),
                             0);
    // With width 3 the columns run from 0 to 2, so the triple with x 3 is skipped. The shape
    // strings would have filled row 0, and nothing of them appears.
    EXPECT_EQ(Sticks(p.Shape), (std::set<Slot>{{1, 2, 1}}));
    // Stored solutions of such files decode by the same rule, so they repeat the figure.
    ASSERT_TRUE(p.Solutions);
    ASSERT_EQ(p.Solutions->size(), 1u);
    EXPECT_EQ((*p.Solutions)[0], p.Shape);
}

TEST(PuzzleFile, SettingsDefaultsAndEnumerationForms) {
    // An empty object is a usable file. Values that are left out read as -1 here, and the
    // solutions stay absent instead of becoming an empty list.
    auto defaults = Puzzle::readFromJSON(File("{}"), 0);
    EXPECT_EQ(defaults.GameShapeValue, -1);
    EXPECT_EQ(defaults.Hexagon, -1);
    EXPECT_EQ(defaults.ShapeMode, Puzzle::ShapeModeType::SQUARE);
    EXPECT_EQ(defaults.screenSize, Puzzle::ScreenSize::NORMAL);
    EXPECT_FALSE(defaults.Solutions);
    EXPECT_EQ(defaults.Shape.Size(), std::make_tuple(3, 3, 3)); // no shape: the empty 3 x 3 x 3 grid

    // Enumerations can be given by name or by number: gameMode is a name, and screenSize 3 means
    // BIG7. The case of a name does not matter, as high_2 is read as HIGH_2.
    auto p = Puzzle::readFromJSON(
        File(R"({"name":"M_7","gameMode":"MOVE","screenSize":3,"difficulty":"high_2","gameModeValue":2,
                 "gameShapeValue":4,"hexagon":1,"isEqualShapes":true,"parts":3,"solutionOffsetX":1,"solutionOffsetY":2})"),
        0);
    EXPECT_EQ(p.Name, "M_7");
    EXPECT_EQ(p.gameMode, Puzzle::GameMode::MOVE);
    EXPECT_EQ(p.screenSize, Puzzle::ScreenSize::BIG7);
    EXPECT_EQ(p.Difficulty, Puzzle::DifficultyType::HIGH_2);
    EXPECT_EQ(std::make_tuple(p.GameModeValue, p.GameShapeValue, p.Hexagon, p.Parts, p.SolutionOffsetX,
                              p.SolutionOffsetY),
              std::make_tuple(2, 4, 1, 3, 1, 2));
    EXPECT_TRUE(p.IsEqualShapes);
}

TEST(PuzzleFile, UnreadableRecordsGiveNoRecordWithAReason) {
    // The faults range from text that is no JSON, or no object, to fields of the wrong type,
    // unknown names, an unknown mode number and a fraction. In the last one a single bad entry
    // deep in the solutions is enough to refuse the whole record.
    for (const char* text :
         {"not json", "[1,2]", R"({"shapeWidth":"three"})", R"({"gameMode":"JUMP"})", R"({"shape":"---"})",
          R"({"shapeMode":2})", R"({"shapeWidth":1.5})", R"({"solutions":[["-"],[3]]})"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(PuzzleJSON::Parse(text, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(PuzzleFile, RefusesWhatNoBoardCanShowWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // A line of 40 marks, more than the widest board can take.
    const std::string wideLine = "\"" + std::string(40, '-') + "\"";
    // How many sticks a task may ask for depends on its mode. Removing is limited by the sticks in
    // the figure, so 2 is too many for 1. Adding is limited by the free slots, 5 * 6 * 2 - 1 = 59,
    // so 60 is one too many. Huge sizes are refused while parsing, before any grid is built from
    // them.
    const Case cases[] = {
        {R"({"shapeWidth":2,"shapeHeight":1,"shape":["---"]})", "outside the size 2 x 1"},
        {R"({"shapeWidth":10000,"shapeHeight":10000})", "larger than the largest board"},
        {R"({"shapeWidth":2147483647,"shapeHeight":1})", "larger than the largest board"},
        {R"({"shapeWidth":-1})", "larger than the largest board"},
        {R"({"gameMode":"ADD","gameModeValue":2000000000})", "'gameModeValue'"},
        {R"({"gameModeValue":-1})", "'gameModeValue'"},
        {R"({"shapeWidth":2,"shapeHeight":2,"shape":["-"],"gameModeValue":2})",
         "more sticks than the figure's 1"},
        // The NORMAL square board has 5 x 6 points of two slots each; one holds the stick.
        {R"({"gameMode":"ADD","shapeWidth":1,"shapeHeight":1,"shape":["-"],"gameModeValue":60})",
         "more free slots than the 59 of the board"},
        {R"({"solutionOffsetX":2147483000})", "solution offset"},
        {R"({"screenSize":99})", "'screenSize' 99"},
        {R"({"gameMode":7})", "'gameMode' 7"},
        {R"({"formatVersion":2,"shapeWidth":3,"shapeHeight":3,"shapeV2":[{"x":2147483647,"y":0,"position":0}]})",
         "outside the largest board"},
        {R"({"solutions":[["-"]],"shapeWidth":1,"shapeHeight":1,"shape":[" ","|||"]})", "outside the size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(PuzzleJSON::Parse(c.json, &error));
        // Looks for a part of the message, so the wording around it can change without breaking
        // the test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(PuzzleJSON::Parse(R"({"shape":[)" + wideLine + "]}", &error));
    EXPECT_NE(error.find("longer than"), std::string::npos) << error;
    // Builds 60 lines with one blank each. A blank is no stick on a square grid, so the number of
    // lines is the one thing wrong with this file.
    std::string lines = R"({"shape":[)";
    for (int i = 0; i < 60; ++i)
        lines += std::string(i ? "," : "") + "\" \"";
    EXPECT_FALSE(PuzzleJSON::Parse(lines + "]}", &error));
    EXPECT_NE(error.find("lines"), std::string::npos) << error;
}

TEST(PuzzleFile, MissingShapeLogsEmptyPuzzle) {
    Platform::Log::Capture log;
    auto p = Puzzle::readFromJSON(File(R"({"shapeWidth":4,"shapeHeight":4})"), 0);
    EXPECT_TRUE(log.Contains("empty puzzle"));
    EXPECT_TRUE(Sticks(p.Shape).empty());
    // Neither a place inside the stated size nor a negative one gives a stick, and neither raises
    // an error, so callers can ask about neighbours without checking the bounds first.
    EXPECT_FALSE(p.getSafeMatch(3, 3, 1));
    EXPECT_FALSE(p.getSafeMatch(-1, 0, 0));
}

TEST(PuzzleText, PluralIndex) {
    struct Case {
        int n, index;
    };
    // Exactly 1 has a form of its own, index 3. Otherwise the last digit decides, 1 giving index 0
    // and 2 to 4 giving index 1, except that 11, 13 and 112 count as many. So 21 and 101 give 0,
    // 104 gives 1, and 0, 25 and -1 give 2.
    for (const Case& c : {Case{1, 3}, Case{21, 0}, Case{11, 2}, Case{3, 1}, Case{13, 2}, Case{25, 2},
                          Case{104, 1}, Case{0, 2}, Case{-1, 2}, Case{112, 2}, Case{101, 0}}) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Puzzle::getPluralForm(c.n), c.index);
    }
}

TEST(PuzzleText, ComposedTaskTexts) {
    struct Case {
        const char* name;
        std::string language;
        std::map<std::string, std::string> terms;
        const char* json;
        std::string expected;
    };
    // English and Russian texts are built from words and plural forms, other languages from whole
    // phrases joined by spaces and commas. In the Russian case with two targets, 1 picks form 3,
    // 22 picks form 1 and 5 picks form 2. Where gameMode is left out, the text is that for
    // removing. What gameShapeValue counts follows shapeMode: squares or triangles.
    const Case cases[] = {
        {"english shape count", "English", TestTerms::English(),
         R"({"gameMode":"REMOVE","gameModeValue":2,"gameShapeValue":3})",
         "Remove 2 matchsticks to get 3 squares."},
        {"english one stick, equal triangles", "English", TestTerms::English(),
         R"({"shapeMode":"TRIANGLE","gameMode":"MOVE","gameModeValue":1,"gameShapeValue":1,"isEqualShapes":true})",
         "Move 1 matchstick to get 1 equal triangle."},
        {"english three targets", "English", TestTerms::English(),
         R"({"gameMode":"ADD","gameModeValue":3,"targets":{"SQUARE":2,"TRIANGLE":1,"QUADRANGLE":1}})",
         "Add 3 matchsticks to get 1 rhombus, 1 triangle and 2 squares."},
        {"english parts", "English", TestTerms::English(), R"({"gameModeValue":2,"parts":3})",
         "Remove 2 matchsticks to get a figure divided into 3 equal parts."},
        {"russian two targets", "Russian", TestTerms::Russian(),
         R"({"gameMode":"MOVE","gameModeValue":1,"targets":{"SQUARE":5,"TRIANGLE":22}})",
         "Переложите 1 спичку чтобы получить 22 треугольника и 5 квадратов."},
        {"russian equal squares", "Russian", TestTerms::Russian(),
         R"({"gameMode":"REMOVE","gameModeValue":21,"gameShapeValue":2,"isEqualShapes":true})",
         "Уберите 21 спичку чтобы получить 2 равных квадрата."},
        {"other language two targets", "German", TestTerms::German(),
         R"({"gameModeValue":2,"targets":{"SQUARE":2,"QUADRANGLE":1}})",
         "Entferne 2 Hölzer 1 Rauten, 2 Quadrate."},
        {"other language three targets", "German", TestTerms::German(),
         R"({"gameMode":"MOVE","gameModeValue":4,"targets":{"SQUARE":2,"HEXAGON":1,"TRIANGLE":3}})",
         "Lege 4 Hölzer um 3 Dreiecke, 2 Quadrate, 1 Sechsecke."},
        {"other language equal shapes", "German", TestTerms::German(),
         R"({"shapeMode":"TRIANGLE","gameMode":"ADD","gameModeValue":1,"gameShapeValue":6,"isEqualShapes":true})",
         "Füge 1 Hölzer hinzu 6 Dreiecke gleich."},
        {"other language parts", "German", TestTerms::German(), R"({"gameModeValue":2,"parts":4})",
         "Entferne 2 Hölzer 4 gleiche Teile."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be in place before the read, which is when the description is composed.
        TestTerms::Scope terms(c.language, c.terms);
        // The tables hold no array of descriptions, so level 5 gets a composed text.
        EXPECT_EQ(Puzzle::readFromJSON(File(c.json), 5).Description, c.expected);
    }
}

TEST(PuzzleText, HandWrittenTextWinsForLevelsItCovers) {
    auto terms = TestTerms::English();
    TestTerms::AddArray(terms, "descriptions", {"Make a house.", "Make a fish."});
    TestTerms::Scope scope("English", terms);
    const auto file = File(R"({"gameModeValue":2,"gameShapeValue":3})");
    // Levels count from 0, so level 1 takes the second text. Level 2 is past the end of the two
    // entries and gets a composed one.
    EXPECT_EQ(Puzzle::readFromJSON(file, 1).Description, "Make a fish.");
    EXPECT_EQ(Puzzle::readFromJSON(file, 2).Description, "Remove 2 matchsticks to get 3 squares.");
}

TEST(PuzzleText, UnknownGameMode) {
    PuzzleJSON file;
    // Parsing refuses this number, so the record is filled by hand to reach the composing step
    // with it.
    file.gameMode = static_cast<Puzzle::GameMode>(7);
    file.gameModeValue = 1;
    file.gameShapeValue = 1;
    {
        // The inner block ends this scope before the German one begins. If it ended later, it
        // would remove the German table.
        TestTerms::Scope terms("English", TestTerms::English());
        // An unknown mode has no verb here, so the text starts with the space that would follow
        // it.
        EXPECT_EQ(Puzzle::readFromJSON(file, 0).Description, " 1 matchstick to get 1 square.");
    }
    TestTerms::Scope terms("German", TestTerms::German());
    try {
        // The phrase languages have no phrase to choose for such a mode and raise an error, unlike
        // English above.
        Puzzle::readFromJSON(file, 0);
        FAIL() << "no error";
    } catch (const Platform::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.Parameter(), "mode");
    }
}

TEST(NumberPuzzleRecord, ReadsTheFileAndTheTypeTerms) {
    struct Case {
        const char* json;
        std::string puzzle;
        NumberPuzzleType type;
        int moves;
        const char* term;
        const char* text;
    };
    // The type can be a name or a number counted from 0, so 1 means MOVE2; left out, it is MOVE1.
    // Text after the equation is kept as part of the puzzle.
    const Case cases[] = {
        {R"({"puzzle":"3+4=9","solution":"5+4=9","type":"MOVE1"})", "3+4=9", NumberPuzzleType::MOVE1, 1,
         "move1Match", "MOVE1"},
        {R"({"puzzle":"8-2=1","type":1})", "8-2=1", NumberPuzzleType::MOVE2, 2, "move2Match", "MOVE2"},
        {R"({"puzzle":"1+1=2 and more"})", "1+1=2 and more", NumberPuzzleType::MOVE1, 1, "move1Match",
         "MOVE1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto file = NumberPuzzleJSON::Parse(c.json);
        ASSERT_TRUE(file);
        auto p = NumberPuzzle::readFromJSON(*file);
        EXPECT_EQ(p.getPuzzle(), c.puzzle);
        EXPECT_EQ(p.getType(), c.type);
        EXPECT_EQ(NumberPuzzleTypeMoves(p.getType()), c.moves);
        EXPECT_EQ(NumberPuzzleTypeLocalizationId(p.getType()), c.term);
        EXPECT_EQ(p.getText(), c.text);
    }
    // A value outside the enumeration gives 0 moves and no term, without raising an error.
    EXPECT_EQ(NumberPuzzleTypeMoves(static_cast<NumberPuzzleType>(5)), 0);
    EXPECT_FALSE(NumberPuzzleTypeLocalizationId(static_cast<NumberPuzzleType>(5)));
    EXPECT_FALSE(NumberPuzzleJSON::Parse(R"({"type":"MOVE3"})"));
    EXPECT_FALSE(NumberPuzzleJSON::Parse(R"({"puzzle":5})"));
}

TEST(NumberPuzzleRecord, RefusesWhatTheBoardCannotLayOut) {
    // An equation needs at least five characters, as in 1+1=2; 1+1= has four.
    const char* refused[] = {
        R"({})",                          // no equation
        R"({"puzzle":"1+1="})",           // too short
        R"({"puzzle":"x+1=2"})",          // not a digit where the board reads one
        R"({"puzzle":"1+1=2","type":7})", // no such number of moves
        R"({"puzzle":"1+1=2","type":-2147483648})",
    };
    for (const char* json : refused) {
        SCOPED_TRACE(json);
        std::string error;
        EXPECT_FALSE(NumberPuzzleJSON::Parse(json, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(NumberPuzzleRecord, TemplateFigureIsThreeEightsAtColumnsZeroThreeSix) {
    const Puzzle t = NumberPuzzle::getSquareGridPuzzle();
    EXPECT_EQ(t.screenSize, Puzzle::ScreenSize::BIG7);
    EXPECT_EQ(t.gameMode, Puzzle::GameMode::MOVE);
    EXPECT_EQ(t.GameModeValue, 1);
    EXPECT_EQ(std::make_tuple(t.shapeWidth, t.shapeHeight), std::make_tuple(11, 12));
    std::set<Slot> expected;
    // An eight takes seven sticks: level ones in rows 3, 4 and 5, and upright ones in rows 3 and 4
    // on its left and right side. Three digits make 3 * 7 = 21.
    for (int digit : {0, 3, 6}) {
        for (int row : {3, 4, 5})
            expected.insert({digit, row, 0});
        for (int row : {3, 4})
            for (int dx : {0, 1})
                expected.insert({digit + dx, row, 1});
    }
    EXPECT_EQ(Sticks(t.Shape), expected);
    // A set merges equal positions, so a count of 21 also shows that the digits share no stick.
    EXPECT_EQ(expected.size(), 21u);
}

TEST(PuzzleText, AnArrayLengthPastItsEntriesReadsOnlyTheEntriesThatExist) {
    auto terms = TestTerms::English();
    TestTerms::AddArray(terms, "descriptions", {"Make a house.", "Make a fish."});
    // Set after AddArray, which wrote the true length of 2. The table answers a request for
    // descriptions_2 with that very name, which must not turn up in the result as if it were a
    // text.
    terms["descriptions_length"] = "2000000000";
    TestTerms::Scope scope("English", terms);
    EXPECT_EQ(Puzzle::getStringArray("descriptions"),
              (std::vector<std::string>{"Make a house.", "Make a fish."}));
}
