// The solution preview: its timing and pairing, the moves it plays frame by frame, the
// out-of-bounds finish, and closing it, which puts the board back as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "game/Code/Features/Board/SolutionPlaybackService.h"
#include "game/Code/Features/Grid/SquareGridViewModel.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/UI/Canvas.h"
#include "tests/game/Code/Features/Grid/BoardFixture.h"

namespace BoardTest {

using Features::Board::PlaybackTiming;
using Features::Board::SolutionPlaybackService;
using Features::Board::SolutionPlaybackSettings;
using GridState = SolutionPlaybackService::GridState;
using Move = SolutionPlaybackService::Move;

TEST(SolutionPlaybackTimingTest, ScalesEveryDurationOnlyWhenThePlaybackOutlastsTheCap) {
    auto move = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 2, 1, 3, 3, {});
    auto remove = MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 10, 1, 3, 3, {});
    const GridState twoPairs(std::nullopt,
                             {{0, 0, 0, true}, {1, 0, 0, true}, {0, 1, 0, false}, {1, 1, 0, false}});
    std::vector<Move> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back({i, 0, 0, true});
    const GridState tenMoves(std::nullopt, ten);
    struct Case {
        const char* name;
        const GridState* solution;
        const Puzzle* puzzle;
        float scale;
    } cases[] = {
        {"two flown pairs, 1.84 s", &twoPairs, move.get(), 1},
        {"ten sequential moves, 4.5 s", &tenMoves, remove.get(), 3 / 4.5f},
        {"pairs on a REMOVE puzzle play sequentially, 1.5 s", &twoPairs, remove.get(), 1},
        {"no solution", nullptr, move.get(), 1},
    };
    const SolutionPlaybackSettings s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlaybackTiming t = SolutionPlaybackService::BuildPlaybackTiming(c.solution, c.puzzle, s);
        EXPECT_FLOAT_EQ(t.StepDelay, s.StepDelay * c.scale);
        EXPECT_FLOAT_EQ(t.MoveFlightDuration, s.MoveFlightDuration * c.scale);
        EXPECT_FLOAT_EQ(t.MoveLiftDuration, s.MoveLiftDuration * c.scale);
        EXPECT_FLOAT_EQ(t.MoveHoverDuration, s.MoveHoverDuration * c.scale);
    }
}

TEST(SolutionPlaybackPairingTest, PairsRemovalsWithAdditionsInOrder) {
    struct Case {
        std::vector<Move> moves;
        bool paired;
    } cases[] = {
        {{{0, 0, 0, true}, {5, 5, 1, false}, {1, 0, 0, true}, {6, 5, 1, false}}, true},
        {{{0, 0, 0, true}, {1, 0, 0, true}, {5, 5, 1, false}}, false},
        {{{5, 5, 1, false}}, false},
        {{}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const GridState state(std::nullopt, cases[i].moves);
        std::vector<SolutionPlaybackService::MovePair> pairs;
        EXPECT_EQ(SolutionPlaybackService::TryBuildMovePairs(&state, pairs), cases[i].paired);
        if (cases[i].paired) {
            ASSERT_EQ(pairs.size(), 2u);
            EXPECT_EQ(pairs[1].first, (Move{1, 0, 0, true}));
            EXPECT_EQ(pairs[1].second, (Move{6, 5, 1, false}));
        }
    }
}

// A square board without a drawn view: no stick can fly, so every move is applied in place.
class SolutionPlaybackTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        host = &Platform::Engine::SceneObject::Create("Host").AddComponent<Platform::UI::Canvas>();
        service = std::make_unique<SolutionPlaybackService>(model);
        service->Configure(
            host, host, {}, [this](bool active) { states.push_back(active); },
            [this] {
                ++outOfBoundsCalls;
                return true;
            });
    }
    void TearDown() override {
        service.reset();
        BoardFixture::TearDown();
    }
    void Step(int frames = 1) { Platform::Engine::FrameLoop::StepFrames(frames, 0.1); }
    bool At(int x, int y, GridPosition p) const {
        return Has(*board, x + board->ColShift, y + board->RowShift, p);
    }

    std::shared_ptr<Features::Grid::SquareGridViewModel> board;
    Platform::Engine::Ref<Platform::UI::Canvas> host;
    std::unique_ptr<SolutionPlaybackService> service;
    std::vector<bool> states;
    int outOfBoundsCalls = 0;
};

TEST_F(SolutionPlaybackTest, RefusesWithoutHostSolutionOrBoard) {
    SolutionPlaybackService bare(model);
    EXPECT_FALSE(bare.PlaySolutionPreview(GridState(), {}));
    EXPECT_FALSE(service->PlaySolutionPreview(GridState(), {})) << "no board yet";
    board = Build<Features::Grid::SquareGridViewModel>(
        MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 1, 1, 2, 2, {{0, 0, 0}}));
    EXPECT_FALSE(service->PlaySolutionPreview(std::nullopt, {}));
    EXPECT_FALSE(service->IsPreviewActive());
    EXPECT_TRUE(states.empty());
}

