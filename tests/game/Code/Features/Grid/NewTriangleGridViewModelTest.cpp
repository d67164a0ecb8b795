#include <algorithm>
#include <cmath>
#include <map>

#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/TriCellPointUtils.h"
#include "game/Code/Features/Grid/TriangleGridSizes.h"
#include "tests/game/Code/Features/Grid/BoardFixture.h"

using namespace BoardTest;
using Features::Grid::NewTriangleGridViewModel;
using Features::Grid::TriangleGridSizes;
using Features::Grid::TriCellPointUtils;
using Platform::TriGrid::TriCellPoint;

namespace {

class TriangleBoard : public BoardFixture {
protected:
    std::shared_ptr<NewTriangleGridViewModel> BuildBig7() {
        auto p = MakePuzzle(Puzzle::ShapeModeType::TRIANGLE, Puzzle::GameMode::MOVE, 1, 1, 2, 2,
                            {{0, 0, 0}, {0, 0, 1}, {0, 1, 2}});
        p->screenSize = Puzzle::ScreenSize::BIG7;
        return Build<NewTriangleGridViewModel>(p);
    }
};

// Where the triangle grid puts a lattice point, in stick lengths: odd rows half a stick left.
Platform::Engine::Vector2 PointOf(int x, int y) {
    return {static_cast<float>(x) + (y % 2 == 0 ? 0.5f : 0.0f), static_cast<float>(y)};
}

Platform::Engine::Vector2 SlotMiddle(int x, int y, int z) {
    const int p = y % 2;
    const auto a = PointOf(x, y);
    const auto b = z == 2 ? PointOf(x + 1, y) : z == 0 ? PointOf(x - p, y + 1) : PointOf(x + 1 - p, y + 1);
    return (a + b) * 0.5f;
}

} // namespace

TEST(TriCellPointUtils, FromMapsSlotsToTheirCells) {
    struct Case {
        GridSlot slot;
        TriCellPoint cell;
    };
    const Case cases[] = {
        {{0, 0, H}, {1, 0, 1}}, {{0, 0, R}, {2, -1, 1}}, {{3, 3, V}, {2, 3, 1}}, {{0, 1, V}, {0, 1, 1}},
        {{2, 2, H}, {2, 2, 1}}, {{0, 4, H}, {-1, 4, 1}}, {{2, 5, R}, {1, 4, 1}}, {{5, 6, R}, {4, 5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot.ToString());
        EXPECT_EQ(TriCellPointUtils::From(c.slot.column, c.slot.row, c.slot.position), c.cell);
    }
}

TEST(TriangleGridSizes, SizeAndShiftByScreenSizeAndName) {
    struct Case {
        Puzzle::ScreenSize size;
        const char* name;
        int col, row, colShift, rowShift;
    };
    const Case cases[] = {
        {Puzzle::ScreenSize::NORMAL, "", 6, 7, 1, 2},
        {Puzzle::ScreenSize::NORMAL_PLUS, "T1", 6, 7, 1, 2},
        {Puzzle::ScreenSize::BIG5, "", 6, 7, 1, 2},
        {Puzzle::ScreenSize::BIG6, "", 7, 8, 1, 2},
        {Puzzle::ScreenSize::BIG7, "", 8, 9, 1, 2},
        {Puzzle::ScreenSize::ALIGNMENT_OFF, "", 6, 7, 0, 0},
        {Puzzle::ScreenSize::BIG7, "M_12", 8, 9, 0, 0},
        {Puzzle::ScreenSize::NORMAL, "M_", 6, 7, 0, 0},
        {Puzzle::ScreenSize::NORMAL, "m_1", 6, 7, 1, 2},
        {Puzzle::ScreenSize::NORMAL, "XM_1", 6, 7, 1, 2},
        {static_cast<Puzzle::ScreenSize>(9), "", 6, 7, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Domain::EnumName(c.size) + " '" + c.name + "'");
        Puzzle p;
        p.screenSize = c.size;
        p.Name = c.name;
        const auto g = TriangleGridSizes::Get(p);
        EXPECT_EQ(g.Col, c.col);
        EXPECT_EQ(g.Row, c.row);
        EXPECT_EQ(g.ColShift, c.colShift);
        EXPECT_EQ(g.RowShift, c.rowShift);
    }
}

TEST_F(TriangleBoard, BuildMakesTheLatticeTheSlotsAndTheFigure) {
    int ready = 0;
    auto board = Make<NewTriangleGridViewModel>();
    auto sub = board->OnBoardReady.Subscribe([&] { ++ready; });
    auto p = MakePuzzle(Puzzle::ShapeModeType::TRIANGLE, Puzzle::GameMode::MOVE, 1, 1, 2, 2,
                        {{0, 0, 0}, {0, 0, 1}, {0, 1, 2}});
    p->screenSize = Puzzle::ScreenSize::BIG7;
    board->Build(p);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(board->GetPositions().Size(), std::make_tuple(8, 9, 3));
    EXPECT_EQ(board->Grid()->Width(), 9);
    EXPECT_EQ(board->Grid()->Height(), 9);
    EXPECT_EQ(board->_matchesInit, 3);
    EXPECT_TRUE(Has(*board, 1, 2, H));
    EXPECT_TRUE(Has(*board, 1, 3, R));
    EXPECT_FLOAT_EQ(board->Scale(), 71.0f / 130.0f);
    EXPECT_EQ(board->_gameBoard.Get(), root.board.Get());
    EXPECT_EQ(board->calculateShapes(false).Shapes, 1);
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 9; ++r)
            for (GridPosition pos : {H, V, R})
                EXPECT_TRUE(board->isInsideGrid(c, r, pos)) << c << "," << r;

    int cleared = 0;
    auto clearSub = board->OnClear.Subscribe([&] { ++cleared; });
    auto square = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 1, 1, 2, 2, {});
    board->BuildBoard(square);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(board->Grid(), nullptr);
    EXPECT_EQ(board->puzzle(), square.get());
    EXPECT_FALSE(board->isInsideGrid(0, 0, H));
}

