#include "foundation/files/PersistentDataPathSolver.h"
#include "game/Code/Features/Board/BoardDataModel.h"
#include "game/Code/Features/Board/BoardViewModel.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "platform/Core/Log.h"
#include "platform/Services/AndroidBridge/DesktopAndroidBridge.h"
#include "tests/game/Code/Domain/LocalizationFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

using namespace Marrowfen::Stickwright;
using namespace Marrowfen::Stickwright::Features::Board;
using Core::ModeSelectorType;

namespace {

class BoardModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetStderrEnabled(false);
        Marrowfen::Foundation::Files::PersistentDataPathSolver::Environment env;
        env.androidBridge = std::make_shared<Platform::Services::AndroidBridge::DesktopAndroidBridge>();
        env.defaultDataPath = dir.Path().string();
        env.isPlaying = false;
        Marrowfen::Foundation::Files::PersistentDataPathSolver::SetEnvironment(env);
        game = std::make_shared<Core::GameDataModel>(Core::GameDataModel::Environment{
            std::make_shared<Platform::Services::AndroidBridge::DesktopAndroidBridge>(), true});
        data = std::make_shared<BoardDataModel>(
            game, [this](const std::string& name) -> std::optional<std::string> {
                requested.push_back(name);
                auto it = resources.find(name);
                return it == resources.end() ? std::nullopt : std::optional<std::string>(it->second);
            });
    }
    void TearDown() override {
        Marrowfen::Foundation::Files::PersistentDataPathSolver::ResetCaches();
        Platform::Log::SetStderrEnabled(true);
    }

    TestSupport::TempDir dir;
    std::map<std::string, std::string> resources{
        {"puzzles/puzzle-1", R"({"gameMode":"MOVE","gameModeValue":2,"gameShapeValue":3,"shape":["--"]})"},
        {"puzzles/puzzle-2", "not a record"},
        {"number-puzzles/number-puzzle-3", R"({"puzzle":"3+4=9","solution":"5+4=9","type":"MOVE2"})"},
    };
    std::vector<std::string> requested;
    std::shared_ptr<Core::GameDataModel> game;
    std::shared_ptr<BoardDataModel> data;
};

} // namespace

TEST_F(BoardModelTest, MovesCountText) {
    struct Case {
        int count, max;
        const char* text;
    };
    BoardViewModel board;
    for (const Case& c : {Case{1, 3, "1/3"}, Case{0, 0, ""}, Case{2, -1, ""}, Case{12, 10, "12/10"}}) {
        SCOPED_TRACE(c.text);
        board.MovesCount.SetValue(c.count);
        board.MovesMax.SetValue(c.max);
        EXPECT_EQ(board.GetMovesCountText(), c.text);
    }
}

TEST_F(BoardModelTest, InitPuzzleLoadsTheCurrentLevelOfTheMode) {
    TestTerms::Scope terms("English", TestTerms::English());
    BoardViewModel board(nullptr, data);
    Platform::Log::Capture log;

    game->Mode = ModeSelectorType::Shapes;
    game->CurrentLevel = 0;
    data->InitPuzzle();
    ASSERT_TRUE(data->ShapePuzzle.Value());
    EXPECT_FALSE(data->NumberPuzzle);
    EXPECT_EQ(board.GetPuzzleDescription(), "Move 2 matchsticks to get 3 squares.");
    EXPECT_TRUE(log.Contains("StateHolder.Instance.CurrentPuzzle = 0"));

    game->Mode = ModeSelectorType::Numbers;
    game->CurrentLevel = 2;
    data->InitPuzzle();
    EXPECT_FALSE(data->ShapePuzzle.Value());
    ASSERT_TRUE(data->NumberPuzzle);
    EXPECT_EQ(data->NumberPuzzle->getSolution(), "5+4=9");
    EXPECT_EQ(board.GetPuzzleDescription(), "Move two matchsticks");

    EXPECT_EQ(requested, (std::vector<std::string>{"puzzles/puzzle-1", "number-puzzles/number-puzzle-3"}));
}

TEST_F(BoardModelTest, MissingOrUnreadableResourcesGiveNoRecord) {
    struct Case {
        ModeSelectorType mode;
        int number;
    };
    for (const Case& c : {Case{ModeSelectorType::Shapes, 161}, Case{ModeSelectorType::Numbers, 441},
                          Case{ModeSelectorType::Shapes, 2}, Case{ModeSelectorType::Numbers, 1}}) {
        SCOPED_TRACE(c.number);
        game->Mode = c.mode;
        EXPECT_TRUE(std::holds_alternative<std::monostate>(data->LoadPuzzle(c.number)));
    }
    game->Mode = static_cast<ModeSelectorType>(5);
    EXPECT_THROW(data->LoadPuzzle(1), Platform::ArgumentOutOfRangeError);
    EXPECT_THROW(data->InitPuzzle(), Platform::ArgumentOutOfRangeError);
}

TEST_F(BoardModelTest, MessagesAndVictory) {
    auto victory = std::make_shared<Features::Victory::VictoryViewModel>(nullptr);
    BoardViewModel board(victory, data);
    std::vector<std::string> messages;
    auto sub = board.MessageTextId.Subscribe([&](const std::string& m) { messages.push_back(m); });
    board.ShowMessageById("noMoreMoves");
    board.ShowNonLocalizedMessage("hello");
    EXPECT_EQ(messages, (std::vector<std::string>{"", "noMoreMoves"}));
    EXPECT_EQ(board.NonLocalizedMessage.Value(), "hello");

    board.OpenVictoryView();
    EXPECT_TRUE(victory->IsVisible.Value());
    bool hiddenWhenClosed = false;
    int closes = 0;
    auto closed = victory->VictoryViewClosed.Subscribe([&] {
        ++closes;
        hiddenWhenClosed = !victory->IsVisible.Value();
    });
    victory->OnClick();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(hiddenWhenClosed);
}
