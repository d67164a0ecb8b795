#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "game/Code/Geometry/Square/SquareShapeCalculator.h"
#include "game/Code/Geometry/Triangle/HexagonShapeCalculator.h"
#include "game/Code/Geometry/Triangle/QuadrangleShapeCalculator.h"
#include "game/Code/Geometry/Triangle/TriangleShapeCalculator.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "game/Code/Geometry/Utils/SolutionRecords.h"
#include "platform/Json/Json.h"
#include "tests/tools/content/ContentFixture.h"
#include "tools/content/HeadlessBoard.h"
#include "tools/content/PuzzleIdentity.h"

using namespace ContentTest;
using Domain::Puzzle;
using Geometry::SolutionFinder;
namespace fs = std::filesystem;

namespace {

using Slot = std::tuple<int, int, int>;
using Board = Features::Grid::AbstractGridViewModel;

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers the search of every level takes minutes: there the larger levels only have
// their listed answers played on the board, and the others are searched in full.
constexpr std::int64_t MostCandidatesSearched = 20000;
#else
constexpr std::int64_t MostCandidatesSearched = INT64_MAX;
#endif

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

// Each slot of the figure grid with (true) or without (false) a stick, column by column.
std::vector<Slot> Slots(const Puzzle& p, bool withStick) {
    std::vector<Slot> out;
    for (int x = 0; x < p.Shape.Width(); ++x)
        for (int y = 0; y < p.Shape.Height(); ++y)
            for (int z = 0; z < p.Shape.Depth(); ++z)
                if (p.Shape.Get(x, y, z) == withStick)
                    out.emplace_back(x, y, z);
    return out;
}

// k-subsets of 0 .. n-1 in lexicographic order.
template <class F> void ForEachSubset(int n, int k, F&& f) {
    if (k > n)
        return;
    std::vector<int> c(static_cast<std::size_t>(k));
    std::iota(c.begin(), c.end(), 0);
    while (true) {
        f(c);
        int i = k - 1;
        while (i >= 0 && c[static_cast<std::size_t>(i)] == n - k + i)
            --i;
        if (i < 0)
            return;
        ++c[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j)
            c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j) - 1] + 1;
    }
}

// Degrees of the lattice points under the figure as sticks come and go. A win puts every stick
// in a closed shape, where it meets another stick at both ends, so a figure with a point of
// degree 1 never wins.
class Degrees {
public:
    explicit Degrees(const Puzzle& p)
        : square_(p.ShapeMode == Puzzle::ShapeModeType::SQUARE), width_(p.Shape.Width() + 3),
          degree_(static_cast<std::size_t>(width_ * (p.Shape.Height() + 2)), 0) {
        for (const auto& s : Slots(p, true))
            Change(s, +1);
    }
    void Change(const Slot& s, int by) {
        const auto [x, y, z] = s;
        Bump(x, y, by);
        if (square_)
            Bump(z == 0 ? x + 1 : x, z == 0 ? y : y + 1, by);
        else
            Bump(z == 2 ? x + 1 : z == 0 ? x - y % 2 : x + 1 - y % 2, z == 2 ? y : y + 1, by);
    }
    bool Closed() const { return loose_ == 0; }

private:
    void Bump(int x, int y, int by) {
        int& d = degree_[static_cast<std::size_t>(x + 1 + width_ * y)];
        loose_ -= d == 1;
        d += by;
        loose_ += d == 1;
    }
    bool square_;
    int width_;
    std::vector<int> degree_;
    int loose_ = 0;
};

// One answer as its sorted moves: x, y, z and 1 for a removal, 0 for an addition.
using Answer = std::vector<std::tuple<int, int, int, int>>;

Answer Sorted(Answer a) {
    std::sort(a.begin(), a.end());
    return a;
}

std::string Text(const Answer& a) {
    std::string out;
    for (const auto& [x, y, z, remove] : a)
        out += "(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ")" +
               (remove ? "-" : "+");
    return out;
}

std::shared_ptr<Board> MakeBoard(Content::HeadlessBoard& host, const Puzzle& p) {
    if (p.ShapeMode == Puzzle::ShapeModeType::TRIANGLE)
        return host.Make<Features::Grid::NewTriangleGridViewModel>();
    return host.Make<Features::Grid::SquareGridViewModel>();
}

// Plays an answer on the board through the move rule, as a player taps it, and takes every
// stick back again. True when the board opened the victory overlay after the answer.
class Player {
public:
    Player(Content::HeadlessBoard& host, const std::shared_ptr<const Puzzle>& puzzle)
        : host_(host), board_(MakeBoard(host, *puzzle)) {
        board_->Build(puzzle);
        start_ = board_->CaptureRuntimeBoardState();
    }
    const Board& board() const { return *board_; }