TEST_F(TriangleBoard, EverySlotIsDrawnOnItsOwnEdgeAndClickedBack) {
    auto board = BuildBig7();
    const float w = 112.5f * board->Scale();
    const float h = 99.0f * board->Scale();
    const auto edgeOf = [&](int c, int r, int z) {
        const auto pos = static_cast<GridPosition>(z);
        return board->GetEdgePosition(board->GetEdgePoint(TriCellPointUtils::From(c, r, pos), pos));
    };
    // The slot (0, 0, Right) fixes the offset between the two frames; every other slot must agree.
    const auto origin =
        edgeOf(0, 0, 2) - Platform::Engine::Vector2{SlotMiddle(0, 0, 2).x * w, -SlotMiddle(0, 0, 2).y * h};
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 9; ++r)
            for (int z = 0; z < 3; ++z) {
                SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r) + "," + std::to_string(z));
                const auto drawn = edgeOf(c, r, z);
                const auto m = SlotMiddle(c, r, z);
                EXPECT_NEAR(drawn.x, origin.x + m.x * w, 1e-2);
                EXPECT_NEAR(drawn.y, origin.y - m.y * h, 1e-2);
                const GridSlot expected{c, r, static_cast<GridPosition>(z)};
                for (const auto& nudge : {Platform::Engine::Vector2{0, 0}, Platform::Engine::Vector2{3, 2},
                                          Platform::Engine::Vector2{-2, -3}}) {
                    const auto target = board->TryGetGridClickTarget(drawn.x + nudge.x, drawn.y + nudge.y);
                    ASSERT_TRUE(target.has_value());
                    EXPECT_EQ(*target, expected);
                }
            }
}

