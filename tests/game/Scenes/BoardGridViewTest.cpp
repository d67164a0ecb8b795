// The grid view and the solution overlay in the board scene: stick and placeholder objects,
// rebinding, stick sizing and selection, triangle cells, and the drawn solution.
#include "tests/game/Scenes/BoardSceneFixture.h"

#include <map>
#include <tuple>

#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Features/Board/BoardDataModel.h"
#include "game/Code/Features/Brief/BriefViewModel.h"
#include "game/Code/Features/Grid/AbstractGridView.h"
#include "game/Code/Features/Grid/MatchstickView.h"
#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "game/Code/Features/Solution/SolutionViewModel.h"
#include "platform/Engine/Input.h"
#include "platform/Input/EventSystem.h"
#include "platform/Render/Camera.h"
#include "platform/Render/Sprite.h"

namespace BoardSceneTests {

using Features::Grid::AbstractGridView;
using Features::Grid::MatchstickView;
using Platform::Engine::Vector3;

class BoardGridViewTest : public BoardSceneFixture {
protected:
    // The base SetUp must run first, because it resets the engine and points the resources at this
    // test's folder. The puzzle must then be on disk before LoadBoard, which builds the scene that
    // reads it. Levels count from 0 and files from 1, so level 0 is puzzle-1.
    void SetUp() override {
        BoardSceneFixture::SetUp();
        // Two squares side by side; the stored solution is the left one alone.
        WriteResource("puzzles/puzzle-1",
                      R"({"gameMode":"REMOVE","gameModeValue":3,"gameShapeValue":1,"shapeMode":"SQUARE",)"
                      R"("shapeWidth":3,"shapeHeight":2,"shape":["--","|||","--"],)"
                      R"("solutions":[["- ","|| ","- "]]})");
        LoadBoard(Core::ModeSelectorType::Shapes, 0);
        grid = FindObjectOfType<AbstractGridView>(true);
    }
    // Belongs to the scene, not to the test. It stays in use across Restart and LoadPuzzle, which
    // change the board under the same view.
    AbstractGridView* grid = nullptr;
};

// The figure's slots are marked stronger than the rest; where no stick can ever go (outside the
// figure of a remove puzzle) nothing is drawn. Every placeholder knows its view.
TEST_F(BoardGridViewTest, PlaceholdersMarkTheSlotsInPlay) {
    // The same figure as puzzle-1 but in a move puzzle, so the two cases differ only in how the
    // slots outside the figure are drawn.
    WriteResource("puzzles/puzzle-2",
                  R"({"gameMode":"MOVE","gameModeValue":1,"gameShapeValue":2,"shapeMode":"SQUARE",)"
                  R"("shapeWidth":3,"shapeHeight":2,"shape":["--","|||","--"]})");
    // The alpha expected outside the figure: 0 for the remove puzzle at level 0, 0.1 for the move
    // puzzle at level 1, where a stick may be put there.
    struct Case {
        int level;
        float outside;
    };
    for (const Case& c : {Case{0, 0.0f}, Case{1, 0.1f}}) {
        SCOPED_TRACE(c.level);
        services_.game->CurrentLevel = c.level;
        flow->LoadPuzzle();
        // Taken anew after each LoadPuzzle, so the loop looks at the board of this case and not at
        // the one before.
        const auto& board = *flow->gridViewModel;
        int inside = 0;
        int outside = 0;
        for (const auto& place : board.MatchstickPlaces) {
            ASSERT_TRUE(place->View);
            EXPECT_EQ(place->View->Object().Parent(), grid->gridRoot.Get());
            const float alpha = place->View->Alpha();
            if (place->IsPartOfShape) {
                EXPECT_EQ(alpha, 0.25f);
                ++inside;
            } else {
                EXPECT_EQ(alpha, c.outside);
                ++outside;
            }
        }
        // Two sticks in the top row, three upright and two below: 2 + 3 + 2 = 7.
        EXPECT_EQ(inside, 7) << "the figure's seven sticks";
        // Without this, a board with no slots outside the figure would pass with the outside alpha
        // never compared.
        EXPECT_GT(outside, 0);
    }
}

TEST_F(BoardGridViewTest, RebindingReleasesThePreviousBoard) {
    // Held across the restart so that the old board can still be changed once the view has moved
    // on to the new one.
    auto first = flow->gridViewModel;
    flow->Restart();
    // Counted after the restart, so it is the new board's number of objects. A view still
    // listening to the old board would add a child for the stick put there next, and the count
    // would grow.
    const std::size_t objects = grid->gridRoot->ChildCount();
    first->SetMatch(0, 0, Domain::GridPosition::Vertical_Center, std::make_shared<Domain::Match>());
    EXPECT_EQ(grid->gridRoot->ChildCount(), objects) << "the old board draws nothing";
}

TEST_F(BoardGridViewTest, TakingAStickReturnsItsObjectAndSelectionFollowsTheStick) {
    auto& board = *flow->gridViewModel;
    auto stick = board.getMatchSafe(board.ColShift, board.RowShift, 0);
    ASSERT_TRUE(stick && stick->sceneObject);
    auto* view = stick->sceneObject->GetComponent<MatchstickView>();
    ASSERT_NE(view, nullptr);
    // No frame is stepped between the change and the check: the view has to react to the value
    // itself, not on a later update.
    stick->isSelected.SetValue(true);
    EXPECT_TRUE(view->selection->ActiveSelf());
    stick->isSelected.SetValue(false);
    EXPECT_FALSE(view->selection->ActiveSelf());

    // The handle is copied before the removal, so the checks below do not depend on what the
    // stick's own sceneObject holds afterwards. It would test false if the object had been
    // destroyed.
    Platform::Engine::Ref<SceneObject> object = stick->sceneObject;
    board.removeFromGrid(stick);
    EXPECT_TRUE(object) << "pooled, not destroyed";
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(BoardGridViewTest, ATapOnAStickTakesItIntoTheHand) {
    // The tap here goes through pointer input and the frame loop instead of a direct call to the
    // view, so an event system has to be in the scene.
    SceneObject::Create("EventSystem").AddComponent<Platform::Input::EventSystem>();
    // The hand starts empty, so the size of 1 at the end counts the tapped stick alone.
    flow->gridViewModel->matchStack.clear();
    Resolve<Features::Brief::BriefViewModel>()->IsVisible.SetValue(false);
    Step();
    auto& board = *flow->gridViewModel;
    const Features::Grid::GridSlot slot{board.ColShift, board.RowShift,
                                        Domain::GridPosition::Horizontal_Left};
    ASSERT_TRUE(board.getMatchSafe(slot.column, slot.row, 0));
    // The middle of the stick, on screen.
    const auto at = board.GetCoordsByGridPosition(slot);
    // The slot's coordinates are the stick's left end in the grid root's units. Half a length
    // along x gives the middle, which holds only for a horizontal stick.
    const Vector3 world =
        grid->gridRoot->GetTransform().TransformPoint({at.x + board.MatchLength / 2.0f, at.y, 0});
    const Vector3 screen = Platform::Render::Camera::Main()->WorldToScreenPoint(world);
    Platform::Engine::Input::SetPointerPosition({screen.x, screen.y});
    // Press and release each get a frame of their own, so the input is seen going down and then
    // up.
    Platform::Engine::Input::PressPointer(0);
    Step();
    Platform::Engine::Input::ReleasePointer(0);
    Step();
    EXPECT_FALSE(board.getMatchSafe(slot.column, slot.row, 0));
    EXPECT_EQ(flow->StackSize.Value(), 1);
}

// The sprite has one pixel per unit and its pivot in the middle. The body is therefore scaled by
// length / pixels and moved right by half the length: 488 pixels at length 122 give scale 122 /
// 488 = 0.25 and x = 61, so the stick runs from 0 to 122.
TEST_F(BoardGridViewTest, AStickSpansItsLengthFromItsOrigin) {
    struct Case {
        float spritePixels, length, scale;
    };
    for (const Case& c : {Case{122, 122, 1}, Case{488, 122, 0.25f}, Case{488, 71, 71.0f / 488}}) {
        SCOPED_TRACE(c.length);
        SceneObject& stick = SceneObject::Create("Stick");
        SceneObject& body = SceneObject::Create("Sprite", &stick);
        body.AddComponent<Platform::Render::SpriteRenderer>().sprite =
            Platform::Render::Sprite::Create("matchstick", {0, 0, c.spritePixels, 40}, {0.5f, 0.5f}, 1);
        auto& view = stick.AddComponent<MatchstickView>();
        view.setWidth(c.length);
        EXPECT_FLOAT_EQ(body.GetTransform().LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(body.GetTransform().LocalPosition().x, c.length / 2);
    }
}

// Pooled stick objects come back under the pool with the board's scale baked in; a second board
// drawn from them must look exactly like the first.
TEST_F(BoardGridViewTest, ASecondBoardDrawsItsSticksLikeTheFirst) {
    // Collects the world bounds of every stick by slot. The lambda returns a value, so it cannot
    // use ASSERT, which returns nothing; a missing object is reported by EXPECT and then skipped
    // before it is dereferenced.
    auto drawn = [this] {
        std::map<std::tuple<int, int, int>, Platform::Engine::Rect> bounds;
        for (const auto& [slot, stick] : flow->gridViewModel->Matches) {
            EXPECT_TRUE(stick->sceneObject);
            if (!stick->sceneObject)
                continue;
            const auto* sprite =
                stick->sceneObject->GetChild(0)->GetComponent<Platform::Render::SpriteRenderer>();
            bounds[{slot.column, slot.row, static_cast<int>(slot.position)}] = sprite->WorldBounds();
        }
        return bounds;
    };
    const auto first = drawn();
    ASSERT_EQ(first.size(), 7u);
    // Two restarts, because a scale left on a pooled object could grow or shrink again with each
    // reuse. Both rounds are compared with the first board, so small drifts cannot add up unseen.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        flow->Restart();
        Step();
        const auto again = drawn();
        ASSERT_EQ(again.size(), first.size());
        for (const auto& [slot, b] : first) {
            ASSERT_TRUE(again.contains(slot));
            const auto& a = again.at(slot);
            EXPECT_NEAR(a.xMin(), b.xMin(), 0.5f);
            EXPECT_NEAR(a.xMax(), b.xMax(), 0.5f);
            EXPECT_NEAR(a.yMin(), b.yMin(), 0.5f);
            EXPECT_NEAR(a.yMax(), b.yMax(), 0.5f);
        }
    }
}

TEST_F(BoardGridViewTest, SolutionIsDrawnCentredAndGoesBackToThePoolOnClose) {
    auto solution = Resolve<Features::Solution::SolutionViewModel>();
    const SceneObject& root = *grid->solutionRoot;
    // The second round draws the solution again after the first has given its sticks back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        solution->Open();
        ASSERT_EQ(root.ChildCount(), 4u) << "the left square";
        // The limits start far outside the scene, so the first stick replaces all four. The middle
        // of the resulting box is then compared with the world origin.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (SceneObject* stick : root.Children()) {
            const auto b =
                stick->GetChild(0)->GetComponent<Platform::Render::SpriteRenderer>()->WorldBounds();
            minX = std::min(minX, b.xMin());
            maxX = std::max(maxX, b.xMax());
            minY = std::min(minY, b.yMin());
            maxY = std::max(maxY, b.yMax());
        }
        EXPECT_NEAR((minX + maxX) / 2, 0, 0.5f);
        EXPECT_NEAR((minY + maxY) / 2, 0, 0.5f);
        // Read just before Close, since the count is stored and carries over from round to round;
        // only the rise by one matters.
        const int attempts = InterstitialAttempts();
        solution->Close();
        EXPECT_EQ(InterstitialAttempts(), attempts + 1);
        EXPECT_EQ(root.ChildCount(), 0u) << "every stick went back to the pool";
        Step();
    }
}

