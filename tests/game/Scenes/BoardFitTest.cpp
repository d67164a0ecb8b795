// Every board fills the play area between the top row and the hand row: the part in play (the
// figure and every slot a stick may go to) lies inside it, centred, filling it on its binding
// axis to within the margin (or with sticks as long as their picture), every stick drawn at the
// one length of that fit; and a tap on a
// stick's middle reaches that stick's slot. It holds for every shipped level and for full boards
// of every board size, at phone sizes of two shapes and in a landscape window.
#include "tests/game/Scenes/BoardSceneFixture.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/Code/Features/Brief/BriefViewModel.h"
#include "game/Code/Features/Grid/AbstractGridView.h"
#include "game/Code/Features/Grid/NewTriangleGridViewModel.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "game/Scenes/BoardFit.h"
#include "game/Scenes/BoardTemplates.h"
#include "platform/Engine/Input.h"
#include "platform/Render/BoxCollider2D.h"
#include "platform/Render/Camera.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/UI/Canvas.h"

namespace BoardSceneTests {

using Core::ModeSelectorType;
using Features::Grid::AbstractGridViewModel;
using Features::Grid::GridSlot;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

struct Screen {
    int width, height;
};
// The two phone sizes, a taller phone and a landscape window.
constexpr Screen Screens[] = {{540, 960}, {1080, 1920}, {1080, 2400}, {1920, 1080}};

Rect Union(const std::optional<Rect>& a, const Rect& b) {
    if (!a)
        return b;
    return Rect::MinMax(std::min(a->xMin(), b.xMin()), std::min(a->yMin(), b.yMin()),
                        std::max(a->xMax(), b.xMax()), std::max(a->yMax(), b.yMax()));
}

Rect ScreenRect(const Platform::Render::Camera& camera, const Rect& world) {
    const Vector3 a = camera.WorldToScreenPoint({world.xMin(), world.yMin(), 0});
    const Vector3 b = camera.WorldToScreenPoint({world.xMax(), world.yMax(), 0});
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

Platform::Render::SpriteRenderer* SpriteOf(const SceneObject& stick) {
    return stick.ChildCount() > 0 ? stick.GetChild(0)->GetComponent<Platform::Render::SpriteRenderer>()
                                  : nullptr;
}

// A figure filling a whole board of `columns` x `rows` points: every slot the board allows.
std::string FullBoard(bool triangle, int columns, int rows, const char* screenSize, const char* mode) {
    std::string shape;
    for (int r = 0; r < rows; ++r) {
        std::string even, odd;
        for (int c = 0; c < columns; ++c) {
            if (triangle) {
                even += "--";
                odd += "/l";
            } else {
                even += c + 1 < columns ? "-" : " ";
                odd += r + 1 < rows ? "|" : " ";
            }
        }
        shape += std::string(r ? "," : "") + "\"" + even + "\",\"" + odd + "\"";
    }
    // A move needs a free slot: the moving figures leave out their first stick.
    if (std::string_view(mode) == "MOVE")
        shape[shape.find_first_of("/|")] = ' ';
    return std::string(R"({"name":"M_full","gameMode":")") + mode +
           R"(","gameModeValue":1,"gameShapeValue":1,"shapeMode":")" + (triangle ? "TRIANGLE" : "SQUARE") +
           R"(","screenSize":")" + screenSize + R"(","shapeWidth":)" + std::to_string(columns) +
           R"(,"shapeHeight":)" + std::to_string(rows) + R"(,"shape":[)" + shape + "]}";
}

class BoardFitTest : public BoardSceneFixture {
protected:
    void Open(Screen screen, ModeSelectorType mode, int level) {
        Platform::Engine::Screen::SetSize(screen.width, screen.height);
        LoadBoard(mode, level);
        grid = FindObjectOfType<Features::Grid::AbstractGridView>(true);
        fit = FindObjectOfType<Scenes::BoardFit>(true);
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(fit, nullptr);
    }
    void Show(int level) {
        services_.game->CurrentLevel = level;
        flow->LoadPuzzle();
        Resolve<Features::Brief::BriefViewModel>()->IsVisible.SetValue(false);
        Step();
    }