// The slots lie in a screen rectangle (odd rows half a stick left); the drawn cells must cover
// that rectangle, not a band leaning along the rows, and both must sit in the middle of the screen.
TEST_F(TriangleBoard, TheCellsAndTheSlotsShareAScreenRectangleInTheMiddle) {
    auto board = BuildBig7();
    const float w = 112.5f * board->Scale();
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 9; ++r)
            for (int z = 0; z < 3; ++z) {
                const auto pos = static_cast<GridPosition>(z);
                const auto at =
                    board->GetEdgePosition(board->GetEdgePoint(TriCellPointUtils::From(c, r, pos), pos));
                minX = std::min(minX, at.x);
                maxX = std::max(maxX, at.x);
                minY = std::min(minY, at.y);
                maxY = std::max(maxY, at.y);
            }
    EXPECT_NEAR((minX + maxX) / 2, 0, 0.5f) << "the slots are centred across the screen";
    EXPECT_NEAR((minY + maxY) / 2, 0, w / 2) << "and down it";

    std::map<int, std::pair<float, float>> rows;
    float cellsMin = 1e9f, cellsMax = -1e9f;
    for (const TriCellPoint& p : board->Grid()->Points()) {
        const float x = board->Map()->Position(p).x;
        auto [it, added] = rows.try_emplace(p.Y, x, x);
        it->second = {std::min(it->second.first, x), std::max(it->second.second, x)};
        cellsMin = std::min(cellsMin, x);
        cellsMax = std::max(cellsMax, x);
    }
    ASSERT_EQ(rows.size(), 9u);
    for (const auto& [row, span] : rows) {
        SCOPED_TRACE(row);
        // Rows alternate by half a cell, as the slots do; none drifts further.
        EXPECT_NEAR(span.first, rows.at(0).first, w / 2 + 0.01f);
        EXPECT_NEAR(span.second, rows.at(0).second, w / 2 + 0.01f);
    }
    // The lattice has one column more than the board, on its right.
    EXPECT_NEAR((cellsMin + cellsMax) / 2, 0, w) << "the cells lie around the slots";
    EXPECT_LE(cellsMin, minX + w / 2);
    EXPECT_GE(cellsMax, maxX - w / 2);
}

TEST_F(TriangleBoard, ClicksGoThroughTheMoveRuleAndRightClicksSelect) {
    auto board = BuildBig7();
    const auto stick = board->getMatchSafe(1, 2, 0);
    const auto at = board->GetEdgePosition(stick->EdgePoint);
    board->OnBoardClick(at.x, at.y, 1);
    EXPECT_TRUE(stick->isSelected.Value());
    board->OnBoardClick(at.x, at.y, 0);
    EXPECT_FALSE(Has(*board, 1, 2, H));
    EXPECT_EQ(board->HandSize(), 1u);
    EXPECT_EQ(board->matchsticks.size(), 2u);
    EXPECT_TRUE(log.Contains("colRowPos = [1, 2, 0]"));
    // Far off the board the nearest edge has no slot.
    board->OnBoardClick(2000, 2000, 0);
    EXPECT_EQ(board->HandSize(), 1u);
}

TEST_F(TriangleBoard, RotationsAndMirrorsMoveTheSelection) {
    auto board = BuildBig7();
    struct Case {
        GridPosition pos;
        float rotation;
    };
    for (const auto& c : {Case{H, -120}, Case{V, -60}, Case{R, 0}})
        EXPECT_EQ(board->GetRotationByPosition(c.pos), c.rotation);

    board->SelectMatch(1, 2, H);
    board->RotateSelectedClockwise(120);
    const auto selected = board->GetSelectedMatches();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_NE(selected[0], (GridSlot{1, 2, H}));
    board->DeselectAll();
    board->SelectMatch(1, 2, H);
    board->ReflectSelectedVertical();
    EXPECT_EQ(board->GetSelectedMatches(), (std::vector<GridSlot>{{1, 2, V}}));
    board->SelectMatch(4, 4, R);
    EXPECT_TRUE(log.Contains("No matchstick found at (4, 4, Right)"));
    board->DeselectAll();
    board->CreateMatch(7, 2, R, board->puzzle()); // moves the centre to the right, away from the triangle
    board->SelectMatch(1, 2, H);                  // turned half round it lands where no stick is
    EXPECT_THROW(board->RotateSelectedClockwise(180), Platform::KeyNotFoundError);
    EXPECT_TRUE(board->GetSelectedMatches().empty());
    EXPECT_EQ(board->GetAllMatches().size(), 4u);
}

TEST_F(TriangleBoard, ASolutionMoveSelectsTheStickInItsSlot) {
    auto board = BuildBig7();
    board->SelectMatch(Geometry::SolutionFinder::Move{1, 2, 0, true});
    EXPECT_EQ(board->GetSelectedMatches(), (std::vector<GridSlot>{{1, 2, H}}));
    board->SelectMatch(Geometry::SolutionFinder::Move{4, 4, 2, false});
    EXPECT_TRUE(log.Contains("No matchstick found at (4, 4, Right)"));
    EXPECT_EQ(board->GetSelectedMatches().size(), 1u);
}