    bool Wins(const std::vector<Slot>& removes, const std::vector<Slot>& adds) {
        host_.TakeWin();
        const std::size_t pairs = std::max(removes.size(), adds.size());
        for (std::size_t i = 0; i < pairs; ++i) {
            if (i < removes.size())
                Tap(removes[i]);
            if (i < adds.size())
                Tap(adds[i]);
        }
        const bool won = host_.TakeWin();
        for (std::size_t i = pairs; i-- > 0;) {
            if (i < adds.size())
                Tap(adds[i]);
            if (i < removes.size())
                Tap(removes[i]);
        }
        host_.TakeWin();
        return won;
    }
    // Whether the taps so far were all accepted and the board is back where it started.
    bool Restored() {
        const auto now = board_->CaptureRuntimeBoardState();
        return host_.TakeMessage().empty() && now.OccupiedGridPositions == start_.OccupiedGridPositions &&
               now.Moves == start_.Moves && now.MatchesMoved == start_.MatchesMoved &&
               now.StackSize == start_.StackSize;
    }

private:
    void Tap(const Slot& s) {
        const auto [x, y, z] = s;
        host_.Tap(x + board_->ColShift, y + board_->RowShift, static_cast<Domain::GridPosition>(z));
    }
    Content::HeadlessBoard& host_;
    std::shared_ptr<Board> board_;
    Board::RuntimeBoardState start_;
};

std::int64_t Choose(std::int64_t n, std::int64_t k) {
    return SolutionFinder::CalculateCombinations(n, k);
}

// The calculators' view of a boolean grid; every slot has its own stick object.
class BoolGrid final : public Geometry::IGridDataProvider {
public:
    BoolGrid(int columns, int rows, int positions)
        : grid_(columns, rows, positions), sticks_(static_cast<std::size_t>(columns * rows * positions)) {}
    void Set(int x, int y, int z, bool on) { grid_.Set(x, y, z, on); }
    const Domain::Match* GetMatch(std::int32_t x, std::int32_t y, std::int32_t z) const override {
        if (!IsInBounds(x, y, z) || !grid_.Get(x, y, z))
            return nullptr;
        return &sticks_[static_cast<std::size_t>(x + grid_.Width() * (y + grid_.Height() * z))];
    }
    bool IsInBounds(std::int32_t x, std::int32_t y, std::int32_t z) const override {
        return x >= 0 && y >= 0 && z >= 0 && x < grid_.Width() && y < grid_.Height() && z < grid_.Depth();
    }
    std::int32_t Columns() const override { return grid_.Width(); }
    std::int32_t Rows() const override { return grid_.Height(); }
    std::int32_t Positions() const override { return grid_.Depth(); }

private:
    Domain::Array3D<bool> grid_;
    std::vector<Domain::Match> sticks_;
};

// A quick stand-in for the board's win check: the game's shape calculators on a grid of the
// board's size with the figure where the board puts it, and the rule of a win. Playing every
// answer is too slow for the larger levels, so this picks the answers to play: each win it
// predicts must be a win on the board, and a sample of what it rejects must not be.
class WinModel {
public:
    WinModel(const Board& board, const Puzzle& p)
        : board_(board), p_(p), grid_(board.Columns(), board.Rows(), board.PositionsPerPoint()) {
        for (const auto& s : Slots(p, true))
            Set(s, true);
    }
    // Whether the board takes a stick at this puzzle-local slot.
    bool Allowed(const Slot& s) const {
        const auto [x, y, z] = s;
        return board_.isInsideGrid(x + board_.ColShift, y + board_.RowShift,
                                   static_cast<Domain::GridPosition>(z));
    }
    void Set(const Slot& s, bool on) {
        const auto [x, y, z] = s;
        grid_.Set(x + board_.ColShift, y + board_.RowShift, z, on);
        sticks_ += on ? 1 : -1;
    }
    // After the puzzle's number of moves: every stick in a counted shape and the counts right.
    bool Wins() const {
        using T = Puzzle::ShapeType;
        const bool square = p_.ShapeMode == Puzzle::ShapeModeType::SQUARE;
        if (!p_.Targets.empty()) {
            Geometry::MatchSet used;
            for (const auto& [kind, count] : p_.Targets) {
                const Geometry::ShapeCalculator* calculator =
                    square ? (kind == T::SQUARE ? static_cast<const Geometry::ShapeCalculator*>(&squares_)
                                                : nullptr)
                    : kind == T::TRIANGLE   ? static_cast<const Geometry::ShapeCalculator*>(&triangles_)
                    : kind == T::HEXAGON    ? static_cast<const Geometry::ShapeCalculator*>(&hexagons_)
                    : kind == T::QUADRANGLE ? static_cast<const Geometry::ShapeCalculator*>(&rhombi_)
                                            : nullptr;
                if (calculator == nullptr)
                    continue; // a kind this board does not count
                const auto info = calculator->Calculate(grid_, false);
                if (info.Shapes != count)
                    return false;
                used.insert(info.UsedMatches.begin(), info.UsedMatches.end());
            }
            return static_cast<int>(used.size()) == sticks_;
        }
        const auto info = square ? squares_.Calculate(grid_, p_.IsEqualShapes)
                                 : triangles_.Calculate(grid_, p_.IsEqualShapes);
        if (info.Shapes != p_.GameShapeValue || static_cast<int>(info.UsedMatches.size()) != sticks_)
            return false;
        return p_.Hexagon == -1 || hexagons_.Calculate(grid_, false).Shapes == p_.Hexagon;
    }

private:
    const Board& board_;
    const Puzzle& p_;
    BoolGrid grid_;
    int sticks_ = 0;
    Geometry::SquareShapeCalculator squares_;
    Geometry::TriangleShapeCalculator triangles_;
    Geometry::HexagonShapeCalculator hexagons_;
    Geometry::QuadrangleShapeCalculator rhombi_;
};

