/*
 * Checks the geometry of the square board: the grid size and figure shift chosen for a puzzle, the
 * slot a tap falls on, what a build places, which clicks are let through and where a slot is
 * drawn. Positions have x growing to the right and y falling with the rows, so points on the board
 * have a negative y. Some tests use a board that was never built, as tap mapping and drawing need
 * no puzzle.
 */
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "game/Code/Features/Grid/SquareGridSizes.h"
#include "platform/Engine/Transform.h"
#include "tests/game/Code/Features/Grid/BoardFixture.h"

using namespace BoardTest;
using Features::Grid::SquareGridSizes;
using Features::Grid::SquareGridViewModel;

namespace {

// Two unit squares side by side: 7 sticks on a figure of 3 x 2 points.
std::shared_ptr<Puzzle> TwoSquares(Puzzle::GameMode mode, int gmv, int gsv) {
    // The third number of a stick is its direction, 0 horizontal and 1 vertical. The squares share
    // the vertical stick at (1, 0), hence 7 sticks and not 8.
    return MakePuzzle(Puzzle::ShapeModeType::SQUARE, mode, gmv, gsv, 3, 2,
                      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}});
}

class SquareBoard : public BoardFixture {};

} // namespace

TEST(SquareGridSizes, SizeAndShiftByScreenSizeAndFigure) {
    struct Case {
        Puzzle::ScreenSize size;
        int width, height;
        int col, row, colShift, rowShift;
    };
    // Width and height count points, not squares. A NORMAL figure 4 points wide gets 6 columns and
    // shift 1, so it fills columns 1 to 4 with one free on both sides; at 5 points wide it gets 5
    // columns and no shift.
    const Case cases[] = {
        {Puzzle::ScreenSize::NORMAL, 4, 3, 6, 6, 1, 1},
        {Puzzle::ScreenSize::NORMAL, 5, 5, 5, 6, 0, 0},
        {Puzzle::ScreenSize::NORMAL_PLUS, 3, 5, 5, 6, 1, 0},
        {Puzzle::ScreenSize::ALIGNMENT_OFF, 4, 6, 6, 6, 1, 0},
        {Puzzle::ScreenSize::BIG7, 7, 7, 8, 9, 0, 0},
        {Puzzle::ScreenSize::BIG5, 3, 6, 6, 7, 1, 0},
        {Puzzle::ScreenSize::BIG6, 6, 4, 7, 8, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Domain::EnumName(c.size) + " " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        Puzzle p;
        p.screenSize = c.size;
        p.shapeWidth = c.width;
        p.shapeHeight = c.height;
        const auto g = SquareGridSizes::Get(p);
        EXPECT_EQ(g.Col, c.col);
        EXPECT_EQ(g.Row, c.row);
        EXPECT_EQ(g.ColShift, c.colShift);
        EXPECT_EQ(g.RowShift, c.rowShift);
    }
}

TEST_F(SquareBoard, TapsMapToTheNearestStickLine) {
    auto board = Make<SquareGridViewModel>();
    struct Case {
        float x, y;
        GridSlot slot;
    };
    const Case cases[] = {
        {180, -10, {1, 0, H}},  {130, -20, {1, 0, V}}, {120, -60, {1, 0, V}},  {61, -61, {0, 0, V}},
        {-30, -20, {0, 0, V}},  {10, -110, {0, 0, V}}, {100, -100, {1, 0, V}}, {60, -120, {0, 1, H}},
        {250, -250, {2, 2, V}}, {300, 0, {2, 0, H}},   {5, -300, {0, 2, V}},   {70, 50, {0, 0, H}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(board->MapTap(c.x, c.y), c.slot);
    }
}

TEST_F(SquareBoard, BuildPlacesTheFigureCentresTheRootAndListsPlaceholders) {
    root.yShift = 40;
    auto board = Build<SquareGridViewModel>(TwoSquares(Puzzle::GameMode::MOVE, 1, 2));
    EXPECT_EQ(board->MatchLength, 122);
    EXPECT_EQ(board->Columns(), 5);
    EXPECT_EQ(board->Rows(), 6);
    EXPECT_EQ(board->_matchesInit, 7);
    EXPECT_EQ(board->Matches.Count(), 7u);
    EXPECT_TRUE(Has(*board, 1, 1, H));
    EXPECT_TRUE(Has(*board, 3, 1, V));
    // The root moves by half the span of the grid: 4 gaps of 122 give 488 and x = -244, 5 gaps
    // give 610 and y = 305, from which yShift is taken.
    EXPECT_EQ(board->_gameBoard->GetTransform().LocalPosition(),
              (Platform::Engine::Vector3{-244, 305 - 40, 0}));
    // Every slot but a horizontal one in the last column and a vertical one in the last row.
    EXPECT_EQ(board->MatchstickPlaces.Count(), static_cast<std::size_t>(5 * 6 * 2 - 6 - 5));
    int marked = 0;
    for (const auto& place : board->MatchstickPlaces) {
        EXPECT_FALSE(place->Position == H && place->Column == 4);
        EXPECT_FALSE(place->Position == V && place->Row == 5);
        marked += place->IsPartOfShape ? 1 : 0;
    }
    EXPECT_EQ(marked, 7);
    // A horizontal stick needs a point to its right and a vertical one a point below, so the last
    // column and the last row each lose one direction.
    EXPECT_FALSE(board->isInsideGrid(4, 0, H));
    EXPECT_FALSE(board->isInsideGrid(0, 5, V));
    EXPECT_TRUE(board->isInsideGrid(4, 4, V));
}

TEST_F(SquareBoard, ClicksOutsideTheBoardAreIgnoredAndRightClicksSelect) {
    auto board = Build<SquareGridViewModel>(TwoSquares(Puzzle::GameMode::MOVE, 1, 2));
    std::vector<Platform::Engine::Vector2> rightClicks;
    auto sub = board->OnRightClickSubject.Subscribe(
        [&](const Platform::Engine::Vector2& v) { rightClicks.push_back(v); });
    board->OnBoardClick(150, 122, std::nullopt); // above the top row
    // Half a stick length outside, 61, is already refused, while -60 further down is accepted.
    board->OnBoardClick(-61, -150, 0);           // left of the board
    EXPECT_EQ(board->HandSize(), 0u);
    // Button 1 selects the stick and reports the point, but takes nothing into the hand.
    board->OnBoardClick(150, -130, 1); // the stick (1, 1, H)
    ASSERT_EQ(rightClicks.size(), 1u);
    EXPECT_TRUE(board->getMatchSafe(1, 1, 0)->isSelected.Value());
    EXPECT_EQ(board->HandSize(), 0u);
    board->OnBoardClick(150, -130, 0);
    EXPECT_EQ(board->HandSize(), 1u);
    EXPECT_FALSE(Has(*board, 1, 1, H));
    board->OnBoardClick(-60, -150, 0); // just inside: the vertical stick (0, 1)
    EXPECT_EQ(board->HandSize(), 0u);
    EXPECT_TRUE(Has(*board, 0, 1, V));
}

TEST_F(SquareBoard, DrawingPositionsAndRotations) {
    auto board = Make<SquareGridViewModel>();
    // Set by hand because no build runs here. The halves are whole numbers, 71 / 2 = 35, which
    // lets the test compare exactly.
    board->MatchLength = 71;
    struct Case {
        GridSlot slot;
        float x, y, rotation;
    };
    // H and V are placed by column and row, 3 * 71 = 213. The sign and equals positions have fixed
    // places instead: the slot (7, 7) is drawn at x = 4 * 71 + 35 = 319, not at 497.
    const Case cases[] = {
        {{3, 2, H}, 213, -142, 0},
        {{3, 2, V}, 213, -142, -90},
        {{0, 0, GridPosition::Numbers_Sign1}, 35 + 71, -284, 0},
        {{5, 5, GridPosition::Numbers_Sign2}, 142, -248, -90},
        {{7, 7, GridPosition::Numbers_Equal1}, 319, -259, 0},
        {{7, 7, GridPosition::Numbers_Equal2}, 319, -294, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot.ToString());
        EXPECT_EQ(board->GetCoordsByGridPosition(c.slot), (Platform::Engine::Vector2{c.x, c.y}));
        EXPECT_EQ(board->GetRotationByPosition(c.slot.position), c.rotation);
    }
}
