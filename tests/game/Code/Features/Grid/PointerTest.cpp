// A click on the board goes through the main camera into the board root's own plane, and from
// there through the click filter to the move rule.
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "platform/Engine/Input.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/Transform.h"
#include "platform/Render/Camera.h"
#include "tests/game/Code/Features/Grid/BoardFixture.h"

using namespace BoardTest;
using Features::Grid::AbstractGridViewModel;
using Features::Grid::SquareGridViewModel;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// A camera off the origin and a board root moved and scaled: every step of the
// conversion shows in the result.
class PointerTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Platform::Engine::Screen::SetSize(540, 960);
        auto& cameraObject = Platform::Engine::SceneObject::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({100, -50, -10});
        camera = &cameraObject.AddComponent<Platform::Render::Camera>();
        camera->orthographicSize = 960; // two world units to a pixel
        auto& t = root.board->GetTransform();
        t.SetPosition({-200, 300, 0});
        t.SetLocalScale({2, 2, 1});
    }
    Platform::Render::Camera* camera = nullptr;
};

std::shared_ptr<Puzzle> OneSquare() {
    return MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 1, 1, 2, 2,
                      {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}});
}

} // namespace

TEST_F(PointerTest, ScreenPointsLandInTheBoardRootsPlane) {
    struct Case {
        Vector2 screen;
        Vector2 local;
    };
    // Screen centre (270, 480) is the camera's (100, -50); a pixel is two units, the root's unit two.
    const Case cases[] = {
        {{270, 480}, {150, -175}},
        {{0, 0}, {-120, -655}},
        {{540, 960}, {420, 305}},
        {{320, 430}, {200, -225}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "," << c.screen.y);
        const Vector3 p = AbstractGridViewModel::ScreenToWorld(root.board, c.screen);
        EXPECT_NEAR(p.x, c.local.x, 1e-3);
        EXPECT_NEAR(p.y, c.local.y, 1e-3);
        EXPECT_NEAR(p.z, 0, 1e-3);
        Platform::Engine::Input::SetPointerPosition(c.screen);
        auto board = Make<SquareGridViewModel>();
        board->_gameBoard = root.board;
        EXPECT_NEAR(board->GetWorldPosition().x, c.local.x, 1e-3) << "the engine's pointer position";
    }
}

TEST_F(PointerTest, AClickTakesTheStickDrawnUnderThePointer) {
    auto board = Build<SquareGridViewModel>(OneSquare());
    ASSERT_EQ(board->_gameBoard, root.board);
    // The middle of the figure's top stick, on screen.
    const GridSlot top{board->ColShift, board->RowShift, H};
    const Vector2 at = board->GetCoordsByGridPosition(top);
    const Vector3 world =
        root.board->GetTransform().TransformPoint({at.x + board->MatchLength / 2.0f, at.y, 0});
    const Vector3 screen = camera->WorldToScreenPoint(world);
    Platform::Engine::Input::SetPointerPosition({screen.x, screen.y});
    board->OnClick(0);
    EXPECT_TRUE(log.ContainsSubstring("POS: "));
    EXPECT_FALSE(Has(*board, top.column, top.row, H));
    EXPECT_EQ(board->HandSize(), 1u);
    // A right click on the same place selects nothing there now; on the left stick it selects it.
    const GridSlot left{board->ColShift, board->RowShift, V};
    const Vector2 l = board->GetCoordsByGridPosition(left);
    const Vector3 lw = root.board->GetTransform().TransformPoint({l.x, l.y - board->MatchLength / 2.0f, 0});
    const Vector3 ls = camera->WorldToScreenPoint(lw);
    Platform::Engine::Input::SetPointerPosition({ls.x, ls.y});
    board->OnClick(1);
    EXPECT_TRUE(board->getMatchSafe(left.column, left.row, 1)->isSelected.Value());
}

TEST_F(PointerTest, WithoutACameraTheClickLandsAtTheBoardOrigin) {
    camera->Object().SetActive(false);
    Platform::Engine::Input::SetPointerPosition({400, 400});
    const Vector3 p = AbstractGridViewModel::ScreenToWorld(root.board, {400, 400});
    EXPECT_EQ(p, Vector3::Zero());
    EXPECT_TRUE(log.Contains("No main camera found in scene"));
}
