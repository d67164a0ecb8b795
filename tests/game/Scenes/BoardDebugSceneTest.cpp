// The debug panel and the solution preview on the drawn board: a stick's flight and closing the
// preview in the middle of it, highlighted slots shown as selections, and the panel locked while
// a preview is shown.
#include "tests/game/Scenes/BoardSceneFixture.h"

#include "game/Code/Core/BoardLifetimeScope.h"
#include "game/Code/Features/Board/BoardDataModel.h"
#include "game/Code/Features/Board/BoardDebugView.h"
#include "game/Code/Features/Board/BoardDebugViewModel.h"
#include "game/Code/Features/Board/SolutionPlaybackService.h"
#include "game/Code/Features/Grid/AbstractGridView.h"
#include "game/Code/Features/Grid/MatchstickView.h"
#include "platform/Engine/Application.h"
#include "platform/UI/Button.h"
#include "platform/UI/Canvas.h"

namespace BoardSceneTests {

using Features::Board::BoardDebugView;
using Features::Board::BoardDebugViewModel;
using Features::Board::SolutionPlaybackService;
using Features::Grid::AbstractGridView;
using Features::Grid::MatchstickView;
using GridState = SolutionPlaybackService::GridState;

// Builds the debug panel by hand on a loaded board. The tests drive the playback service or the
// debug model directly and check that the board and the panel follow.
class BoardDebugSceneTest : public BoardSceneFixture {
protected:
    void SetUp() override {
        BoardSceneFixture::SetUp();
        // Seven sticks forming two cells side by side. The width of 3 and height of 2 leave free
        // slots around them, such as (2, 0) and (0, 2), which the tests use as a landing slot and
        // as a placeholder.
        WriteResource("puzzles/puzzle-1",
                      R"({"gameMode":"MOVE","gameModeValue":1,"gameShapeValue":1,"shapeMode":"SQUARE",)"
                      R"("shapeWidth":3,"shapeHeight":2,"shape":["--","|||","--"]})");
        LoadBoard(Core::ModeSelectorType::Shapes, 0);
        grid = FindObjectOfType<AbstractGridView>(true);
        board = flow->gridViewModel;
        auto& canvas = SceneObject::CreateUI("DebugCanvas").AddComponent<Platform::UI::Canvas>();
        auto& panel = SceneObject::CreateUI("DebugPanel", &canvas.Object());
        view = &panel.AddComponent<BoardDebugView>();
        auto button = [&panel](const char* name) {
            return Platform::Engine::Ref<Platform::UI::Button>(
                SceneObject::CreateUI(name, &panel).AddComponent<Platform::UI::Button>());
        };
        view->showSolutionButton = button("ShowSolution");
        view->showSolutionButton->Object().AddComponent<Platform::UI::Text>();
        view->highlightNextSolutionButton = button("Next");
        view->highlightShapeBoundsButton = button("Bounds");
        // The overlay's root carries the Button whose click closes the preview.
        view->solutionPreviewOverlayPrefab = {
            "SolutionPreviewOverlay", [](SceneObject& root) { root.AddComponent<Platform::UI::Button>(); },
            true};
        debugModel = std::make_shared<BoardDebugViewModel>(Resolve<Features::Board::BoardDataModel>(), flow,
                                                           services_.game, services_.config);
        playback = std::make_shared<SolutionPlaybackService>(flow);
        // The panel receives the same playback object the tests hold, so a preview started
        // directly on the service still changes its buttons.
        view->Construct(debugModel, flow, playback);
    }
    void TearDown() override {
        playback.reset();
        BoardSceneFixture::TearDown();
    }

    // Stick objects drawn under the grid root, flying copies included.
    int DrawnSticks() const {
        // Placeholders carry a MatchstickView as well and are told apart by name: rfind from
        // position 0 returns 0 only when the name starts with PlaceName. At rest the count equals
        // the board's Matches; during a flight it is one higher.
        int n = 0;
        for (SceneObject* child : grid->gridRoot->Children())
            if (child->GetComponent<MatchstickView>() != nullptr &&
                child->Name().rfind(AbstractGridView::PlaceName, 0) != 0)
                ++n;
        return n;
    }