// Every answer within the finder's search (k sticks taken from the figure, put into its empty
// slots, or both) that wins on the board.
std::set<Answer> BoardWins(Player& player, const Puzzle& p) {
    const auto sticks = Slots(p, true);
    const auto empty = Slots(p, false);
    const int k = p.GameModeValue;
    const bool remove = p.gameMode != Puzzle::GameMode::ADD;
    const bool add = p.gameMode != Puzzle::GameMode::REMOVE;
    Degrees degrees(p);
    WinModel model(player.board(), p);
    std::set<Answer> wins;
    int rejected = 0, rejectedPlayed = 0;
    std::vector<Slot> removes, adds;
    auto tryAdds = [&]() {
        ForEachSubset(add ? static_cast<int>(empty.size()) : 0, add ? k : 0, [&](const std::vector<int>& a) {
            adds.clear();
            for (int i : a)
                adds.push_back(empty[static_cast<std::size_t>(i)]);
            for (const auto& s : adds)
                degrees.Change(s, +1);
            // A stick the board refuses, or one that ends in the open, loses on the board.
            if (degrees.Closed() &&
                std::all_of(adds.begin(), adds.end(), [&](const Slot& s) { return model.Allowed(s); })) {
                for (const auto& s : adds)
                    model.Set(s, true);
                Answer answer;
                for (const auto& [x, y, z] : removes)
                    answer.emplace_back(x, y, z, 1);
                for (const auto& [x, y, z] : adds)
                    answer.emplace_back(x, y, z, 0);
                if (model.Wins()) {
                    const bool won = player.Wins(removes, adds);
                    EXPECT_TRUE(won) << "the board does not take " << Text(Sorted(answer));
                    if (won)
                        wins.insert(Sorted(answer));
                } else if (++rejected <= 20 || (rejected % 211 == 0 && rejectedPlayed < 100)) {
                    ++rejectedPlayed;
                    EXPECT_FALSE(player.Wins(removes, adds)) << "the board takes " << Text(Sorted(answer));
                }
                for (const auto& s : adds)
                    model.Set(s, false);
            }
            for (const auto& s : adds)
                degrees.Change(s, -1);
        });
    };
    ForEachSubset(remove ? static_cast<int>(sticks.size()) : 0, remove ? k : 0,
                  [&](const std::vector<int>& r) {
                      removes.clear();
                      for (int i : r)
                          removes.push_back(sticks[static_cast<std::size_t>(i)]);
                      for (const auto& s : removes) {
                          degrees.Change(s, -1);
                          model.Set(s, false);
                      }
                      tryAdds();
                      for (const auto& s : removes) {
                          degrees.Change(s, +1);
                          model.Set(s, true);
                      }
                  });
    return wins;
}

class ShapePuzzles : public ContentFixture {};

} // namespace

