/*
 * Tests which slots a triangle board accepts and how clicks turn into slots. The first test builds
 * a board from a figure at its edge and probes slots around the border; the second goes from slot
 * to coordinates and back through MapClick for the slots inside the board.
 */
#include "game/Code/Geometry/Triangle/TriangleGridViewModel.h"
#include "tests/game/Code/Features/Grid/BoardFixture.h"

using namespace BoardTest;
using Assets::Scripts::Geometry::Triangle::TriangleGridViewModel;

namespace {
// Adds nothing to BoardFixture and only gives these tests their own suite name.
class LegacyTriangleBoard : public BoardFixture {};
} // namespace

TEST_F(LegacyTriangleBoard, SlotsInsideTheBoardByRowParity) {
    // A figure stick on a refused slot: (5, 0, Horizontal_Left) shifts to board column 6, an even row's last.
    auto p = MakePuzzle(Puzzle::ShapeModeType::TRIANGLE, Puzzle::GameMode::MOVE, 1, 1, 6, 2,
                        {{0, 0, 0}, {0, 0, 1}, {0, 1, 2}, {4, 0, 1}});
    p->Name = "M_edge"; // no shift, so the figure sits at the board's edge
    auto board = Build<TriangleGridViewModel>(p);
    EXPECT_EQ(board->_matchesInit, 4);
    EXPECT_EQ(board->Matches.Count(), 4u);
    struct Case {
        GridSlot slot;
        bool inside;
    };
    // Odd rows lie half a stick further left, so for H the border columns swap with parity: (0, 0)
    // and (5, 1) are inside, (0, 1) and (5, 0) are not. Row 6 takes R but neither H nor V.
    const Case cases[] = {
        {{0, 6, H}, false},
        {{0, 1, H}, false},
        {{5, 0, H}, false},
        {{5, 1, H}, true},
        {{0, 0, H}, true},
        {{2, 6, V}, false},
        {{5, 3, V}, false},
        {{4, 3, V}, true},
        {{5, 1, R}, false},
        {{4, 0, R}, false},
        {{4, 1, R}, true},
        {{3, 6, R}, true},
        {{3, 6, GridPosition::Numbers_Sign1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot.ToString());
        EXPECT_EQ(board->isInsideGrid(c.slot.column, c.slot.row, c.slot.position), c.inside);
    }
    EXPECT_EQ(board->CreateMatch(5, 0, H, p.get()), nullptr);
    ASSERT_GE(board->MatchstickPlaces.Count(), 3u);
    // The order of the first three places is part of what is checked, not just their presence.
    EXPECT_EQ(board->MatchstickPlaces[0]->Position, R);
    EXPECT_EQ(board->MatchstickPlaces[1]->Position, V);
    EXPECT_EQ(board->MatchstickPlaces[2]->Position, H);
}

TEST_F(LegacyTriangleBoard, ClicksMapToSlotsAndStopLeftOfTheBoard) {
    auto p = MakePuzzle(Puzzle::ShapeModeType::TRIANGLE, Puzzle::GameMode::MOVE, 1, 1, 2, 2, {});
    auto board = Build<TriangleGridViewModel>(p);
    // Stick length and the distance between rows, which is the height of an equilateral triangle
    // of that side.
    const float L = 122, H2 = L * 0.8660254f;
    // The middle of each drawn stick maps back to its slot.
    for (int c = 0; c < board->Columns(); ++c)
        for (int r = 0; r < board->Rows(); ++r)
            for (GridPosition pos : {H, V, R}) {
                if (!board->isInsideGrid(c, r, pos))
                    continue;
                const auto a = board->GetCoordsByGridPosition({c, r, pos});
                // The coordinates give the stick's starting vertex, so half its extent is added to
                // reach the middle; y falls as rows go down.
                const float dx = pos == R ? L / 2 : (pos == H ? -L / 4 : L / 4);
                const float dy = pos == R ? 0 : -H2 / 2;
                const auto slot = board->MapClick(a.x + dx, a.y + dy);
                SCOPED_TRACE((GridSlot{c, r, pos}).ToString());
                ASSERT_TRUE(slot.has_value());
                EXPECT_EQ(*slot, (GridSlot{c, r, pos}));
            }
    // -70 is just over half a stick (61) left of zero and still lands in column 0, while -130 is
    // over a whole stick away and gives no slot.
    EXPECT_EQ(board->MapClick(-70, -40)->column, 0); // half-column -1
    EXPECT_FALSE(board->MapClick(-130, -10).has_value());
    EXPECT_EQ(board->GetRotationByPosition(H), -120);
    EXPECT_EQ(board->GetCoordsByGridPosition({2, 1, V}), (Platform::Engine::Vector2{244, -105}));
    // Row 2 is even, so x is 2.5 * 122 = 305, against 2 * 122 = 244 in row 1; 2 * 105.66 gives 211
    // without its fraction.
    EXPECT_EQ(board->GetCoordsByGridPosition({2, 2, V}), (Platform::Engine::Vector2{305, -211}));
}
