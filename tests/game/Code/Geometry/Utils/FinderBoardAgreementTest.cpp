// The finder lists exactly the answers that win when played on the game's own board.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <random>
#include <set>
#include <tuple>

#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "tests/game/Code/Features/Grid/BoardFixture.h"
#include "tests/game/Code/Geometry/StickGrid.h"
#include "tests/game/Code/Geometry/Utils/FinderPuzzles.h"
#include "tests/game/Code/Geometry/Utils/Sanitizers.h"

using Marrowfen::Stickwright::Features::Grid::AbstractGridViewModel;
using Marrowfen::Stickwright::Features::Grid::NewTriangleGridViewModel;
using Marrowfen::Stickwright::Features::Grid::SquareGridViewModel;
using Marrowfen::Stickwright::Geometry::SolutionFinder;
using Move = SolutionFinder::Move;
using Kind = BoardTest::Puzzle::ShapeModeType;
using Mode = BoardTest::Puzzle::GameMode;

namespace {

using MoveSet = std::set<std::tuple<int, int, int, bool>>;

MoveSet AsSet(const std::vector<Move>& moves) {
    MoveSet set;
    for (const auto& m : moves)
        set.emplace(m.X, m.Y, m.Z, m.IsRemove);
    return set;
}

class FinderBoardAgreement : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Platform::Log::SetStderrEnabled(false);
    }
    void TearDown() override {
        Platform::Log::SetStderrEnabled(true);
        BoardFixture::TearDown();
    }

    // The puzzle built on its board with the moves tapped in order (puzzle-local slots shifted
    // onto the board). outcome: whether the last tap opened the victory overlay, or none when the
    // board does not take one of the moves (the square board takes no stick on its last column's
    // horizontal or its last row's vertical slots).
    std::shared_ptr<AbstractGridViewModel> Play(const std::shared_ptr<const BoardTest::Puzzle>& puzzle,
                                                const std::vector<Move>& moves,
                                                std::optional<bool>& outcome) {
        std::shared_ptr<AbstractGridViewModel> board;
        if (puzzle->ShapeMode == Kind::TRIANGLE)
            board = Build<NewTriangleGridViewModel>(puzzle);
        else
            board = Build<SquareGridViewModel>(puzzle);
        outcome.reset();
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const auto& m = moves[i];
            const int col = m.X + board->ColShift, row = m.Y + board->RowShift;
            const bool occupied = board->getMatchSafe(col, row, m.Z) != nullptr;
            if (!board->IsItSafe(col, row, m.Z) || occupied != m.IsRemove)
                return board;
            TakeWin();
            Tap(col, row, static_cast<BoardTest::GridPosition>(m.Z));
            if ((board->getMatchSafe(col, row, m.Z) != nullptr) == m.IsRemove)
                return board;
        }
        outcome = TakeWin();
        return board;
    }
    std::optional<bool> Outcome(const std::shared_ptr<const BoardTest::Puzzle>& puzzle,
                                const std::vector<Move>& moves) {
        std::optional<bool> outcome;
        Play(puzzle, moves, outcome);
        return outcome;
    }
    bool Wins(const std::shared_ptr<const BoardTest::Puzzle>& puzzle, const std::vector<Move>& moves) {
        const auto outcome = Outcome(puzzle, moves);
        EXPECT_TRUE(outcome.has_value()) << "the board does not take every move";
        return outcome.value_or(false);
    }

    std::vector<MoveSet> Answers(const BoardTest::Puzzle& puzzle, bool fast = true) {
        SolutionFinder finder;
        finder.SetFastValidation(fast);
        std::vector<MoveSet> answers;
        for (const auto& s : finder.FindAllSolutions(puzzle, INT32_MAX, INT32_MAX, std::nullopt,
                                                     SolutionFinder::SearchStrategy::Combinatorial))
            answers.push_back(AsSet(s.Moves));
        return answers;
    }
};

} // namespace

// Seven sticks of a 3 x 3 triangle figure; adding (0,2,1) and (1,2,0) closes two triangles on the
// figure's last row, one pointing down. The board shows the figure with a margin and counts five.
TEST_F(FinderBoardAgreement, ShapesOnTheFiguresLastRowCountAsOnTheBoard) {
    const std::vector<Move> answer{{0, 2, 1, false}, {1, 2, 0, false}};
    for (bool fast : {true, false})
        for (int goal : {4, 5}) {
            SCOPED_TRACE(testing::Message() << "goal " << goal << (fast ? " fast" : " reference"));
            auto p = BoardTest::MakePuzzle(
                Kind::TRIANGLE, Mode::ADD, 2, goal, 3, 3,
                {{0, 1, 1}, {2, 1, 0}, {0, 1, 2}, {1, 1, 2}, {1, 1, 0}, {1, 1, 1}, {0, 2, 2}});
            const bool wins = Wins(p, answer);
            EXPECT_EQ(wins, goal == 5);
            const auto answers = Answers(*p, fast);
            EXPECT_EQ(std::count(answers.begin(), answers.end(), AsSet(answer)), wins ? 1 : 0);
        }
}