TEST_F(ShapePuzzles, EveryLevelBuildsOnItsBoardAndEachStoredSolutionWinsThroughTheMoveRule) {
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
        const int k = puzzle->GameModeValue;
        for (const auto& solution : *puzzle->Solutions) {
            ASSERT_EQ(solution.Size(), puzzle->Shape.Size());
            Player player(host, puzzle);
            EXPECT_EQ(player.board()._matchesInit, static_cast<int>(Slots(*puzzle, true).size()))
                << "the figure fits its board";
            const auto removes = Difference(puzzle->Shape, solution);
            const auto adds = Difference(solution, puzzle->Shape);
            switch (puzzle->gameMode) {
            case Puzzle::GameMode::REMOVE:
                EXPECT_TRUE(adds.empty());
                EXPECT_EQ(static_cast<int>(removes.size()), k);
                break;
            case Puzzle::GameMode::ADD:
                EXPECT_TRUE(removes.empty());
                EXPECT_EQ(static_cast<int>(adds.size()), k);
                break;
            case Puzzle::GameMode::MOVE:
                EXPECT_EQ(static_cast<int>(removes.size()), k);
                EXPECT_EQ(static_cast<int>(adds.size()), k);
                break;
            }
            EXPECT_TRUE(player.Wins(removes, adds)) << puzzle->Name << ": " << puzzle->Description;
            EXPECT_TRUE(player.Restored()) << "no tap is refused";
        }
    }
}

TEST_F(ShapePuzzles, NoTwoLevelsAreTheSamePuzzleUpToARotationOrMirrorOfTheGrid) {
    std::map<std::string, int> levels;
    std::set<std::string> figures;
    for (int n = 1; n <= Core::GameDataModel::ShapesNumber; ++n) {
        const auto puzzle = ShapeLevel(n);
        ASSERT_NE(puzzle, nullptr) << n;
        figures.insert(Content::FigureKey(puzzle->Shape, puzzle->ShapeMode));
        const auto [at, fresh] = levels.emplace(Content::PuzzleKey(*puzzle), n);
        EXPECT_TRUE(fresh) << "levels " << at->second << " and " << n << " are one puzzle: " << at->first;
    }
    EXPECT_GE(figures.size(), 80u) << "figures, counting a figure and its turns and mirrors as one";
}

// A solution file lists what the finder found: each of its answers must win on the board, and
// no answer of the finder's search that wins on the board may be missing from it.
TEST_F(ShapePuzzles, EverySolutionFileHoldsExactlyTheAnswersOfTheSearchThatWinOnTheBoard) {
    Content::HeadlessBoard host;
    int files = 0;
    for (int n = 1; n <= Core::GameDataModel::ShapesNumber; ++n) {
        SCOPED_TRACE("puzzle-" + std::to_string(n));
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
        const int k = puzzle->GameModeValue;
        std::set<Answer> listed;
        int count = 0;
        for (const auto& group : data->groups)
            for (const auto& s : group.solutions) {
                ++count;
                Answer answer;
                for (const auto& m : s.moves)
                    answer.emplace_back(m.x, m.y, m.z, m.isRemove ? 1 : 0);
                EXPECT_EQ(static_cast<int>(answer.size()),
                          puzzle->gameMode == Puzzle::GameMode::MOVE ? 2 * k : k)
                    << Text(answer);
                EXPECT_TRUE(listed.insert(Sorted(answer)).second) << "listed twice: " << Text(answer);
            }
        EXPECT_EQ(count, data->solutionsCount);
        EXPECT_FALSE(listed.empty());
        EXPECT_LE(data->groups.size(), 3u) << "answers a player can tell apart from the overlay's hint";

        const auto sticks = static_cast<std::int64_t>(Slots(*puzzle, true).size());
        const auto empty = static_cast<std::int64_t>(Slots(*puzzle, false).size());
        const std::int64_t candidates = puzzle->gameMode == Puzzle::GameMode::REMOVE ? Choose(sticks, k)
                                        : puzzle->gameMode == Puzzle::GameMode::ADD
                                            ? Choose(empty, k)
                                            : Choose(sticks, k) * Choose(empty, k);
        // The tool's record of how far its search went: every candidate of the whole search.
        const auto search = nlohmann::json::parse(ReadFile(path)).value("search", nlohmann::json::object());
        EXPECT_TRUE(search.value("complete", false)) << search.dump();
        EXPECT_EQ(search.value("candidatesTested", std::int64_t{-1}), candidates) << search.dump();
        EXPECT_EQ(search.value("candidates", std::int64_t{-1}), candidates) << search.dump();

        Player player(host, puzzle);
        if (candidates > MostCandidatesSearched) {
            for (const auto& answer : listed) {
                std::vector<Slot> removes, adds;
                for (const auto& [x, y, z, remove] : answer)
                    (remove ? removes : adds).emplace_back(x, y, z);
                EXPECT_TRUE(player.Wins(removes, adds)) << Text(answer);
            }
        } else {
            const auto wins = BoardWins(player, *puzzle);
            for (const auto& answer : listed)
                EXPECT_TRUE(wins.count(answer)) << "listed, but no win on the board: " << Text(answer);
            for (const auto& answer : wins)
                EXPECT_TRUE(listed.count(answer)) << "wins on the board, but not listed: " << Text(answer);
        }
        EXPECT_TRUE(player.Restored());
    }
    EXPECT_GT(files, 100);
}
