/*
 * Plays the number levels on a headless board, and checks the search that finds answers to such
 * equations. Each level has to be false as laid out, true in its stored solution and winnable in
 * the moves its type gives, and is compared with the level before it. The search test goes the
 * other way, from an equation to its wins, and plays each win back.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/Code/Domain/NumberPuzzleType.h"
#include "tests/tools/content/ContentFixture.h"
#include "tools/content/NumberBoardSearch.h"

using namespace ContentTest;

namespace {

class NumberPuzzles : public ContentFixture {};

// True when only the operands are swapped, as in "1+6=7" and "6+1=7". Both texts need five
// characters, which the caller asserts first; index 3 is skipped because it holds the equals sign.
bool Mirrored(const std::string& a, const std::string& b) {
    return a[1] == b[1] && a[0] == b[2] && a[2] == b[0] && a[4] == b[4];
}

} // namespace

TEST_F(NumberPuzzles, EveryLevelIsFalseAsLaidOutAndItsSolutionWinsWithTheRightNumberOfMoves) {
    Content::HeadlessBoard host;
    std::string previous;
    int move1 = 0;
    for (int n = 1; n <= Core::GameDataModel::NumbersNumber; ++n) {
        SCOPED_TRACE("number-puzzle-" + std::to_string(n));
        const auto level = NumberLevel(n);
        ASSERT_TRUE(level.has_value());
        const std::string& text = level->getPuzzle();
        ASSERT_EQ(text.size(), 5u);
        EXPECT_TRUE(text[1] == '+' || text[1] == '-') << text;
        EXPECT_EQ(text[3], '=') << text;

        const auto laidOut = Content::ReadLayout(host, text);
        EXPECT_EQ(laidOut.Text(), text) << "every character is a digit the board shows";
        EXPECT_FALSE(laidOut.IsTrue()) << text;

        const auto shown = Content::ReadLayout(host, level->getSolution());
        EXPECT_EQ(shown.Text(), level->getSolution());
        EXPECT_TRUE(shown.IsTrue()) << level->getSolution();

        const int moves = Domain::NumberPuzzleTypeMoves(level->getType());
        ASSERT_TRUE(moves == 1 || moves == 2);
        EXPECT_TRUE(Content::PlaysToWin(host, text, level->getSolution(), moves))
            << text << " -> " << level->getSolution();

        if (n == 1) {
            EXPECT_EQ(moves, 1) << "the ramp starts with one-stick puzzles";
        }
        if (!previous.empty()) {
            EXPECT_NE(text, previous);
            EXPECT_FALSE(Mirrored(text, previous)) << previous << " then " << text;
        }
        previous = text;
        move1 += moves == 1 ? 1 : 0;
    }
    EXPECT_FALSE(NumberLevel(Core::GameDataModel::NumbersNumber + 1).has_value());
    // Both kinds of level must occur: at least one with one move and at least one with two.
    EXPECT_GT(move1, 0);
    EXPECT_LT(move1, Core::GameDataModel::NumbersNumber);
}

TEST_F(NumberPuzzles, TheBoardSearchFindsTheKnownAnswers) {
    // The search the generator runs, on equations whose answers are plain to see.
    struct Case {
        const char* equation;
        int moves;
        std::vector<std::string> includes;
        std::vector<std::string> excludes;
    };
    // "0+1=7" has two one-move answers here: a stick shifted inside the 0 gives "6+1=7", and the
    // plus's upright put into the 0 gives "8-1=7". "0+1=1" is one move from "0-1=7", so it does
    // not count as a win in two.
    const Case cases[] = {
        {"0+1=7", 1, {"6+1=7", "8-1=7"}, {"0+1=7"}},
        {"0-1=7", 1, {"0+1=1"}, {"6+1=7"}},   // turning the minus is itself a move
        {"0-1=7", 2, {}, {"0+1=1", "6+1=7"}}, // the board keeps its number of sticks
    };
    Content::HeadlessBoard host;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.equation) + " in " + std::to_string(c.moves));
        const auto wins = Content::FindNumberBoardWins(host, c.equation, c.moves);
        for (const auto& w : c.includes)
            EXPECT_NE(std::find(wins.begin(), wins.end(), w), wins.end()) << w;
        for (const auto& w : c.excludes)
            EXPECT_EQ(std::find(wins.begin(), wins.end(), w), wins.end()) << w;
        // The lists above are partial, so other wins are allowed, provided they play through on
        // the board.
        for (const auto& w : wins)
            EXPECT_TRUE(Content::PlaysToWin(host, c.equation, w, c.moves)) << w;
    }
}
