/*
 * Runs the stick-puzzle finder and its subset ordering on small hand-built grids and compares
 * moves, counts and log lines with figures worked out by hand. The checks go from counting,
 * ranking and text forms up to whole searches by removing, moving, adding, breadth-first and from
 * templates. A typical test builds a puzzle, sets threads, clock or caps on the shared finder,
 * calls FindAllSolutions, then reads LastSearch and the captured log. Both describe what has
 * already run, so settings must come before the call, and a test with several runs clears the log
 * between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "game/Code/Geometry/Utils/SolutionFinder.h"
#include "game/Code/Geometry/Utils/SubsetOrder.h"
#include "platform/Core/Log.h"
#include "tests/game/Code/Geometry/Utils/FinderPuzzles.h"

using namespace FinderTest;
using Marrowfen::Stickwright::Geometry::SolutionFinder;
using Marrowfen::Stickwright::Geometry::SubsetOrder;
namespace Log = Platform::Log;
using Move = SolutionFinder::Move;
using Strategy = SolutionFinder::SearchStrategy;

namespace {

// GoogleTest builds a new fixture object for each test, so a test starts with its own finder and
// its own log capture.
class FinderTest : public ::testing::Test {
protected:
    // The stderr switch belongs to the Log namespace and not to the fixture, so TearDown has to
    // turn it back on or later tests would run with it off.
    void SetUp() override { Log::SetStderrEnabled(false); }
    void TearDown() override { Log::SetStderrEnabled(true); }

    // Drops the grids and keeps the move lists in the order the finder returned them, so comparing
    // two results also compares the order of answers and the order of moves inside each.
    std::vector<std::vector<Move>> MovesOf(const std::vector<SolutionFinder::GridState>& states) {
        std::vector<std::vector<Move>> out;
        for (const auto& s : states)
            out.push_back(s.Moves);
        return out;
    }

    // Gathers lines over the whole test. Without Clear() between two runs, a line left by the
    // first could satisfy a check meant for the second.
    Log::Capture log;
    SolutionFinder finder;
};

// A clock that passes the deadline after a number of reads.
struct CountingClock {
    // With 40 here, reads 1 to 40 give a time one second before the deadline, and read 41 and
    // later give the deadline itself.
    int readsBeforeDeadline;
    // A fixed time, one hour after the clock's epoch, so the outcome depends on the number of
    // reads and not on how fast the machine is. The same value must be passed to the search as its
    // deadline.
    SolutionFinder::TimePoint deadline = SolutionFinder::TimePoint{} + std::chrono::hours(1);
    // Held by shared pointer so that copies of the clock go on with one count, and so that the
    // const call operator can still advance it.
    std::shared_ptr<int> reads = std::make_shared<int>(0);
    SolutionFinder::TimePoint operator()() const {
        // Returns exactly the deadline once the reads are used up, which relies on the finder
        // treating a time equal to the deadline as passed.
        return ++*reads > readsBeforeDeadline ? deadline : deadline - std::chrono::seconds(1);
    }
};

} // namespace

// Covers the edges k = 0, k = n and k > n, then both sides of the int64 limit. C(1000000, 999998)
// equals C(1000000, 2) = 1000000 * 999999 / 2 = 499999500000; a product run all the way up to k =
// 999998 would pass the int64 maximum long before coming back down to that value.
TEST_F(FinderTest, CombinationCountsFollowTheStepwiseProduct) {
    struct Case {
        std::int64_t n, k, expected;
    };
    // The value that stands for a count too large for int64. C(67,33) is about 1.42e19 and the
    // maximum about 9.22e18, so it is the first central count to be clamped.
    constexpr std::int64_t saturated = std::numeric_limits<std::int64_t>::max();
    for (const auto& c : std::vector<Case>{{10, 3, 120},
                                           {5, 0, 1},
                                           {5, 5, 1},
                                           {3, 5, 0},
                                           {40, 3, 9880},
                                           {50, 25, 126410606437752},
                                           // The largest counts that fit, and the first that do not.
                                           {66, 33, 7219428434016265740},
                                           {67, 33, saturated},
                                           {128, 64, saturated},
                                           {512, 64, saturated},
                                           {1000000, 999998, 499999500000}}) {
        SCOPED_TRACE(testing::Message() << "C(" << c.n << "," << c.k << ")");
        EXPECT_EQ(SolutionFinder::CalculateCombinations(c.n, c.k), c.expected);
    }
    // 3037000499 is the largest integer whose square fits in an int64; the square of the next one
    // is too large and must clamp instead of wrapping.
    EXPECT_EQ(SolutionFinder::SaturatingProduct(3037000499, 3037000499), 9223372030926249001);
    EXPECT_EQ(SolutionFinder::SaturatingProduct(3037000500, 3037000500), saturated);
    // A zero factor wins over a clamped one: an empty choice on one side means no candidates,
    // however many the other side has.
    EXPECT_EQ(SolutionFinder::SaturatingProduct(saturated, 0), 0);
}

// Checks the list builder and the step-by-step order against the same expected lists, so that the
// two cannot drift apart.
TEST_F(FinderTest, SubsetsComeInLexicographicOrderUpToTheCap) {
    const std::vector<int> items{10, 11, 12, 13};
    struct Case {
        int k;
        std::int64_t cap;
        std::vector<std::vector<int>> expected;
    };
    // The edge rows fix what a cap of 0 means: k = 0 still yields its one empty subset, k = 1
    // yields nothing. Asking for 5 of 4 items yields nothing at any cap.
    const std::vector<Case> cases{
        {2, 100, {{10, 11}, {10, 12}, {10, 13}, {11, 12}, {11, 13}, {12, 13}}},
        {2, 3, {{10, 11}, {10, 12}, {10, 13}}},
        {0, 0, {{}}},
        {1, 0, {}},
        {5, 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "k=" << c.k << " cap=" << c.cap);
        std::vector<int> current;
        std::vector<std::vector<int>> results;
        // The 0 is the index to start from and current is the scratch prefix, which must be empty
        // at the first call.
        finder.GenerateCombinations(items, c.k, 0, current, results, c.cap);
        EXPECT_EQ(results, c.expected);
        // The order the searches walk one subset at a time: the same subsets, each at its rank.
        const SubsetOrder order(4, c.k);
        // SubsetOrder deals in positions 0 to 3, not in the items, so each position is looked up
        // in items before it is added here.
        std::vector<std::vector<int>> walked;
        std::vector<std::int32_t> subset(static_cast<std::size_t>(c.k));
        order.First(subset.data());
        // For k = 2 and cap 3 the bound is min(3, 6) = 3, which walks {0,1}, {0,2}, {0,3}. The
        // second condition lets the empty subset through when k = 0 and the cap is 0, as
        // GenerateCombinations does.
        for (std::int64_t rank = 0; rank < std::min(c.cap, order.Count()) || (c.k == 0 && rank == 0);
             ++rank) {
            // First() already wrote the subset of rank 0, so Next() is called from rank 1 on;
            // calling it at rank 0 would skip a subset.
            if (rank > 0) {
                ASSERT_TRUE(order.Next(subset.data()));
            }
            // Rank and Unrank have to be inverses: the walked subset gives its rank, and that rank
            // gives the same subset back in a fresh buffer.
            EXPECT_EQ(order.Rank(subset.data()), rank);
            std::vector<std::int32_t> unranked(subset.size());
            order.Unrank(rank, unranked.data());
            EXPECT_EQ(unranked, subset);
            walked.emplace_back();
            for (const std::int32_t i : subset)
                walked.back().push_back(items[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(walked, c.expected);
    }
}

// Ranks of subsets of a list longer than any figure, in a space whose count saturates.
TEST_F(FinderTest, SubsetRanksStayExactBelowTheInt64Maximum) {
    const SubsetOrder order(512, 64);
    // The count clamps here, but the ranks checked below are small and must still come out exact.
    EXPECT_EQ(order.Count(), std::numeric_limits<std::int64_t>::max());
    std::vector<std::int32_t> subset(64);
    order.First(subset.data());
    // The first 448 steps only raise the last position from 63 to 511. Going on to 1000 forces a
    // carry into the positions before it.
    for (int step = 0; step < 1000; ++step)
        ASSERT_TRUE(order.Next(subset.data()));
    EXPECT_EQ(order.Rank(subset.data()), 1000);
    // The subsets that start 0 .. 62 end in 63 .. 511: the last of them has rank 448.
    const std::int64_t rank = 448;
    // Overwrites the subset left by the walk: 63 + 448 = 511 in the last place, with 0 to 62 still
    // in front of it.
    order.Unrank(rank, subset.data());
    EXPECT_EQ(subset[62], 62);
    EXPECT_EQ(subset[63], 511);
    EXPECT_EQ(order.Rank(subset.data()), rank);
    // A small order walks to its end and stops there.
    const SubsetOrder small(5, 3);
    // The last of the C(5,3) = 10 subsets, hence rank 9. Next() must return false and leave the
    // buffer as it was.
    std::vector<std::int32_t> last{2, 3, 4};
    EXPECT_FALSE(small.Next(last.data()));
    EXPECT_EQ(last, (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(small.Rank(last.data()), 9);
}

TEST_F(FinderTest, TextFormsOfCountsMovesAndStates) {
    struct Case {
        std::int64_t value;
        std::string text;
    };
    // Below 1000 the number stands alone. From there on a short form with at most two decimals
    // comes first, without trailing zeros (12.5m, 3b), then the full number with thousands
    // separators.
    for (const auto& c : std::vector<Case>{{999, "999"},
                                           {1000, "1k (1,000)"},
                                           {1234, "1.23k (1,234)"},
                                           {12500000, "12.5m (12,500,000)"},
                                           {3000000000, "3b (3,000,000,000)"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SolutionFinder::FormatCount(c.value), c.text);
    }
    // The fourth value of a move is true for a stick taken away, written as -, and false for one
    // put down, written as +.
    EXPECT_EQ((Move{3, 1, 2, true}).ToString(), "(3,1,2)-");
    EXPECT_EQ((Move{0, 4, 1, false}).ToString(), "(0,4,1)+");
    // The hash keeps the moves in the order given, so two lists of the same moves in different
    // orders hash differently unless they are sorted first.
    EXPECT_EQ(SolutionFinder::GetMovesHash({{3, 1, 2, true}, {0, 4, 1, false}}), "3:1:2:1|0:4:1:0");
    SolutionFinder::GridState state(Grid(2, 1, 2, {{1, 0, 0}, {0, 0, 1}}), {{1, 0, 0, true}});
    EXPECT_EQ(state.GetHash(), "0110"); // x outermost: (0,0,0) (0,0,1) (1,0,0) (1,0,1)
    EXPECT_EQ(state.ToString(), "GridState Moves: [(1,0,0)-])");
}

// Each search runs with fast validation on and off, and both runs must give the same answers.
TEST_F(FinderTest, EachSearchFindsTheHandCountedSolutions) {
    auto removeTwo = RemoveTwoLeaveTwo();
    // Three sides of a square and one stick beside it: move that stick to close the square.
    auto move = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 1,
                           Grid(3, 2, 2, {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}));
    move.GameShapeValue = 1;
    auto add = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::ADD, 1,
                          Grid(2, 2, 2, {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}));
    // Three sides of one cell are present, and the missing fourth side at (0,1,0) is the single
    // addition that closes it.
    add.GameShapeValue = 1;
    // A mode outside the three takes the breadth-first search by removals.
    auto bfs = removeTwo;
    bfs.gameMode = static_cast<Puzzle::GameMode>(9);

    struct Case {
        const char* name;
        Puzzle puzzle;
        std::vector<std::vector<Move>> expected;
        const char* completion;
    };
    // The four removal answers are the pairs of inner sticks that meet at a right angle. Taking
    // (0,1,0) and (1,0,1) opens three of the four cells and leaves the last cell and the outer
    // square: two squares. Taking (0,0,0) and (1,0,0) would also leave two cells, but with sticks
    // that border no square, and it is not expected.
    const std::vector<Case> cases{
        {"remove",
         removeTwo,
         {{{0, 1, 0, true}, {1, 0, 1, true}},
          {{0, 1, 0, true}, {1, 1, 1, true}},
          {{1, 0, 1, true}, {1, 1, 0, true}},
          {{1, 1, 0, true}, {1, 1, 1, true}}},
         "[SolutionFinder] Combinatorial search complete. Tested: 66, Rejected by pre-filter: 0, Solutions "
         "found: 4"},
        {"move", move, {{{1, 0, 0, true}, {0, 1, 0, false}}}, "[SolutionFinder] MOVE search complete."},
        {"add", add, {{{0, 1, 0, false}}}, "[SolutionFinder] ADD search complete."},
        {"bfs",
         bfs,
         {{{1, 0, 1, true}, {0, 1, 0, true}},
          {{1, 0, 1, true}, {1, 1, 0, true}},
          {{1, 1, 1, true}, {0, 1, 0, true}},
          {{1, 1, 1, true}, {1, 1, 0, true}}},
         "[SolutionFinder] BFS search complete."},
    };
    for (bool fast : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (fast ? " fast" : " reference"));
            log.Clear();
            finder.SetFastValidation(fast);
            auto found = MovesOf(finder.FindAllSolutions(c.puzzle, 100, 100000));
            auto expected = c.expected;
            // The other three searches have a fixed order of answers and moves, so they are
            // compared as they come.
            if (std::string(c.name) != "bfs") {
                EXPECT_EQ(found, expected);
            } else {
                // Breadth-first finds each final grid once, by whichever removal order reached it first.
                auto key = [](std::vector<Move> m) {
                    // Sorts by slot alone. The removal flag can be left out because this search
                    // only removes sticks, so the flag is the same in all its moves.
                    std::sort(m.begin(), m.end(), [](const Move& a, const Move& b) {
                        return std::tie(a.X, a.Y, a.Z) < std::tie(b.X, b.Y, b.Z);
                    });
                    return SolutionFinder::GetMovesHash(m);
                };
                std::vector<std::string> f, e;
                for (auto& m : found)
                    f.push_back(key(m));
                for (auto& m : expected)
                    e.push_back(key(m));
                // Sorting both lists of keys drops the order of answers too, while still catching
                // a missing, extra or repeated one.
                std::sort(f.begin(), f.end());
                std::sort(e.begin(), e.end());
                EXPECT_EQ(f, e);
            }
            EXPECT_TRUE(log.ContainsSubstring(c.completion));
        }
    }
}

// The ten sticks form three cells in a row. The state limit passed is 10, yet 120 subsets are
// tested: that limit does not bound the removal search, which has its own subset cap.
TEST_F(FinderTest, RemoveSearchTestsEverySubsetOfTenSticksOnce) {
    auto p = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 3,
                        Grid(4, 3, 2,
                             {{0, 0, 0},
                              {1, 0, 0},
                              {2, 0, 0},
                              {0, 0, 1},
                              {1, 0, 1},
                              {2, 0, 1},
                              {3, 0, 1},
                              {0, 1, 0},
                              {1, 1, 0},
                              {2, 1, 0}}));
    p.GameShapeValue = 7; // unreachable: every subset is tested
    EXPECT_TRUE(finder.FindAllSolutions(p, 10, 10).empty());
    EXPECT_TRUE(log.Contains("[SolutionFinder] Expected combinations: C(10,3) = 120"));
    EXPECT_TRUE(log.ContainsSubstring("Combinatorial search complete. Tested: 120,"));
}

TEST_F(FinderTest, MaxSolutionsStopsTheSearchWithItsLine) {
    // The puzzle has four answers, so a limit of 2 is sure to cut the search.
    auto found = finder.FindAllSolutions(RemoveTwoLeaveTwo(), 2, 100);
    EXPECT_EQ(found.size(), 2u);
    EXPECT_TRUE(log.Contains("[SolutionFinder] Reached max solutions limit (2)"));
}

// The deadline lies one second in the past when the search starts. Each mode must still log its
// completion line after the timeout warning and return an empty list.
TEST_F(FinderTest, APassedDeadlineEndsEverySearchEmptyWithItsWarning) {
    auto remove = RemoveTwoLeaveTwo();
    auto move = remove;
    move.gameMode = Puzzle::GameMode::MOVE;
    auto add = remove;
    add.gameMode = Puzzle::GameMode::ADD;
    auto bfs = remove;
    bfs.gameMode = static_cast<Puzzle::GameMode>(9);
    struct Case {
        Puzzle puzzle;
        const char* warning;
        const char* completion;
    };
    const std::vector<Case> cases{
        {remove, "[SolutionFinder] REMOVE search timed out.",
         "[SolutionFinder] Combinatorial search complete."},
        {move, "[SolutionFinder] MOVE search timed out.", "[SolutionFinder] MOVE search complete."},
        {add, "[SolutionFinder] ADD search timed out.", "[SolutionFinder] ADD search complete."},
        {bfs, "[SolutionFinder] BFS search timed out.", "[SolutionFinder] BFS search complete."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        log.Clear();
        auto found = finder.FindAllSolutions(c.puzzle, 100, 1000,
                                             SolutionFinder::Clock::now() - std::chrono::seconds(1),
                                             Strategy::Combinatorial);
        EXPECT_TRUE(found.empty());
        EXPECT_TRUE(log.ContainsSubstring(c.warning));
        EXPECT_TRUE(log.ContainsSubstring(c.completion));
    }
}

// The searches read the clock at their start, at the start of each part of the search and
// every few thousand candidates; a deadline passing midway keeps the answers of the parts done.
TEST_F(FinderTest, ADeadlinePassingMidwayReturnsTheSolutionsFoundSoFar) {
    // 1172 answers among the 9880 ways to take 3 of the 40 sticks of a 4 x 4 grid.
    auto p = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 3, FullSquareGrid(4));
    p.GameShapeValue = 16;
    // The full list from an unlimited run is the reference; a cut run has to match the front of
    // it.
    const auto all = MovesOf(finder.FindAllSolutions(p, std::numeric_limits<std::int32_t>::max(), 100));
    // An ASSERT, since the checks below mean nothing if the reference list is wrong.
    ASSERT_EQ(all.size(), 1172u);
    for (int threads : {1, 4}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        log.Clear();
        finder.SetThreads(threads);
        // A new clock for each thread count, so that its reads start again from zero.
        CountingClock clock{40};
        finder.SetClock(clock);
        const auto partial = MovesOf(
            finder.FindAllSolutions(p, std::numeric_limits<std::int32_t>::max(), 100, clock.deadline));
        // Has to stop the test on failure: the three-iterator std::equal below reads as many
        // elements of all as partial holds, and would run past the end if partial were longer.
        ASSERT_LT(partial.size(), all.size());
        // On one thread the parts end in order; on several, a part begun after the deadline may
        // leave a gap that ends the answers kept sooner.
        if (threads == 1) {
            EXPECT_FALSE(partial.empty());
        }
        // The answers kept must be a prefix of the full list, not just some of its members.
        EXPECT_TRUE(std::equal(partial.begin(), partial.end(), all.begin()));
        EXPECT_EQ(finder.LastSearch().StoppedBy, "deadline");
        EXPECT_LT(finder.LastSearch().Tested, 9880);
        EXPECT_TRUE(log.ContainsSubstring("REMOVE search timed out. Tested variants: "));
        EXPECT_TRUE(log.ContainsSubstring("/9.88k (9,880) (expected total: 9.88k (9,880))"));
    }
}

// A count of -1 is refused with a message before any subset is generated, so the large state limit
// plays no part. The missing "Generated" line shows that the search did not get that far.
TEST_F(FinderTest, ANegativeMoveCountEndsTheCombinationSearchesAtOnce) {
    for (auto mode : {Puzzle::GameMode::REMOVE, Puzzle::GameMode::MOVE, Puzzle::GameMode::ADD}) {
        SCOPED_TRACE(static_cast<int>(mode));
        log.Clear();
        auto p = RemoveTwoLeaveTwo();
        p.gameMode = mode;
        p.GameModeValue = -1;
        EXPECT_TRUE(finder.FindAllSolutions(p, 100, 1000000).empty());
        EXPECT_TRUE(log.ContainsSubstring("search needs a move count of at least 0, but puzzle test has -1"));
        EXPECT_FALSE(log.ContainsSubstring("Generated"));
    }
    // The breadth-first search never reaches a move count of -1 and stops at its state cap.
    auto p = RemoveTwoLeaveTwo();
    p.gameMode = static_cast<Puzzle::GameMode>(9);
    p.GameModeValue = -1;
    EXPECT_TRUE(finder.FindAllSolutions(p, 100, 5).empty());
    EXPECT_TRUE(log.Contains("[SolutionFinder] BFS search complete. States explored: 5, Rejected by "
                             "pre-filter: 0, Solutions found: 0"));
}

// With a state limit of 0, an ADD search for one stick tests nothing, but a search for zero sticks
// still tests its single candidate, the unchanged grid. It matches the k = 0, cap 0 row of the
// subset test.
TEST_F(FinderTest, AddSearchWithoutStatesGeneratesNothingButKZeroHasTheEmptySubset) {
    auto p = RemoveTwoLeaveTwo();
    p.gameMode = Puzzle::GameMode::ADD;
    p.GameModeValue = 1;
    EXPECT_TRUE(finder.FindAllSolutions(p, 100, 0).empty());
    EXPECT_TRUE(log.ContainsSubstring("ADD search complete. Tested: 0,"));
    p.GameModeValue = 0;
    // Five squares are the four cells and the outer one, so the untouched figure already meets the
    // goal.
    p.GameShapeValue = 5; // the full grid as it stands
    auto found = finder.FindAllSolutions(p, 100, 0);
    // Guards the read of found[0] on the next check.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].Moves.empty());
}

// --- template fast path --------------------------------------------------------------------

namespace {
// Sets the shape count goal to -1 so that the templates become the goal; with a shape count set,
// the automatic strategy passes them over. The k given must equal the number of sticks the
// template lacks, or the template is turned down.
Puzzle TemplatePuzzle(std::vector<Array3D<bool>> templates, int k = 2) {
    auto p = RemoveTwoLeaveTwo();
    p.GameShapeValue = -1;
    p.GameModeValue = k;
    p.Solutions = std::move(templates);
    return p;
}
// Takes the grid by value, so the caller's figure stays whole and the changed copy is returned.
Array3D<bool> Without(Array3D<bool> grid, std::initializer_list<S> removed) {
    for (const auto& s : removed)
        grid.Set(s.x, s.y, s.z, false);
    return grid;
}
} // namespace

// The template path lists moves with y outermost, then x, then z: (1,0,1) comes before (0,1,0).
// The combination search has x outermost and lists the same pair the other way round.
TEST_F(FinderTest, TemplatesAreAcceptedRejectedAndDeduplicated) {
    const auto a = Without(FullTwoByTwo(), {{1, 0, 1}, {0, 1, 0}});
    const auto b = Without(FullTwoByTwo(), {{1, 1, 1}, {1, 1, 0}});
    // Lacks three sticks of the figure, so it is used with k = 3 below.
    const auto twoOff = Without(FullTwoByTwo(), {{1, 1, 1}, {1, 1, 0}, {0, 0, 0}});
    struct Case {
        const char* name;
        Puzzle puzzle;
        std::vector<std::vector<Move>> expected;
        std::vector<std::string> lines;
    };
    // Each row ends at a different stage. Template b lacks two sticks, so with k = 1 it fails
    // while its moves are built. The second copy of a builds properly but reaches a grid already
    // accepted, so it counts as a duplicate and not as invalid.
    const std::vector<Case> cases{
        {"accept",
         TemplatePuzzle({a, b}),
         {{{1, 0, 1, true}, {0, 1, 0, true}}, {{1, 1, 0, true}, {1, 1, 1, true}}},
         {"[SolutionFinder] Template fast-path complete for test. Solutions found: 2. templatesSeen=2, "
          "accepted=2, "
          "buildRejected=0, validationRejected=0, duplicateRejected=0"}},
        {"mismatch",
         TemplatePuzzle({b}, 1),
         {},
         {"[SolutionFinder][Template] test: template[0] rejected at move-build stage: REMOVE mismatch: "
          "removeDiff=2, "
          "addDiff=0, required=1",
          "[SolutionFinder] Template fast-path produced no valid solutions for test. templatesSeen=1, "
          "accepted=0, "
          "buildRejected=1, validationRejected=0, duplicateRejected=0"}},
        {"shape mismatch",
         TemplatePuzzle({Array3D<bool>(2, 2, 2)}),
         {},
         {"[SolutionFinder][Template] test: template[0] rejected at move-build stage: template shape "
          "mismatch. "
          "template=2x2x2, puzzle=3x3x2"}},
        {"duplicate",
         TemplatePuzzle({a, a}),
         {{{1, 0, 1, true}, {0, 1, 0, true}}},
         {"[SolutionFinder][Template] test: template[1] produced duplicate final state",
          "[SolutionFinder] Template fast-path complete for test. Solutions found: 1. templatesSeen=2, "
          "accepted=1, "
          "buildRejected=0, validationRejected=0, duplicateRejected=1"}},
        {"three off", TemplatePuzzle({twoOff}, 3), {{{0, 0, 0, true}, {1, 1, 0, true}, {1, 1, 1, true}}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The empty fourth argument means no deadline. Strategy::Template keeps the finder from
        // falling back to the search when the templates fail.
        EXPECT_EQ(MovesOf(finder.FindAllSolutions(c.puzzle, 100, 100, {}, Strategy::Template)), c.expected);
        for (const auto& line : c.lines)
            EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_EQ(finder.LastSearchMode(), "template");
    }
}

TEST_F(FinderTest, TemplatesWithASolutionOffsetAreBuiltAndValidatedAtThatOffset) {
    // Two squares side by side; the template keeps the left one of a figure one column further left.
    std::vector<S> sticks = UnitSquare(1, 0);
    // The two squares share the stick (2,0,1), which is therefore set twice: the figure has seven
    // sticks, not eight.
    for (const auto& s : UnitSquare(2, 0))
        sticks.push_back(s);
    Array3D<bool> shape(4, 2, 2);
    for (const auto& s : sticks)
        shape.Set(s.x, s.y, s.z, true);
    auto p = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 3, shape);
    Array3D<bool> left(4, 2, 2);
    for (const auto& s : UnitSquare(0, 0))
        left.Set(s.x, s.y, s.z, true);
    p.Solutions = std::vector{left};
    // Added to a template's x to get the puzzle's x: the template square at column 0 lands on
    // column 1. The three sticks to remove are then those belonging only to the right-hand square.
    p.SolutionOffsetX = 1;
    for (bool fast : {true, false}) {
        SCOPED_TRACE(fast);
        finder.SetFastValidation(fast);
        log.Clear();
        const auto found = MovesOf(finder.FindAllSolutions(p, 100, 100, {}, Strategy::Template));
        const std::vector<std::vector<Move>> expected{{{2, 0, 0, true}, {3, 0, 1, true}, {2, 1, 0, true}}};
        EXPECT_EQ(found, expected);
        EXPECT_TRUE(log.ContainsSubstring("accepted=1, buildRejected=0, validationRejected=0"));
        // The exhaustive search against the same template goal finds the same grid.
        const std::vector<std::vector<Move>> bySearch{{{2, 0, 0, true}, {2, 1, 0, true}, {3, 0, 1, true}}};
        // The same three removals as the template path gives, listed with x outermost.
        EXPECT_EQ(MovesOf(finder.FindAllSolutions(p, 100, 100, {}, Strategy::Combinatorial)), bySearch);
    }
}

TEST_F(FinderTest, AutoSkipsTemplatesForAShapeCountGoalAndFallsBackWhenTheyFail) {
    auto withGoal = TemplatePuzzle({Without(FullTwoByTwo(), {{1, 0, 1}, {0, 1, 0}})});
    withGoal.GameShapeValue = 2;
    // The single template would give one answer at most, so four answers show that the search ran.
    EXPECT_EQ(finder.FindAllSolutions(withGoal, 100, 100).size(), 4u);
    EXPECT_FALSE(log.ContainsSubstring("Template fast-path"));
    EXPECT_EQ(finder.LastSearchMode(), "combinatorial");

    log.Clear();
    // The template asks for one removal while k is 2, so no moves can be built from it and the
    // automatic strategy goes on to the search.
    auto failing = TemplatePuzzle({Without(FullTwoByTwo(), {{1, 1, 1}})}); // one off, k = 2
    const auto found = finder.FindAllSolutions(failing, 100, 100);
    EXPECT_TRUE(log.ContainsSubstring("Template fast-path produced no valid solutions"));
    EXPECT_TRUE(log.ContainsSubstring("Starting combinatorial search for puzzle test"));
    EXPECT_TRUE(found.empty()); // no two removals reach a grid one stick short of the figure

    log.Clear();
    auto none = RemoveTwoLeaveTwo();
    // The same puzzle has four answers by search. Choosing the template strategy explicitly gives
    // an empty result and a log line instead of falling back.
    EXPECT_TRUE(finder.FindAllSolutions(none, 100, 100, {}, Strategy::Template).empty());
    EXPECT_TRUE(
        log.Contains("[SolutionFinder] Template strategy selected but puzzle has no template solutions."));
}

// Each search says how far it went: every candidate, or what stopped it first.
TEST_F(FinderTest, EverySearchReportsWhetherItTestedEveryCandidate) {
    auto remove = RemoveTwoLeaveTwo(); // C(12, 2) = 66 subsets, 4 answers
    auto move = remove;
    move.gameMode = Puzzle::GameMode::MOVE;
    move.GameModeValue = 1; // 12 sticks x 6 empty slots of the 3 x 3 grid
    auto add = remove;
    add.gameMode = Puzzle::GameMode::ADD;
    struct Case {
        const char* name;
        Puzzle puzzle;
        std::int32_t maxSolutions;
        std::int64_t maxStates;
        std::int64_t removeCap;
        std::int64_t tested, candidates;
        const char* stoppedBy;
    };
    // The solution limit stops at 25: the first answer pairs the sticks at positions 2 and 6 of
    // 12, and 11 + 10 + 3 = 24 subsets come before it. A state limit of 10 ends the move search at
    // 12, two lifted sticks with six free slots each. The additions number C(6,2) = 15.
    const std::vector<Case> cases{
        {"remove, all", remove, 100, 1, 100000, 66, 66, ""},
        {"remove, the subset cap", remove, 100, 100, 20, 20, 66, "max-states"},
        {"remove, the solution limit", remove, 1, 100, 100000, 25, 66, "max-solutions"},
        {"move, all", move, 100, 1000, 100000, 72, 72, ""},
        {"move, the state limit", move, 100, 10, 100000, 12, 72, "max-states"},
        {"add, all", add, 100, 1000, 100000, 15, 15, ""},
        {"add, the state limit", add, 100, 4, 100000, 4, 15, "max-states"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This cap bounds the removal rows, where maxStates has no effect: the first row passes
        // maxStates = 1 and still tests all 66.
        finder.SetRemoveSubsetCap(c.removeCap);
        finder.FindAllSolutions(c.puzzle, c.maxSolutions, c.maxStates, {}, Strategy::Combinatorial);
        const auto& report = finder.LastSearch();
        EXPECT_EQ(report.Tested, c.tested);
        EXPECT_EQ(report.Candidates, c.candidates);
        EXPECT_EQ(report.StoppedBy, c.stoppedBy);
        EXPECT_EQ(report.Complete(), std::string(c.stoppedBy).empty());
    }
    // Puts the default cap back, since the last case left its own on the finder.
    finder.SetRemoveSubsetCap(SolutionFinder::DefaultRemoveSubsetCap);
    finder.FindAllSolutions(remove, 100, 100, SolutionFinder::Clock::now() - std::chrono::seconds(1));
    EXPECT_EQ(finder.LastSearch().StoppedBy, "deadline");
    auto bfs = remove;
    bfs.gameMode = static_cast<Puzzle::GameMode>(9);
    finder.FindAllSolutions(bfs, 100, 1000000);
    EXPECT_TRUE(finder.LastSearch().Complete());
    // The breadth-first search gives no total of candidates in advance and reports -1, even when
    // it has run to its end.
    EXPECT_EQ(finder.LastSearch().Candidates, -1);
    finder.FindAllSolutions(bfs, 100, 3);
    EXPECT_EQ(finder.LastSearch().StoppedBy, "max-states");
    EXPECT_EQ(finder.LastSearch().Tested, 3);
}

// The search shared out over threads keeps what one thread keeps, in the same order, and reports
// the same counts, whether it runs to its end or a limit cuts it.
TEST_F(FinderTest, OneThreadAndManyFindTheSameAnswersInTheSameOrder) {
    // A 4 x 4 grid with a free slot all round: 305 million ways to move 3 of its 40 sticks,
    // 4808 of which leave 16 squares.
    Array3D<bool> shape(7, 7, 2);
    // Copied one step in from the edge of a 7 x 7 x 2 grid: 98 slots, 40 filled and 58 free. Three
    // moved sticks make C(40,3) * C(58,3) = 9880 * 30856 = 304857280 candidates.
    const auto grid = FullSquareGrid(4);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            for (int z = 0; z < 2; ++z)
                shape.Set(x + 1, y + 1, z, grid.Get(x, y, z));
    auto p = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 3, shape);
    p.GameShapeValue = 16;
    struct Case {
        const char* name;
        std::int32_t maxSolutions;
        std::int64_t maxStates;
        std::size_t answers;
    };
    // An answers value of 0 means no fixed number is expected: for the state limit, the runs are
    // only compared with each other.
    for (const auto& c :
         std::vector<Case>{{"every candidate", std::numeric_limits<std::int32_t>::max(),
                            std::numeric_limits<std::int64_t>::max(), 4808},
                           {"the solution limit", 1000, std::numeric_limits<std::int64_t>::max(), 1000},
                           {"the state limit", std::numeric_limits<std::int32_t>::max(), 150000000, 0}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<Move>> oneThread;
        SolutionFinder::SearchReport oneReport;
        std::vector<std::string> oneLog;
        // One thread must come first, as its answers, report and log are what the other runs are
        // compared with.
        for (int threads : {1, 2, 7}) {
            SCOPED_TRACE(testing::Message() << threads << " threads");
            log.Clear();
            finder.SetThreads(threads);
            const auto found = MovesOf(finder.FindAllSolutions(p, c.maxSolutions, c.maxStates));
            if (threads == 1) {
                oneThread = found;
                oneReport = finder.LastSearch();
                oneLog = log.Texts();
                if (c.answers > 0) {
                    EXPECT_EQ(found.size(), c.answers);
                }
                continue;
            }
            EXPECT_EQ(found, oneThread);
            EXPECT_EQ(finder.LastSearch().Tested, oneReport.Tested);
            EXPECT_EQ(finder.LastSearch().StoppedBy, oneReport.StoppedBy);
            // The whole log must match line for line, so no line may depend on the number of
            // threads or on which of them finishes first.
            EXPECT_EQ(log.Texts(), oneLog);
        }
    }
}

// A move search of more candidates than an int64 holds counts them as the int64 maximum.
TEST_F(FinderTest, TheCandidatesOfAHugeMoveSearchSaturate) {
    Array3D<bool> shape(16, 16, 2); // 256 slots of which every other holds a stick
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y)
            shape.Set(x, y, (x + y) % 2, true);
    // Each of the 256 points has a stick in one of its two directions, which leaves 256 sticks and
    // 256 free slots. C(256,64) alone is far beyond an int64, so both factors and their product
    // clamp.
    auto p = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 64, shape);
    p.GameShapeValue = 1;
    // The state limit of 0 stops the search before it tries any of these candidates, yet the total
    // must still be reported.
    EXPECT_TRUE(finder.FindAllSolutions(p, 10, 0).empty());
    EXPECT_EQ(finder.LastSearch().Candidates, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(finder.LastSearch().StoppedBy, "max-states");
}

// Offsets near the ends of the int range: a template stick shifted past what a slot number holds
// rejects the template; one shifted far but within the range leaves the figure, which no removal
// reaches. The exhaustive search matches neither, and nothing overflows.
TEST_F(FinderTest, TemplateOffsetsFarOffTheGridMatchNothing) {
    const auto a = Without(FullTwoByTwo(), {{1, 0, 1}, {0, 1, 0}});
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t dx, dy;
        const char* reason;
    };
    // In the last row the shifted template misses the figure entirely: all 12 sticks of the figure
    // count as removals and all 10 of the template as additions, and a pure removal allows no
    // additions.
    for (const auto& c :
         std::vector<Case>{{kMax, 0, "solution offset (2147483647, 0) moves the template off every slot"},
                           {kMin, kMax, "moves the template off every slot"},
                           {0, kMin, "REMOVE mismatch: removeDiff=12, addDiff=10"}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        auto p = TemplatePuzzle({a});
        p.SolutionOffsetX = c.dx;
        p.SolutionOffsetY = c.dy;
        for (bool fast : {true, false}) {
            finder.SetFastValidation(fast);
            log.Clear();
            EXPECT_TRUE(finder.FindAllSolutions(p, 10, 1000, {}, Strategy::Template).empty());
            EXPECT_TRUE(log.ContainsSubstring(c.reason));
            EXPECT_TRUE(finder.FindAllSolutions(p, 10, 1000, {}, Strategy::Combinatorial).empty());
        }
        // The grid is compared with itself as the template, so the offset is the one thing that
        // can make the match fail.
        EXPECT_FALSE(SolutionFinder::ValidateTemplateSolutions(a, {a}, c.dx, c.dy));
        EXPECT_FALSE(SolutionFinder::GetTemplateMatchAtPuzzleLocal(a, 0, 0, 0, c.dx, c.dy));
    }
}
