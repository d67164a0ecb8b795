#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "game/Code/Geometry/Utils/SolutionRecords.h"
#include "platform/Json/Json.h"
#include "tests/tools/content/ContentFixture.h"
#include "tools/content/HeadlessBoard.h"

using namespace ContentTest;
using Domain::Puzzle;
using Geometry::SolutionFinder;
namespace fs = std::filesystem;

namespace {

using Slot = std::tuple<int, int, int>;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path PuzzlesDir() {
    return TestSupport::SourceResources() / "puzzles";
}

bool TemplateOnly(const Puzzle& p) {
    return p.GameShapeValue == -1 && p.Targets.empty();
}

std::vector<Slot> Difference(const Domain::Array3D<bool>& a, const Domain::Array3D<bool>& b) {
    std::vector<Slot> out; // slots of a that b lacks, column by column
    for (int x = 0; x < a.Width(); ++x)
        for (int y = 0; y < a.Height(); ++y)
            for (int z = 0; z < a.Depth(); ++z)
                if (a.Get(x, y, z) && !b.Get(x, y, z))
                    out.emplace_back(x, y, z);
    return out;
}

class ShapePuzzles : public ContentFixture {};

} // namespace

TEST_F(ShapePuzzles, EveryLevelBuildsOnItsBoardAndItsFirstStoredSolutionWinsThroughTheMoveRule) {
    Content::HeadlessBoard host;
    for (int n = 1; n <= Core::GameDataModel::ShapesNumber; ++n) {
        SCOPED_TRACE("puzzle-" + std::to_string(n));
        const auto file =
            nlohmann::json::parse(ReadFile(PuzzlesDir() / ("puzzle-" + std::to_string(n) + ".json")));
        EXPECT_EQ(file.value("formatVersion", 0), 1);
        for (const char* key : {"shapeMode", "gameMode", "screenSize", "difficulty"})
            EXPECT_TRUE(file.contains(key) && file[key].is_string()) << key << " is written by name";
        EXPECT_TRUE(file.contains("shapeWidth") && file.contains("shapeHeight"));

        const auto puzzle = ShapeLevel(n);
        ASSERT_NE(puzzle, nullptr);
        EXPECT_GE(puzzle->GameModeValue, 1);
        ASSERT_TRUE(puzzle->Solutions.has_value());
        ASSERT_FALSE(puzzle->Solutions->empty());
        const auto& solution = puzzle->Solutions->front();
        ASSERT_EQ(solution.Size(), puzzle->Shape.Size());

        std::shared_ptr<Features::Grid::AbstractGridViewModel> board;
        if (puzzle->ShapeMode == Puzzle::ShapeModeType::TRIANGLE)
            board = host.Make<Features::Grid::NewTriangleGridViewModel>();
        else
            board = host.Make<Features::Grid::SquareGridViewModel>();
        ASSERT_NO_THROW(board->Build(puzzle));
        const auto sticks = SolutionFinder::GetAllMatchPositions(*puzzle);
        EXPECT_EQ(board->_matchesInit, static_cast<int>(sticks.size())) << "the figure fits its board";

        const auto removes = Difference(puzzle->Shape, solution);
        const auto adds = Difference(solution, puzzle->Shape);
        const int k = puzzle->GameModeValue;
        std::vector<Slot> taps;
        switch (puzzle->gameMode) {
        case Puzzle::GameMode::REMOVE:
            EXPECT_TRUE(adds.empty());
            EXPECT_EQ(static_cast<int>(removes.size()), k);
            taps = removes;
            break;
        case Puzzle::GameMode::ADD:
            EXPECT_TRUE(removes.empty());
            EXPECT_EQ(static_cast<int>(adds.size()), k);
            taps = adds;
            break;
        case Puzzle::GameMode::MOVE:
            ASSERT_EQ(removes.size(), adds.size());
            EXPECT_EQ(static_cast<int>(removes.size()), k);
            for (std::size_t i = 0; i < removes.size(); ++i) {
                taps.push_back(removes[i]);
                taps.push_back(adds[i]);
            }
            break;
        }
        host.TakeWin();
        for (const auto& [x, y, z] : taps)
            host.Tap(x + board->ColShift, y + board->RowShift, static_cast<Domain::GridPosition>(z));
        EXPECT_EQ(host.TakeMessage(), "") << "no tap is refused";
        EXPECT_TRUE(host.TakeWin()) << puzzle->Name << ": " << puzzle->Description;
    }
}

TEST_F(ShapePuzzles, EverySolutionFileParsesAndEachOfItsSolutionsPassesValidation) {
    SolutionFinder finder;
    int files = 0;
    for (int n = 1; n <= Core::GameDataModel::ShapesNumber; ++n) {
        SCOPED_TRACE("puzzle-" + std::to_string(n) + "-sln");
        const auto puzzle = ShapeLevel(n);
        ASSERT_NE(puzzle, nullptr);
        const fs::path path = PuzzlesDir() / ("puzzle-" + std::to_string(n) + "-sln.json");
        ASSERT_EQ(fs::exists(path), !TemplateOnly(*puzzle))
            << "a solution file for every goal but stored solutions";
        if (!fs::exists(path))
            continue;
        ++files;
        const auto data = Platform::Json::Read<Assets::Scripts::Domain::SolutionsData>(ReadFile(path));
        ASSERT_TRUE(data) << data.Reason();
        const int sticks = static_cast<int>(SolutionFinder::GetAllMatchPositions(*puzzle).size());
        const int k = puzzle->GameModeValue;
        const int expected = puzzle->gameMode == Puzzle::GameMode::REMOVE ? sticks - k
                             : puzzle->gameMode == Puzzle::GameMode::ADD  ? sticks + k
                                                                          : sticks;
        int count = 0;
        ASSERT_FALSE(data->groups.empty());
        for (const auto& group : data->groups)
            for (const auto& s : group.solutions) {
                ++count;
                std::vector<SolutionFinder::Move> moves;
                for (const auto& m : s.moves)
                    moves.push_back({m.x, m.y, m.z, m.isRemove});
                EXPECT_EQ(static_cast<int>(moves.size()),
                          puzzle->gameMode == Puzzle::GameMode::MOVE ? 2 * k : k);
                const auto state =
                    SolutionFinder::ApplyMovesToState(SolutionFinder::CreateInitialState(*puzzle), moves);
                EXPECT_TRUE(finder.ValidateSolution(state, *puzzle, expected))
                    << SolutionFinder::GetMovesHash(moves);
            }
        EXPECT_EQ(count, data->solutionsCount);
    }
    EXPECT_GT(files, 100);
}
