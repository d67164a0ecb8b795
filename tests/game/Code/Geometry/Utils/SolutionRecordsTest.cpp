/*
 * Checks the data around the solution finder: scores computed from a list of moves, the JSON form
 * of a solutions file, the drawing of a grid as text, and the search limits read from a
 * configuration file. Most tests are tables of cases run in one loop, with SCOPED_TRACE naming the
 * row that failed. The fixture turns the log's stderr output off before a test and on again after
 * it, and a log line that matters is read through a capture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/Code/Geometry/Utils/ShapeStringEncoder.h"
#include "game/Code/Geometry/Utils/SolutionFinderEditorSettingsBlock.h"
#include "game/Code/Geometry/Utils/SolutionRecords.h"
#include "platform/Core/Log.h"
#include "platform/Json/Json.h"
#include "tests/game/Code/Geometry/Utils/FinderPuzzles.h"

using namespace Assets::Scripts::Domain;
using FinderTest::Grid;
using Marrowfen::Stickwright::Geometry::ShapeStringEncoder;
using Marrowfen::Stickwright::Geometry::SolutionFinderEditorSettingsBlock;
using Kind = Marrowfen::Stickwright::Domain::Puzzle::ShapeModeType;

namespace {
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Log::SetStderrEnabled(false); }
    void TearDown() override { Platform::Log::SetStderrEnabled(true); }
};
} // namespace

TEST_F(RecordsTest, SolutionScores) {
    struct Case {
        const char* name;
        std::vector<MoveInfo> moves;
        float averageXY, averageY, compactness, spread;
        int minY, maxY;
    };
    // With no moves, MinY and MaxY give the largest and smallest int, the values from which a
    // running minimum or maximum starts. The smallest is written as -2147483647 - 1 because
    // 2147483648 does not fit an int literal. In "two", averageXY is (0 + 0 + 2 + 3) / 4 = 1.25.
    // In the last row x + y is 4294967294, which an int sum cannot hold.
    const std::vector<Case> cases{
        {"none", {}, 0, 0, 0, 0, 2147483647, -2147483647 - 1},
        {"one", {{2, 5, 1, true}}, 3.5f, 5, 0, 0, 5, 5},
        {"two", {{0, 0, 0, true}, {2, 3, 1, false}}, 1.25f, 1.5f, 12, 1, 0, 3},
        {"past int when summed",
         {{2147483647, 2147483647, 0, true}},
         2147483647.0f,
         2147483647.0f,
         0,
         0,
         2147483647,
         2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SolutionInfo s{c.moves};
        EXPECT_FLOAT_EQ(s.AverageXY(), c.averageXY);
        EXPECT_FLOAT_EQ(s.AverageY(), c.averageY);
        EXPECT_FLOAT_EQ(s.CompactnessScore(), c.compactness);
        EXPECT_FLOAT_EQ(s.VerticalSymmetryScore(), c.spread);
        EXPECT_EQ(s.MinY(), c.minY);
        EXPECT_EQ(s.MaxY(), c.maxY);
    }
    // The capture must exist before the score is computed, because the line with the grid height
    // is logged during that call.
    Platform::Log::Capture log;
    EXPECT_FLOAT_EQ((SolutionInfo{{{0, 0, 0, true}, {2, 3, 1, false}}}).VisualPriorityScore(6), 87);
    EXPECT_TRUE(log.Contains("gridHeight = 6"));
    EXPECT_EQ(SolutionGroup().symmetryType, "none");
}

TEST_F(RecordsTest, SolutionFileRoundTripsWithItsKeys) {
    SolutionsData data;
    data.puzzleName = "7";
    data.solutionsCount = 3;
    data.searchMode = "combinatorial";
    SolutionGroup d4("d4");
    // The key holds the first solution's two moves in sorted order, while the solution itself
    // lists (1, 0, 1) first. The round trip must keep both orders.
    d4.canonicalKey = "2|0,1,0,1;1,0,1,1;";
    d4.solutions = {SolutionInfo{{{1, 0, 1, true}, {0, 1, 0, true}}},
                    SolutionInfo{{{1, 1, 0, true}, {1, 1, 1, true}}}};
    data.groups = {d4, SolutionGroup()};
    data.groups[1].solutions = {SolutionInfo{{{3, 2, 2, false}}}};
    const std::string text = Platform::Json::Write(data);
    // rfind with position 0 gives 0 only if the text starts with this prefix, so the check pins
    // the key names and their order.
    EXPECT_EQ(
        text.rfind(
            R"({"puzzleName":"7","solutionsCount":3,"groups":[{"solutions":[{"moves":[{"x":1,"y":0,"z":1,"isRemove":true})",
            0),
        0u);
    auto read = Platform::Json::Read<SolutionsData>(text);
    ASSERT_TRUE(read) << read.Reason();
    EXPECT_EQ(*read, data);
    EXPECT_FALSE(Platform::Json::Read<SolutionsData>(R"({"groups":[{"solutions":"x"}]})"));
}

TEST_F(RecordsTest, SolutionFileReaderRefusesMovesNoBoardHas) {
    struct Case {
        std::string json;
        const char* reason; // empty: accepted
    };
    // The first accepted case uses (11, 11, 2), the last slot of a 12 x 12 x 3 grid. Such a grid
    // has 432 slots, so 433 moves are one more than a move per stick. The moves built here are all
    // in range, which leaves their number as the reason for the refusal.
    std::string tooMany = R"({"groups":[{"solutions":[{"moves":[)";
    for (int i = 0; i < 433; ++i)
        tooMany += std::string(i ? "," : "") + R"({"x":0,"y":0,"z":0})";
    tooMany += "]}]}]}";
    const Case cases[] = {
        {R"({"groups":[{"solutions":[{"moves":[{"x":11,"y":11,"z":2,"isRemove":true}]}]}]})", ""},
        {R"({"groups":[{"solutions":[{"moves":[{"x":2147483647,"y":0,"z":0}]}]}]})",
         "outside the largest board"},
        {R"({"groups":[{"solutions":[{"moves":[{"x":-1,"y":0,"z":0}]}]}]})", "outside the largest board"},
        {R"({"groups":[{"solutions":[{"moves":[{"x":0,"y":0,"z":3}]}]}]})", "outside the largest board"},
        {tooMany, "433 moves"},
        {std::string(70, '[') + std::string(70, ']'), "nested deeper"},
    };
    for (const auto& c : cases) {
        // The trace is cut to 80 characters because the text with 433 moves runs to thousands.
        SCOPED_TRACE(c.json.substr(0, 80));
        auto read = Platform::Json::Read<SolutionsData>(c.json);
        if (*c.reason == 0) {
            EXPECT_TRUE(read) << read.Reason();
        } else {
            ASSERT_FALSE(read);
            EXPECT_NE(read.Reason().find(c.reason), std::string::npos) << read.Reason();
        }
    }
}

TEST_F(RecordsTest, ShapeStringsOfBothGrids) {
    struct Case {
        const char* name;
        Marrowfen::Stickwright::Domain::Array3D<bool> shape;
        Kind mode;
        std::vector<std::string> lines;
    };
    // A square row gives two lines, first the horizontal sticks (z = 0), then the vertical ones (z
    // = 1). A triangle row also gives two, but a column takes two characters: "--" for z = 2
    // above, then "/" for z = 0 and "l" for z = 1 below. So the stick (1, 0, 0) lands on the third
    // character of "../.".
    const std::vector<Case> cases{
        {"square", Grid(3, 2, 2, {{0, 0, 0}}), Kind::SQUARE, {"-  ", "   ", "   ", "   "}},
        {"square sides", Grid(3, 1, 2, {{0, 0, 1}, {2, 0, 1}, {1, 0, 0}}), Kind::SQUARE, {" - ", "| |"}},
        {"triangle", Grid(2, 1, 3, {{1, 0, 0}, {0, 0, 2}}), Kind::TRIANGLE, {"--..", "../."}},
        {"triangle backslash", Grid(1, 1, 3, {{0, 0, 1}}), Kind::TRIANGLE, {"..", ".l"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShapeStringEncoder::EncodeShapeStrings(c.shape, c.mode), c.lines);
    }
}

TEST_F(RecordsTest, FinderLimitsComeFromTheConfigurationOrTheDefaults) {
    const auto dir = std::filesystem::temp_directory_path() / "author-settings-test";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        const char* text; // none: no file
        int maxSolutions, remove, add, move, timeout;
    };
    // Keys absent from the block keep their defaults, and text that does not parse gives the same
    // defaults as no file. The remove limit is given in millions: 0.0000001 million is 0.1 of a
    // state, and the expected limit is 1, not 0.
    const std::vector<Case> cases{
        {"missing", nullptr, 1000, 20000, 500000, 5000000, 120},
        {"block",
         R"({"SolutionFinderEditorSettings":{"puzzleViewerMaxSolutions":7,"puzzleViewerMaxStatesRemoveMillions":0.0000001,"puzzleViewerLevelTimeoutSeconds":3}})",
         7, 1, 500000, 5000000, 3},
        {"unreadable", "{", 1000, 20000, 500000, 5000000, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir / (std::string(c.name) + ".json");
        // A file left by an interrupted run would otherwise make the "missing" case read it.
        std::filesystem::remove(path);
        // The temporary stream is destroyed at the end of the statement, so the text is flushed
        // and closed before the file is loaded.
        if (c.text)
            std::ofstream(path) << c.text;
        const auto block = SolutionFinderEditorSettingsBlock::LoadFromConfigFile(path.string());
        EXPECT_EQ(block.PuzzleViewerMaxSolutions(), c.maxSolutions);
        EXPECT_EQ(block.PuzzleViewerMaxStatesRemove(), c.remove);
        EXPECT_EQ(block.PuzzleViewerMaxStatesAdd(), c.add);
        EXPECT_EQ(block.PuzzleViewerMaxStatesMove(), c.move);
        EXPECT_EQ(block.PuzzleViewerLevelTimeoutSeconds(), c.timeout);
    }
    std::filesystem::remove_all(dir);
}
