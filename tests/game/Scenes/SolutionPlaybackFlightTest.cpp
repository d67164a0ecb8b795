// The flight of a stick in the solution preview on the drawn square board: the flying copy has the
// stick's size, and it rises and arcs by amounts a player sees, measured in the board's own stick
// lengths, whatever their size. (The
// triangle board draws no placeholders to fly to, so its preview applies each pair in place.)
#include "tests/game/Scenes/BoardSceneFixture.h"

#include <algorithm>
#include <set>

#include "game/Code/Features/Board/SolutionPlaybackService.h"
#include "game/Code/Features/Grid/AbstractGridView.h"
#include "game/Code/Features/Grid/MatchstickView.h"

namespace BoardSceneTests {

using Features::Board::SolutionPlaybackService;
using Features::Grid::AbstractGridView;
using Features::Grid::MatchstickView;
using GridState = SolutionPlaybackService::GridState;

struct FlightCase;

class SolutionPlaybackFlightTest : public BoardSceneFixture {
protected:
    void ExpectAVisibleArc(const FlightCase& c);

    // The drawn stick object that belongs to no slot of the board: the flying copy.
    SceneObject* FlyingCopy(AbstractGridView& grid, const Features::Grid::AbstractGridViewModel& board) {
        std::set<const SceneObject*> onSlots;
        for (const auto& [slot, stick] : board.Matches)
            onSlots.insert(stick->sceneObject.Get());
        for (SceneObject* child : grid.gridRoot->Children())
            if (child->GetComponent<MatchstickView>() != nullptr &&
                child->Name().rfind(AbstractGridView::PlaceName, 0) != 0 && onSlots.count(child) == 0)
                return child;
        return nullptr;
    }
};

struct FlightCase {
    const char* puzzle;
    // The flown stick, the slot it lands on, and a stick beside the first one in its row.
    SolutionPlaybackService::Move from, to;
    int besideX;
};

// Lifted by 0.45 of a stick, then an arc of 0.6 of a stick (and a little more for the distance)
// above the lifted point: the copy rises well above both ends of its flight.
void SolutionPlaybackFlightTest::ExpectAVisibleArc(const FlightCase& c) {
    WriteResource("puzzles/puzzle-1", c.puzzle);
    LoadBoard(Core::ModeSelectorType::Shapes, 0);
    auto* grid = FindObjectOfType<AbstractGridView>(true);
    ASSERT_NE(grid, nullptr);
    auto board = flow->gridViewModel;
    const int cs = board->ColShift, rs = board->RowShift;
    const auto flown = board->getMatchSafe(cs + c.from.X, rs + c.from.Y, c.from.Z);
    const auto beside = board->getMatchSafe(cs + c.besideX, rs + c.from.Y, c.from.Z);
    ASSERT_TRUE(flown && flown->sceneObject && beside && beside->sceneObject);
    const auto start = flown->sceneObject->GetTransform().Position();
    const float drawnWidth = flown->sceneObject->GetComponent<MatchstickView>()->width();
    // Neighbouring sticks of one row lie one stick length apart.
    const float stick =
        Platform::Engine::Vector3::Distance(start, beside->sceneObject->GetTransform().Position());
    ASSERT_GT(stick, 10.0f);

    SolutionPlaybackService playback(flow);
    playback.Configure(grid, {}, {}, {}, {});
    ASSERT_TRUE(playback.PlaySolutionPreview(GridState(std::nullopt, {c.from, c.to}), {}));
    float highest = start.y;
    bool flew = false;
    for (int frame = 0; frame < 120 && playback.IsPlaying(); ++frame) {
        Step();
        if (SceneObject* copy = FlyingCopy(*grid, *board)) {
            if (!flew) { // the copy looks like the stick it stands for
                EXPECT_FLOAT_EQ(copy->GetComponent<MatchstickView>()->width(), drawnWidth);
            }
            flew = true;
            highest = std::max(highest, copy->GetTransform().Position().y);
        }
    }
    EXPECT_TRUE(flew);
    EXPECT_FALSE(playback.IsPlaying());
    const auto landed = board->getMatchSafe(cs + c.to.X, rs + c.to.Y, c.to.Z);
    ASSERT_TRUE(landed && landed->sceneObject);
    const float end = landed->sceneObject->GetTransform().Position().y;
    EXPECT_GT(highest - std::max(start.y, end), 0.6f * stick) << "stick length " << stick;
}

TEST_F(SolutionPlaybackFlightTest, AStickRisesAndArcsVisiblyOnANormalBoard) {
    ExpectAVisibleArc({R"({"gameMode":"MOVE","gameModeValue":1,"gameShapeValue":1,"shapeMode":"SQUARE",)"
                       R"("shapeWidth":3,"shapeHeight":2,"shape":["--","|||","--"]})",
                       {0, 0, 0, true},
                       {2, 0, 0, false},
                       1});
}

// The largest board has the shortest sticks.
TEST_F(SolutionPlaybackFlightTest, AStickRisesAndArcsVisiblyOnTheLargestBoard) {
    ExpectAVisibleArc({R"({"gameMode":"MOVE","gameModeValue":1,"gameShapeValue":1,"shapeMode":"SQUARE",)"
                       R"("screenSize":"BIG7","shapeWidth":3,"shapeHeight":2,"shape":["--","|||","--"]})",
                       {0, 0, 0, true},
                       {2, 0, 0, false},
                       1});
}

} // namespace BoardSceneTests