TEST_F(SolutionPlaybackTest, RemovePuzzlePlaysOneRemovalEveryStepFromTheStartFigure) {
    board = Build<Features::Grid::SquareGridViewModel>(MakePuzzle(Puzzle::ShapeModeType::SQUARE,
                                                                  Puzzle::GameMode::REMOVE, 2, 1, 2, 2,
                                                                  {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}));
    board->removeFromGrid(board->getMatchSafe(board->ColShift + 1, board->RowShift, 1)); // the player's move

    ASSERT_TRUE(
        service->PlaySolutionPreview(GridState(std::nullopt, {{0, 0, 0, true}, {0, 0, 1, true}}), {}));
    EXPECT_TRUE(service->IsPreviewActive());
    EXPECT_TRUE(service->IsPlaying());
    EXPECT_FALSE(At(0, 0, H)) << "the first move is applied at once";
    EXPECT_TRUE(At(0, 0, V));
    EXPECT_TRUE(At(1, 0, V)) << "the board was reset to the start figure first";

    Step(4); // 0.4 s of the 0.5 s step
    EXPECT_TRUE(At(0, 0, V));
    Step(2);
    EXPECT_FALSE(At(0, 0, V));
    EXPECT_FALSE(service->IsPlaying());
    EXPECT_TRUE(service->IsPreviewActive()) << "the finished solution stays on show";

    service->ClosePreview(true);
    EXPECT_TRUE(At(0, 0, H));
    EXPECT_TRUE(At(0, 0, V));
    EXPECT_FALSE(At(1, 0, V)) << "closing restores the board from before the preview";
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(SolutionPlaybackTest, MovesOutsideTheFigurePlaySequentiallyAndFinishThroughTheCallback) {
    board = Build<Features::Grid::SquareGridViewModel>(
        MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 1, 1, 2, 2, {{0, 0, 0}}));
    // The addition lies past the figure, and past the board itself.
    ASSERT_TRUE(
        service->PlaySolutionPreview(GridState(std::nullopt, {{0, 0, 0, true}, {500, 0, 0, false}}), {}));
    EXPECT_FALSE(At(0, 0, H));
    EXPECT_EQ(outOfBoundsCalls, 0);
    Step(6);
    EXPECT_EQ(outOfBoundsCalls, 1);
    EXPECT_FALSE(service->IsPlaying());
}

TEST_F(SolutionPlaybackTest, UnanimatedPairsApplyTheRemovalThenTheAdditionHalfAStepLater) {
    board = Build<Features::Grid::SquareGridViewModel>(
        MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::MOVE, 1, 1, 3, 3, {{0, 0, 0}}));
    ASSERT_TRUE(
        service->PlaySolutionPreview(GridState(std::nullopt, {{0, 0, 0, true}, {1, 1, 1, false}}), {}));
    EXPECT_FALSE(At(0, 0, H));
    EXPECT_FALSE(At(1, 1, V));
    Step(3);
    EXPECT_TRUE(At(1, 1, V));
    EXPECT_FALSE(service->IsPlaying());
    EXPECT_EQ(outOfBoundsCalls, 0);
}

TEST_F(SolutionPlaybackTest, StoppingMidwayLeavesTheBoardWhereItWas) {
    board = Build<Features::Grid::SquareGridViewModel>(MakePuzzle(
        Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 2, 1, 2, 2, {{0, 0, 0}, {0, 0, 1}}));
    ASSERT_TRUE(
        service->PlaySolutionPreview(GridState(std::nullopt, {{0, 0, 0, true}, {0, 0, 1, true}}), {}));
    service->ClosePreview(false);
    Step(10);
    EXPECT_FALSE(At(0, 0, H));
    EXPECT_TRUE(At(0, 0, V)) << "the stopped routine plays no further move";
    EXPECT_FALSE(service->IsPreviewActive());
}

TEST_F(SolutionPlaybackTest, AMissingOverlayTemplateIsReportedAndThePreviewStillRuns) {
    board = Build<Features::Grid::SquareGridViewModel>(
        MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 1, 1, 2, 2, {{0, 0, 0}}));
    ASSERT_TRUE(service->PlaySolutionPreview(GridState(std::nullopt, {{0, 0, 0, true}}), {}));
    EXPECT_TRUE(log.Contains("[SolutionPlaybackService] SolutionPreviewOverlay prefab is missing"));

    Platform::Engine::Template noButton{"SolutionPreviewOverlay", [](Platform::Engine::SceneObject&) {},
                                        true};
    SolutionPlaybackService other(model);
    other.Configure(host, host, noButton, {}, {});
    ASSERT_TRUE(other.PlaySolutionPreview(GridState(std::nullopt, {{0, 0, 0, true}}), {}));
    EXPECT_TRUE(
        log.Contains("[SolutionPlaybackService] SolutionPreviewOverlay prefab does not contain a Button"));
    EXPECT_FALSE(other.PreviewOverlay());
}

TEST_F(SolutionPlaybackTest, TheOverlaysButtonClosesThePreviewAndRestoresTheBoard) {
    board = Build<Features::Grid::SquareGridViewModel>(
        MakePuzzle(Puzzle::ShapeModeType::SQUARE, Puzzle::GameMode::REMOVE, 1, 1, 2, 2, {{0, 0, 0}}));
    Platform::Engine::Template overlay{"SolutionPreviewOverlay",
                                       [](Platform::Engine::SceneObject& root) {
                                           auto& close =
                                               Platform::Engine::SceneObject::CreateUI("Close", &root);
                                           close.SetActive(false);
                                           close.AddComponent<Platform::UI::Button>().onClick.Subscribe(
                                               [] { FAIL() << "the template's own listener is removed"; });
                                       },
                                       true};
    SolutionPlaybackService withOverlay(model);
    withOverlay.Configure(host, host, overlay, {}, {});
    ASSERT_TRUE(withOverlay.PlaySolutionPreview(GridState(std::nullopt, {{0, 0, 0, true}}), {}));
    auto shown = withOverlay.PreviewOverlay();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Name(), "SolutionPreviewOverlay");
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(At(0, 0, H));

    shown->GetComponentInChildren<Platform::UI::Button>(true)->onClick.Raise();
    EXPECT_FALSE(withOverlay.IsPreviewActive());
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_TRUE(At(0, 0, H));
}

} // namespace BoardTest