    AbstractGridView* grid = nullptr;
    std::shared_ptr<Features::Grid::AbstractGridViewModel> board;
    BoardDebugView* view = nullptr;
    std::shared_ptr<BoardDebugViewModel> debugModel;
    std::shared_ptr<SolutionPlaybackService> playback;
};

TEST_F(BoardDebugSceneTest, ClosingMidFlightDropsTheFlyingCopyAndRestoresTheBoard) {
    // GridState positions are relative to the shape, board slots are not: {2, 0, 0} in a state is
    // slot (cs + 2, rs, 0) on the board.
    const int cs = board->ColShift;
    const int rs = board->RowShift;
    // The player has taken one stick into the hand before asking for the preview.
    board->removeFromGrid(board->getMatchSafe(cs + 1, rs, 0));
    board->moves = 1;
    // Taken after the stick was removed, so closing the preview must bring back the played
    // position with six sticks, not the puzzle's starting seven.
    const auto before = board->CaptureRuntimeBoardState();
    const int drawnBefore = DrawnSticks();

    // The flag true marks a slot that gives up its stick, false one that receives it, so this
    // state makes a single stick fly from (0, 0) to (2, 0).
    ASSERT_TRUE(playback->PlaySolutionPreview(GridState(std::nullopt, {{0, 0, 0, true}, {2, 0, 0, false}}),
                                              view->BuildPlaybackSettings()));
    // Few enough frames that the stick has left its slot but not yet landed.
    Step(5);
    ASSERT_TRUE(playback->IsPlaying());
    EXPECT_EQ(board->getMatchSafe(cs, rs, 0), nullptr) << "the flown stick has left its slot";
    EXPECT_EQ(DrawnSticks(), static_cast<int>(board->Matches.Count()) + 1) << "a copy is in flight";

    // No frame is stepped after the click: the flight must be dropped and the board restored
    // within the call itself.
    playback->PreviewOverlay()->GetComponent<Platform::UI::Button>()->onClick.Raise();
    EXPECT_FALSE(playback->IsPlaying());
    const auto after = board->CaptureRuntimeBoardState();
    EXPECT_EQ(after.OccupiedGridPositions, before.OccupiedGridPositions);
    EXPECT_EQ(after.Moves, 1);
    EXPECT_EQ(DrawnSticks(), drawnBefore) << "no flying copy is left behind";
}

TEST_F(BoardDebugSceneTest, AFinishedFlightLandsTheStickOnItsNewSlot) {
    const int cs = board->ColShift;
    const int rs = board->RowShift;
    ASSERT_TRUE(
        playback->PlaySolutionPreview(GridState(std::nullopt, {{0, 0, 0, true}, {2, 0, 0, false}}), {}));
    // Long enough for the flight to end. Playing then stops by itself, while the board keeps
    // showing the result because nobody has closed the preview.
    Step(120);
    EXPECT_FALSE(playback->IsPlaying());
    EXPECT_NE(board->getMatchSafe(cs + 2, rs, 0), nullptr);
    EXPECT_EQ(DrawnSticks(), static_cast<int>(board->Matches.Count()));
}

TEST_F(BoardDebugSceneTest, HighlightedSlotsSelectSticksAndPlaceholders) {
    const int cs = board->ColShift;
    const int rs = board->RowShift;
    // These are board coordinates, with the shift already added. The first slot holds a stick, the
    // second is empty and has only a placeholder to select.
    debugModel->HighlightedPositions.SetValue({{cs, rs, Domain::GridPosition::Horizontal_Left},
                                               {cs, rs + 2, Domain::GridPosition::Horizontal_Left}});
    EXPECT_TRUE(board->getMatchSafe(cs, rs, 0)->isSelected.Value());
    auto place = SolutionPlaybackService::FindPlaceholderObject(
        *board, {cs, rs + 2, Domain::GridPosition::Horizontal_Left});
    ASSERT_TRUE(place);
    // An empty slot has no match model, so the selection is read from the placeholder's view.
    EXPECT_TRUE(place->GetComponent<MatchstickView>()->IsSelected());

    debugModel->ClearHighlighting();
    EXPECT_FALSE(board->getMatchSafe(cs, rs, 0)->isSelected.Value());
    EXPECT_FALSE(place->GetComponent<MatchstickView>()->IsSelected());
}

TEST_F(BoardDebugSceneTest, ThePanelIsLockedWhileAPreviewIsShown) {
    // Only the log line comes of this; the preview below still has to start afterwards.
    view->OnShowSolutionClicked(); // no solution file: the template fallback has nothing either
    EXPECT_TRUE(
        log.Contains("No solution available for playback (neither saved solution nor template fallback)"));

    // Started on the service and not through the button, so the panel must react to the playback
    // state, not to its own click.
    ASSERT_TRUE(playback->PlaySolutionPreview(GridState(std::nullopt, {{0, 0, 0, true}}), {}));
    auto* label = view->showSolutionButton->GetComponent<Platform::UI::Text>();
    EXPECT_EQ(label->text(), BoardDebugView::BackToBoardText);
    EXPECT_FALSE(view->highlightNextSolutionButton->interactable);
    // While a preview is shown, the same button leads back to the board and unlocks the rest of
    // the panel.
    view->showSolutionButton->onClick.Raise();
    EXPECT_FALSE(playback->IsPreviewActive());
    EXPECT_EQ(label->text(), BoardDebugView::ShowSolutionText);
    EXPECT_TRUE(view->highlightNextSolutionButton->interactable);
}

// The scene's own panel, wired by the board scope.
class BoardDebugPanelSceneTest : public BoardSceneFixture {
protected:
    void TearDown() override {
        // The editor flag is static and would otherwise leak into later tests.
        Platform::Engine::Application::SetEditor(false);
        BoardSceneFixture::TearDown();
    }
    // The flags and the puzzle are set before the board loads, so that the scope finds them when
    // it is built. The panel is then taken from the scope's own field, which works even when it is
    // hidden.
    void Load(bool editor, bool enabled) {
        Platform::Engine::Application::SetEditor(editor);
        services_.config->GameEditorSettings.enableBoardDebug = enabled;
        services_.config->GameEditorSettings.overrideBoardStartLevelInEditor = false;
        WriteResource("puzzles/puzzle-1",
                      R"({"gameMode":"MOVE","gameModeValue":1,"gameShapeValue":1,"shapeMode":"SQUARE",)"
                      R"("shapeWidth":3,"shapeHeight":2,"shape":["--","|||","--"]})");
        LoadBoard(Core::ModeSelectorType::Shapes, 0);
        panel = FindObjectOfType<Core::BoardLifetimeScope>(true)->boardDebugView.Get();
    }
    BoardDebugView* panel = nullptr;
};

TEST_F(BoardDebugPanelSceneTest, ThePanelHidesOutsideTheEditorOrWithoutTheSwitch) {
    // Each condition is missing once while the other holds; the next test covers both together.
    // The board is loaded anew on each pass, which also replaces panel.
    for (const auto& [editor, enabled] : {std::pair{false, true}, std::pair{true, false}}) {
        SCOPED_TRACE(editor);
        Load(editor, enabled);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->Object().ActiveSelf());
        // Hiding the panel must not remove its services: the model still resolves, and two
        // requests for the playback give the same object.
        EXPECT_TRUE(Resolve<BoardDebugViewModel>());
        EXPECT_EQ(Resolve<SolutionPlaybackService>(), Resolve<SolutionPlaybackService>()) << "one per scope";
    }
}