    // The play area and everything the fit promises about the board on it.
    void ExpectFits() {
        const auto board = flow->gridViewModel;
        ASSERT_TRUE(board);
        const auto* camera = Platform::Render::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const SceneObject* area = SceneObject::Find("PlayArea");
        ASSERT_NE(area, nullptr);
        const Rect play = Platform::UI::ScreenRectOf(*area->GetUIRect());
        const float pixelsPerUnit = 1 / camera->UnitsPerPixel();
        const float margin = fit->margin * pixelsPerUnit;
        const bool triangle = board->Map() != nullptr;
        const float drawnLength = fit->WorldStickLength() * pixelsPerUnit;
        EXPECT_NEAR(fit->StickLength(),
                    triangle ? Scenes::BoardTemplates::TriangleStickLength * board->Scale()
                             : board->MatchLength,
                    1e-3);

        // The sticks as drawn, and where a stick would be drawn in each empty slot in play.
        std::optional<Rect> box;
        for (const auto& [slot, stick] : board->Matches) {
            ASSERT_TRUE(stick->sceneObject) << slot.ToString();
            const auto* sprite = SpriteOf(*stick->sceneObject);
            ASSERT_NE(sprite, nullptr);
            const Rect drawn = ScreenRect(*camera, sprite->WorldBounds());
            box = Union(box, drawn);
            EXPECT_NEAR(LengthOnScreen(*sprite, *camera), drawnLength, 1) << slot.ToString();
        }
        const auto& root = board->_gameBoard->GetTransform();
        const auto& slots = board->GetPositions();
        for (int x = 0; x < slots.Width(); ++x)
            for (int y = 0; y < slots.Height(); ++y)
                for (int z = 0; z < slots.Depth(); ++z) {
                    const GridSlot slot{x, y, static_cast<Domain::GridPosition>(z)};
                    if (slots.Get(x, y, z) || !board->IsPlayableSlot(slot))
                        continue;
                    // Where the board would draw a stick: about the middle of its line.
                    const auto [a, b] = board->SlotEnds(slot);
                    const Vector2 along = (b - a).Normalized();
                    const Vector2 half = along * (fit->StickLength() / 2);
                    const Vector2 side =
                        Vector2{-along.y, along.x} * (fit->stickThickness * fit->StickLength() / 2);
                    const Vector2 middle = (a + b) * 0.5f;
                    for (const Vector2 corner : {middle - half + side, middle - half - side,
                                                 middle + half + side, middle + half - side}) {
                        const Vector3 s =
                            camera->WorldToScreenPoint(root.TransformPoint({corner.x, corner.y, 0}));
                        box = Union(box, Rect(s.XY(), {0, 0}));
                    }
                }
        ASSERT_TRUE(box);
        const float tolerance = 2;
        EXPECT_GE(box->xMin(), play.xMin() + margin - tolerance);
        EXPECT_LE(box->xMax(), play.xMax() - margin + tolerance);
        EXPECT_GE(box->yMin(), play.yMin() + margin - tolerance);
        EXPECT_LE(box->yMax(), play.yMax() - margin + tolerance);
        EXPECT_NEAR(box->Center().x, play.Center().x, 3);
        EXPECT_NEAR(box->Center().y, play.Center().y, 3);
        // Sticks stand a little over their lines: the binding axis is filled to within a few
        // pixels of the margin, the other not overfilled.
        // unless its sticks are as long as their picture allows.
        const float slack =
            std::min(play.width - 2 * margin - box->width, play.height - 2 * margin - box->height);
        if (fit->WorldStickLength() < fit->maxStickLength - 0.01f)
            EXPECT_LE(slack, drawnLength * 0.15f + tolerance) << "the board fills its binding axis";
        else
            EXPECT_GE(slack, -tolerance);
        EXPECT_LE(fit->WorldStickLength(), fit->maxStickLength + 0.01f);

        // The tap area is the play area, and a tap on a stick's middle reaches its slot.
        ASSERT_TRUE(fit->PlayAreaWorld());
        const auto* tapArea = grid->Object().GetComponent<Platform::Render::BoxCollider2D>();
        ASSERT_NE(tapArea, nullptr);
        auto sample = [&]() {
            std::vector<GridSlot> picks;
            const GridSlot* extreme[4] = {};
            float at[4] = {1e9f, -1e9f, 1e9f, -1e9f};
            std::vector<GridSlot> all;
            for (const auto& [slot, stick] : board->Matches)
                if (slot.position <= Domain::GridPosition::Right) // the numbers' signs have their own rule
                    all.push_back(slot);
            for (const GridSlot& slot : all) {
                const Vector2 c = Centre(
                    *board->getMatchSafe(slot.column, slot.row, static_cast<int>(slot.position))->sceneObject,
                    *camera);
                const float v[4] = {c.x, c.x, c.y, c.y};
                for (int i = 0; i < 4; ++i)
                    if (i % 2 == 0 ? v[i] < at[i] : v[i] > at[i]) {
                        at[i] = v[i];
                        extreme[i] = &slot;
                    }
            }
            for (const GridSlot* s : extreme)
                if (s != nullptr)
                    picks.push_back(*s);
            if (!all.empty())
                picks.push_back(all[all.size() / 2]);
            return picks;
        }();
        for (const GridSlot& slot : sample) {
            SCOPED_TRACE(slot.ToString());
            auto stick = board->getMatchSafe(slot.column, slot.row, static_cast<int>(slot.position));
            if (!stick)
                continue; // taken back and put elsewhere by an earlier tap of the sample
            const Vector2 screen = Centre(*stick->sceneObject, *camera);
            const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
            EXPECT_TRUE(tapArea->OverlapPoint(world.XY()));
            log.Clear();
            Tap(screen);
            const std::string expected = "attempting to put at col: " + std::to_string(slot.column) +
                                         " row: " + std::to_string(slot.row) +
                                         " position: " + Domain::GridPositionName(slot.position);
            EXPECT_TRUE(log.Contains(expected)) << expected;
            if (!board->getMatchSafe(slot.column, slot.row, static_cast<int>(slot.position)))
                Tap(screen); // put it back
        }
    }

