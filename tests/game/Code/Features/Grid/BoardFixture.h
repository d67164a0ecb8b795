#pragma once
// A headless board scene: the board screen model with its victory overlay, the move rule on a
// scene object, and the scene root the boards reach statically. Puzzles are built in code.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "game/Code/Domain/Puzzle.h"
#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Grid/AbstractGridViewModel.h"
#include "game/Code/Features/Grid/IBoardSceneRoot.h"
#include "game/Code/Features/Grid/MatchstickControl.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "platform/Core/Log.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/SceneObject.h"

namespace BoardTest {

using namespace Marrowfen::Stickwright;
using Domain::GridPosition;
using Domain::Puzzle;
using Features::Grid::GridSlot;

inline constexpr GridPosition H = GridPosition::Horizontal_Left;
inline constexpr GridPosition V = GridPosition::Vertical_Center;
inline constexpr GridPosition R = GridPosition::Right;

} // namespace BoardTest

namespace Marrowfen::Stickwright::Features::Grid {
inline void PrintTo(const GridSlot& slot, std::ostream* os) {
    *os << slot.ToString();
}
} // namespace Marrowfen::Stickwright::Features::Grid

namespace BoardTest {

struct Stick {
    int x, y, z;
};

inline std::shared_ptr<Puzzle> MakePuzzle(Puzzle::ShapeModeType kind, Puzzle::GameMode mode,
                                          int gameModeValue, int gameShapeValue, int width, int height,
                                          std::initializer_list<Stick> sticks) {
    auto p = std::make_shared<Puzzle>();
    p->ShapeMode = kind;
    p->gameMode = mode;
    p->GameModeValue = gameModeValue;
    p->GameShapeValue = gameShapeValue;
    p->Hexagon = -1;
    p->shapeWidth = width;
    p->shapeHeight = height;
    p->Shape = Domain::Array3D<bool>(width, height, kind == Puzzle::ShapeModeType::SQUARE ? 2 : 3);
    for (const auto& s : sticks)
        p->Shape.Set(s.x, s.y, s.z, true);
    return p;
}

class TestSceneRoot final : public Features::Grid::IBoardSceneRoot {
public:
    Features::Grid::MatchstickControl* control = nullptr;
    Platform::Engine::Ref<Platform::Engine::SceneObject> board;
    std::int32_t yShift = 0;

    Features::Grid::MatchstickControl* matchstickControl() const override { return control; }
    Platform::Engine::Ref<Platform::Engine::SceneObject> GameBoard() const override { return board; }
    std::int32_t GameBoardYShift() const override { return yShift; }
    Platform::Engine::Ref<Platform::Engine::SceneObject> TriangleGridRoot() const override { return board; }
};

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Engine::ResetForTests();
        auto& sceneRoot = Platform::Engine::SceneObject::Create("Board");
        root.control = &sceneRoot.AddComponent<Features::Grid::MatchstickControl>();
        root.control->Construct(model);
        root.board = &Platform::Engine::SceneObject::Create("GameBoard", &sceneRoot);
        Features::Grid::IBoardSceneRoot::SetInstance(&root);
    }
    void TearDown() override {
        Features::Grid::IBoardSceneRoot::ClearInstance(&root);
        model->gridViewModel.reset();
        Platform::Engine::ResetForTests();
    }

    template <class Board> std::shared_ptr<Board> Make() {
        auto board = std::make_shared<Board>();
        board->Construct(model);
        model->gridViewModel = board;
        return board;
    }
    template <class Board> std::shared_ptr<Board> Build(std::shared_ptr<const Puzzle> puzzle) {
        auto board = Make<Board>();
        board->Build(std::move(puzzle));
        return board;
    }

    void Tap(int col, int row, GridPosition pos) { root.control->put(col, row, pos); }

    // Whether the last actions opened the victory overlay; closes it again.
    bool TakeWin() {
        const bool won = victory->IsVisible.Value();
        victory->IsVisible.SetValue(false);
        return won;
    }
    // The message the last action showed, cleared as the screen does.
    std::string TakeMessage() {
        std::string m = model->MessageTextId.Value();
        model->MessageTextId.SetValue("");
        return m;
    }

    static bool Has(const Features::Grid::AbstractGridViewModel& board, int col, int row, GridPosition pos) {
        return board.getMatchSafe(col, row, static_cast<int>(pos)) != nullptr;
    }

    Platform::Log::Capture log;
    std::shared_ptr<Features::Victory::VictoryViewModel> victory =
        std::make_shared<Features::Victory::VictoryViewModel>(nullptr);
    std::shared_ptr<Features::Board::BoardViewModel> model =
        std::make_shared<Features::Board::BoardViewModel>(victory);
    TestSceneRoot root;
};

} // namespace BoardTest