// An upward triangle with its apex in the figure's last column, and one the board cannot count
// because the figure touches the board's own last column.
TEST_F(FinderBoardAgreement, ShapesAtTheFiguresLastColumnCountAsOnTheBoard) {
    struct Case {
        const char* name;
        const char* puzzleName; // "M_" puzzles lie at the board's corner, without a margin
        int width;
        bool counted;
    };
    const std::vector<Case> cases{
        {"a margin right of the figure", "edge", 3, true},
        {"the figure reaches the board's last column", "M_edge", 6, false},
    };
    for (const auto& c : cases)
        for (bool fast : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (fast ? " fast" : " reference"));
            const int x = c.width - 1;
            // Apex (x, 0) on an even row: "/" and "\" down to row 1 and the base between them.
            auto p = BoardTest::MakePuzzle(Kind::TRIANGLE, Mode::REMOVE, 1, 1, c.width, 2,
                                           {{x, 0, 0}, {x, 0, 1}, {x, 1, 2}, {0, 1, 2}});
            p->Name = c.puzzleName;
            const std::vector<Move> answer{{0, 1, 2, true}};
            EXPECT_EQ(Wins(p, answer), c.counted);
            const auto answers = Answers(*p, fast);
            EXPECT_EQ(std::count(answers.begin(), answers.end(), AsSet(answer)), c.counted ? 1 : 0);
        }
}

namespace {

// Fewer rounds under the sanitizers, which run the board and the finder many times slower.
constexpr int kRounds = FinderTest::kUnderSanitizer ? 500 : 3000;

using Slot = std::tuple<int, int, int>;

// A few closed shapes of side 1 (triangles either way up and hexagon outlines on the triangle
// grid, squares on the square grid) inside a figure of w x h slots, laid out by the lattice's
// vertex geometry rather than by the counters' formulas.
std::set<Slot> ClosedShapes(bool triangle, int w, int h, std::mt19937& rng) {
    using namespace StickGridTest;
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::set<Slot> figure;
    const int shapes = uniform(1, 4);
    for (int placed = 0, tries = 0; placed < shapes && tries < 40; ++tries) {
        const Vertex v{uniform(0, w - 1), uniform(0, h - 1)};
        std::vector<Slot> slots;
        bool inside = true;
        auto edge = [&](Vertex a, Vertex b) {
            const auto slot = SlotBetween(a, b);
            inside = inside && slot && (*slot)[0] >= 0 && (*slot)[1] >= 0 && (*slot)[0] < w && (*slot)[1] < h;
            if (slot)
                slots.emplace_back((*slot)[0], (*slot)[1], (*slot)[2]);
        };
        if (!triangle) {
            inside = v.x + 1 < w && v.y + 1 < h;
            for (const auto& s : FinderTest::UnitSquare(v.x, v.y))
                slots.emplace_back(s.x, s.y, s.z);
        } else if (const int kind = uniform(0, 4); kind < 2) {
            const Vertex l = DownLeft(v), r = DownRight(v);
            edge(v, l), edge(v, r), edge(l, r); // apex up
        } else if (kind < 4) {
            const Vertex r = Right(v), m = DownRight(v);
            edge(v, r), edge(v, m), edge(r, m); // apex down
        } else {
            const std::vector<Vertex> ring{UpLeft(v),    UpRight(v),  Right(v),
                                           DownRight(v), DownLeft(v), Left(v)};
            for (std::size_t i = 0; i < ring.size(); ++i)
                edge(ring[i], ring[(i + 1) % ring.size()]);
            inside = inside && v.y >= 1;
        }
        if (!inside)
            continue;
        figure.insert(slots.begin(), slots.end());
        ++placed;
    }
    return figure;
}

std::string Text(const std::vector<Move>& moves) {
    std::string text;
    for (const auto& m : moves)
        text += m.ToString() + " ";
    return text;
}

} // namespace