TEST_F(BoardDebugPanelSceneTest, InTheEditorThePanelShowsAndFollowsTheScopesPlayback) {
    Load(true, true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Object().ActiveSelf());
    ASSERT_TRUE(panel->showSolutionButton && panel->highlightNextSolutionButton && panel->shapesCountText);
    // Resolved from the scope, not built here. The label can change only if the panel was given
    // this same instance.
    auto playback = Resolve<SolutionPlaybackService>();
    ASSERT_TRUE(flow->gridViewModel) << "the board is up";
    ASSERT_TRUE(playback->PlaySolutionPreview(GridState(std::nullopt, {{0, 0, 0, true}}), {}));
    // The scene's button may keep its label on a child object, unlike the hand-built one, where it
    // sits on the button itself.
    const auto* label = panel->showSolutionButton->GetComponentInChildren<Platform::UI::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), BoardDebugView::BackToBoardText);
    EXPECT_FALSE(panel->highlightNextSolutionButton->interactable);
    ASSERT_TRUE(playback->PreviewOverlay());
    // Closed through the overlay this time, so the panel has to unlock without its own button
    // being pressed.
    playback->PreviewOverlay()->GetComponent<Platform::UI::Button>()->onClick.Raise();
    EXPECT_FALSE(playback->IsPreviewActive());
    EXPECT_EQ(label->text(), BoardDebugView::ShowSolutionText);
}

} // namespace BoardSceneTests