    // The long side of a stick's sprite, in screen pixels.
    static float LengthOnScreen(const Platform::Render::SpriteRenderer& sprite,
                                const Platform::Render::Camera& camera) {
        Vector3 local[4];
        sprite.LocalCorners(local); // bottom-left, top-left, top-right, bottom-right
        const auto m = sprite.GetTransform().LocalToWorldMatrix();
        const Vector3 a = camera.WorldToScreenPoint(m.MultiplyPoint(local[0]));
        const Vector3 b = camera.WorldToScreenPoint(m.MultiplyPoint(local[3]));
        return (b.XY() - a.XY()).Magnitude();
    }

    // Levels first, first + step, ... below end of a mode, each at every screen; from the shipped
    // resources, or from the ones the test wrote.
    void ExpectFitsAtEveryScreen(ModeSelectorType mode, bool shipped, int first, int end, int step) {
        for (const Screen screen : Screens) {
            SCOPED_TRACE(::testing::Message() << screen.width << "x" << screen.height);
            if (shipped)
                Platform::Engine::Resources::SetRoot(TestSupport::SourceResources());
            Open(screen, mode, first);
            for (int level = first; level < end; level += step) {
                SCOPED_TRACE(level + 1);
                Show(level);
                ExpectFits();
                if (HasFailure())
                    return;
            }
            Platform::Engine::ResetForTests();
            SetUp();
        }
    }

    static Vector2 Centre(const SceneObject& stick, const Platform::Render::Camera& camera) {
        const auto* sprite = SpriteOf(stick);
        return ScreenRect(camera, sprite->WorldBounds()).Center();
    }

    void Tap(Vector2 screen) {
        Platform::Engine::Input::SetPointerPosition(screen);
        Platform::Input::PointerEventData event;
        event.position = screen;
        grid->OnPointerClick(event);
        Resolve<Features::Victory::VictoryViewModel>()->IsVisible.SetValue(false);
    }

    Features::Grid::AbstractGridView* grid = nullptr;
    Scenes::BoardFit* fit = nullptr;
};

} // namespace

TEST_F(BoardFitTest, EveryShippedShapeLevelFillsThePlayArea) {
    ExpectFitsAtEveryScreen(ModeSelectorType::Shapes, true, 0, Core::GameDataModel::ShapesNumber, 1);
}

TEST_F(BoardFitTest, TheNumbersBoardFillsThePlayArea) {
    ExpectFitsAtEveryScreen(ModeSelectorType::Numbers, true, 0, Core::GameDataModel::NumbersNumber, 219);
}

// The largest figure each board size takes, on both grids and in both kinds of play: a remove
// puzzle fits its figure, a move puzzle the whole board.
TEST_F(BoardFitTest, FullBoardsOfEverySizeFillThePlayArea) {
    struct Board {
        bool triangle;
        const char* size;
        int columns, rows;
    };
    const Board boards[] = {
        {false, "NORMAL", 5, 6}, {false, "NORMAL", 4, 6}, {false, "BIG5", 6, 7},
        {false, "BIG6", 7, 8},   {false, "BIG7", 8, 9},   {true, "NORMAL", 6, 7},
        {true, "BIG5", 6, 7},    {true, "BIG6", 7, 8},    {true, "BIG7", 8, 9},
    };
    int number = 0;
    for (const Board& b : boards)
        for (const char* mode : {"REMOVE", "MOVE"})
            WriteResource("puzzles/puzzle-" + std::to_string(++number),
                          FullBoard(b.triangle, b.columns, b.rows, b.size, mode));
    // A single stick is a figure too.
    WriteResource("puzzles/puzzle-" + std::to_string(++number),
                  R"({"gameMode":"REMOVE","gameModeValue":1,"gameShapeValue":0,"shapeMode":"SQUARE",)"
                  R"("shapeWidth":2,"shapeHeight":1,"shape":["-"]})");
    ExpectFitsAtEveryScreen(ModeSelectorType::Shapes, false, 0, number, 1);
}

} // namespace BoardSceneTests