// Random figures of both grids on their boards, every game mode and every goal kind: a set of
// moves is among the finder's answers exactly when playing it on the board wins. The goal is
// read off the board after a seed candidate, so that many candidates are answers.
TEST_F(FinderBoardAgreement, AnAnswerOfTheFinderIsExactlyAWinOnTheBoard) {
    using Puzzle = BoardTest::Puzzle;
    using Shape = Puzzle::ShapeType;
    using Screen = Puzzle::ScreenSize;
    std::mt19937 rng(20240917);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int answersPlayed = 0, nonAnswersPlayed = 0, templateRounds = 0;

    for (int round = 0; round < kRounds; ++round) {
        const bool triangle = round % 2 == 0;
        auto p = std::make_shared<Puzzle>();
        p->Name = "random";
        p->ShapeMode = triangle ? Kind::TRIANGLE : Kind::SQUARE;
        // Boards of several sizes, and the corner placement of "M_" triangle puzzles.
        const std::vector<Screen> screens{Screen::NORMAL, Screen::BIG5, Screen::BIG6, Screen::BIG7};
        p->screenSize = screens[static_cast<std::size_t>(uniform(0, 3))];
        if (triangle && uniform(0, 3) == 0)
            p->Name = "M_random";
        const int w = uniform(triangle ? 2 : 3, triangle ? 4 : 5), h = uniform(triangle ? 2 : 3, 4);
        const int d = triangle ? 3 : 2;
        p->shapeWidth = w;
        p->shapeHeight = h;
        p->gameMode =
            std::vector<Mode>{Mode::REMOVE, Mode::ADD, Mode::MOVE}[static_cast<std::size_t>(round / 2 % 3)];
        p->GameShapeValue = -1;
        p->Hexagon = -1;

        // Mostly a figure of closed shapes that k moves spoil, with those k moves undone as the
        // seed candidate; sometimes random sticks and a random candidate.
        const bool shaped = round % 4 != 3;
        const auto solved = ClosedShapes(triangle, w, h, rng);
        std::vector<Slot> all;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                for (int z = 0; z < d; ++z)
                    all.emplace_back(x, y, z);
        const int density = uniform(35, 85);
        std::vector<Slot> inSolved, outSolved;
        for (const auto& slot : all)
            ((shaped ? solved.count(slot) != 0 : uniform(1, 100) <= density) ? inSolved : outSolved)
                .push_back(slot);
        std::shuffle(inSolved.begin(), inSolved.end(), rng);
        std::shuffle(outSolved.begin(), outSolved.end(), rng);
        const bool removes = p->gameMode != Mode::ADD, adds = p->gameMode != Mode::REMOVE;
        // The start figure: the solved one with k of its sticks taken away (ADD, MOVE) and k
        // other sticks put down (REMOVE, MOVE).
        auto startFigure = [&](int k) {
            std::set<Slot> start(inSolved.begin() + (shaped && adds ? k : 0), inSolved.end());
            if (shaped && removes)
                start.insert(outSolved.begin(), outSolved.begin() + k);
            return start;
        };
        auto searchSize = [&](int k) {
            const std::int64_t n = static_cast<std::int64_t>(startFigure(k).size());
            const std::int64_t e = static_cast<std::int64_t>(all.size()) - n;
            const auto r = SolutionFinder::CalculateCombinations(n, k),
                       a = SolutionFinder::CalculateCombinations(e, k);
            return !adds ? r : !removes ? a : r * a;
        };
        int k =
            std::min({uniform(1, 3), static_cast<int>(inSolved.size()), static_cast<int>(outSolved.size())});
        while (k > 1 && searchSize(k) > 20000)
            --k;
        if (k < 1 || searchSize(k) == 0)
            continue;
        p->GameModeValue = k;
        p->Shape = Marrowfen::Stickwright::Domain::Array3D<bool>(w, h, d);
        for (const auto& [x, y, z] : startFigure(k))
            p->Shape.Set(x, y, z, true);

        const auto sticks = SolutionFinder::GetAllMatchPositions(*p);
        const auto empty = SolutionFinder::GetAllEmptyMatchPositions(*p);
        // A random candidate of the finder's search space: k of the sticks, k of the empty slots.
        auto randomCandidate = [&] {
            std::vector<Move> moves;
            auto pick = [&](const SolutionFinder::SlotList& from, bool remove) {
                auto list = from;
                std::shuffle(list.begin(), list.end(), rng);
                for (int i = 0; i < k; ++i)
                    moves.push_back({list[static_cast<std::size_t>(i)].X, list[static_cast<std::size_t>(i)].Y,
                                     list[static_cast<std::size_t>(i)].Z, remove});
            };
            if (removes)
                pick(sticks, true);
            if (adds)
                pick(empty, false);
            return moves;
        };
        std::vector<Move> seed;
        if (shaped) {
            if (removes)
                for (int i = 0; i < k; ++i) {
                    const auto& [x, y, z] = outSolved[static_cast<std::size_t>(i)];
                    seed.push_back({x, y, z, true});
                }
            if (adds)
                for (int i = 0; i < k; ++i) {
                    const auto& [x, y, z] = inSolved[static_cast<std::size_t>(i)];
                    seed.push_back({x, y, z, false});
                }
        } else {
            seed = randomCandidate();
        }
        std::optional<bool> ignored;
        const auto seedBoard = Play(p, seed, ignored);
        auto actualOr = [&](int actual) {
            return uniform(0, 3) == 0 ? std::max(0, actual + uniform(-1, 1)) : actual;
        };
        const int goal = round / 6 % 3;
        if (goal == 0) {
            p->IsEqualShapes = uniform(0, 1) == 1;
            p->GameShapeValue = actualOr(seedBoard->calculateShapes(p->IsEqualShapes).Shapes);
            if (triangle && uniform(0, 2) == 0)
                p->Hexagon = actualOr(seedBoard->calculateHexagons().Shapes);
        } else if (goal == 1) {
            std::vector<std::pair<Shape, int>> counts;
            if (triangle) {
                counts = {{Shape::TRIANGLE, seedBoard->calculateShapes(false).Shapes},
                          {Shape::HEXAGON, seedBoard->calculateHexagons().Shapes},
                          {Shape::QUADRANGLE,
                           static_cast<NewTriangleGridViewModel&>(*seedBoard).calculateQuadrangles().Shapes}};
            } else {
                counts = {{Shape::SQUARE, seedBoard->calculateShapes(false).Shapes}};
            }
            for (const auto& [type, count] : counts)
                if (counts.size() == 1 || uniform(0, 1) == 1)
                    p->Targets.emplace_back(type, actualOr(count));
            // Only counts that are not zero are held as targets.
            std::erase_if(p->Targets, [](const auto& t) { return t.second == 0; });
            if (p->Targets.empty())
                p->Targets.emplace_back(triangle ? Shape::TRIANGLE : Shape::SQUARE, 1);
            // A kind of the other grid, which this grid's board does not count.
            if (uniform(0, 3) == 0) {
                const std::vector<Shape> foreign =
                    triangle ? std::vector{Shape::SQUARE}
                             : std::vector{Shape::TRIANGLE, Shape::HEXAGON, Shape::QUADRANGLE};
                p->Targets.emplace_back(
                    foreign[static_cast<std::size_t>(uniform(0, static_cast<int>(foreign.size()) - 1))],
                    uniform(1, 3));
            }
        } else {
            // The figure after the seed, stored as the level's solution at its own place.
            ++templateRounds;
            auto solved = SolutionFinder::ApplyMovesToState(SolutionFinder::CreateInitialState(*p), seed);
            p->Solutions = std::vector{*solved.Matches};
        }

        const auto answers = Answers(*p);
        // The calculator-based reference lists the same answers (checked on the smaller searches).
        if (round % 8 == 0 && searchSize(k) <= 2000) {
            ASSERT_EQ(Answers(*p, false), answers) << "round " << round;
        }
        std::vector<std::vector<Move>> probes{seed, randomCandidate(), randomCandidate()};
        for (int i = 0; i < 3 && !answers.empty(); ++i) {
            const auto& chosen =
                answers[static_cast<std::size_t>(uniform(0, static_cast<int>(answers.size()) - 1))];
            std::vector<Move> moves;
            for (const auto& [x, y, z, remove] : chosen)
                if (remove)
                    moves.push_back({x, y, z, true});
            for (const auto& [x, y, z, remove] : chosen)
                if (!remove)
                    moves.push_back({x, y, z, false});
            probes.push_back(moves);
        }
        for (const auto& moves : probes) {
            const bool answer = std::find(answers.begin(), answers.end(), AsSet(moves)) != answers.end();
            const auto outcome = Outcome(p, moves);
            SCOPED_TRACE(testing::Message()
                         << "round " << round << ": " << (triangle ? "triangle " : "square ") << w << "x" << h
                         << " " << Marrowfen::Stickwright::Domain::EnumName(p->gameMode) << " " << k
                         << ", goal " << goal << ", moves " << Text(moves));
            if (goal == 2) {
                // The board finds a stored solution anywhere on itself and ignores sticks outside
                // it; the finder asks for it at its stored place, so only one direction holds. A
                // stored solution with a stick where the board takes none cannot be played at all.
                if (answer && outcome) {
                    ASSERT_TRUE(*outcome);
                }
            } else {
                // A stick the board does not take never lies in a counted shape, so no answer of
                // a count or a target needs one.
                if (answer) {
                    ASSERT_TRUE(outcome.has_value());
                }
                ASSERT_EQ(answer, outcome.value_or(false));
            }
            if (goal != 2)
                (answer ? answersPlayed : nonAnswersPlayed) += 1;
        }
    }
    // The sample must play many answers and many candidates that are not, to counts and targets.
    EXPECT_GT(answersPlayed, kRounds / 2);
    EXPECT_GT(nonAnswersPlayed, kRounds / 2);
    EXPECT_GT(templateRounds, kRounds / 10);
}