TEST_F(BoardGridViewTest, TriangleCellsPointUpAndDownByTheirIndex) {
    // The rows alternate between flat and slanted sticks: an empty flat row, two slanted sticks,
    // then one flat stick, which makes a single triangle of three.
    WriteResource("puzzles/puzzle-2",
                  R"({"gameMode":"REMOVE","gameModeValue":1,"gameShapeValue":1,)"
                  R"("shapeMode":"TRIANGLE","shapeWidth":2,"shapeHeight":2,"shape":["","/\\","-"]})");
    services_.game->CurrentLevel = 1;
    flow->Restart();
    auto* board = dynamic_cast<Features::Grid::NewTriangleGridViewModel*>(flow->gridViewModel.get());
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(grid->gridRoot->ActiveSelf());
    EXPECT_TRUE(grid->flatTriGridRoot->ActiveSelf());
    int cells = 0;
    for (const auto& p : board->Grid()->Points()) {
        const auto& cell = (*board->Grid())[p];
        ASSERT_TRUE(cell && cell->CellObject);
        const float turn = cell->CellObject->GetChild(0)->GetTransform().LocalEulerAngles().z;
        // Index 1 is the cell turned by half a circle, index 0 the one left upright.
        EXPECT_NEAR(turn, p.I == 1 ? 180.0f : 0.0f, 0.01f);
        ++cells;
    }
    // The grid covers the whole board and not just the 2 x 2 figure: 7 x 7 places with two
    // triangles each make 98 cells.
    EXPECT_EQ(cells, 7 * 7 * 2);
    EXPECT_EQ(board->Matches.Count(), 3u);
    for (const auto& [slot, stick] : board->Matches)
        EXPECT_EQ(stick->sceneObject->GetTransform().Parent(), &grid->flatTriGridRoot->GetTransform());
}

} // namespace BoardSceneTests
