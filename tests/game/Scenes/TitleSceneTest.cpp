// The scene "Title" as the player meets it: which screen a start opens, the way back through the
// screens, the level pages for each saved progress, and starting a level.
#include <gtest/gtest.h>

#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/GameLifetimeScope.h"
#include "game/Code/Core/Navigation/INavigationService.h"
#include "game/Code/Features/Levels/LevelButtonView.h"
#include "game/Code/Features/Levels/LevelsView.h"
#include "game/Code/Utils/ServiceLocator.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/Screen.h"
#include "platform/UI/Canvas.h"
#include "tests/game/e2e/GameRun.h"

namespace Marrowfen::Stickwright {
namespace {

using Platform::Engine::Key;
using Platform::Engine::SceneObject;
using Testing::GameRun;
using Vantelle::HorizontalPageSlider::HorizontalPageSlider;

std::shared_ptr<Core::GameDataModel> Model() {
    return Utils::ServiceLocator::Get<Platform::DI::ServiceResolver>()->Resolve<Core::GameDataModel>();
}

bool Shown(const char* screen) {
    return GameRun::Find(screen) != nullptr;
}

HorizontalPageSlider& Slider() {
    return *GameRun::Find("PageSlider")->GetComponent<HorizontalPageSlider>();
}

// The level buttons of the page on screen, in slot order.
std::vector<Features::Levels::LevelButtonView*> VisibleButtons() {
    std::vector<Features::Levels::LevelButtonView*> out;
    auto& slider = Slider();
    const float x = -slider.PageWidth() * static_cast<float>(slider.CurrentPageIndex());
    for (auto& page : slider.PageObjects()) {
        if (!page || !page->Object().ActiveInHierarchy())
            continue;
        if (std::abs(page->AnchoredPosition().x + x) > 1)
            continue;
        for (auto* button : page->Object().GetComponentsInChildren<Features::Levels::LevelButtonView>())
            out.push_back(button);
    }
    return out;
}

TEST(TitleScene, ColdStartShowsOnlyTheTitleScreen) {
    GameRun run;
    EXPECT_TRUE(Shown("TitleScreen"));
    EXPECT_FALSE(Shown("SelectModeScreen"));
    EXPECT_FALSE(Shown("LevelsScreen"));
    EXPECT_TRUE(run.Log().Contains("navigationService.IsFromBoard = False"));
}

TEST(TitleScene, PlayThenModeOpensTheLevelListOfThatMode) {
    GameRun run;
    ASSERT_TRUE(run.TapUI(*GameRun::Find("PlayButton")));
    run.Step(20); // the mode screen takes taps once it has been up a moment
    EXPECT_FALSE(Shown("TitleScreen"));
    ASSERT_TRUE(Shown("SelectModeScreen"));
    ASSERT_TRUE(run.TapUI(*GameRun::Find("NumbersButton")));
    ASSERT_TRUE(Shown("LevelsScreen"));
    EXPECT_FALSE(Shown("SelectModeScreen"));
    EXPECT_EQ(Model()->Mode, Core::ModeSelectorType::Numbers);
    run.Step(2);
    EXPECT_EQ(Slider().TotalPageCount(), 22);
    EXPECT_TRUE(run.Log().Contains(" LevelsViewModel Build0"));
}

TEST(TitleScene, EachBackKeyStepsBackOneScreenAndTheLastQuits) {
    GameRun run;
    run.TapUI(*GameRun::Find("PlayButton"));
    run.Step(20); // the mode screen takes taps once it has been up a moment
    run.TapUI(*GameRun::Find("ShapesButton"));
    ASSERT_TRUE(Shown("LevelsScreen"));

    run.PressKey(Key::Escape);
    EXPECT_TRUE(Shown("SelectModeScreen"));
    EXPECT_FALSE(Shown("TitleScreen"));
    run.PressKey(Key::Escape);
    EXPECT_TRUE(Shown("TitleScreen"));
    EXPECT_FALSE(Platform::Engine::Application::QuitRequested());
    run.PressKey(Key::Escape);
    EXPECT_TRUE(Platform::Engine::Application::QuitRequested());
    EXPECT_TRUE(run.Log().Contains("Quit"));
}

TEST(TitleScene, TheListsBackButtonReturnsToTheModeScreen) {
    GameRun run;
    run.TapUI(*GameRun::Find("PlayButton"));
    run.Step(20); // the mode screen takes taps once it has been up a moment
    run.TapUI(*GameRun::Find("ShapesButton"));
    run.Step(2);
    ASSERT_TRUE(run.TapUI(
        GameRun::Find("LevelsScreen")->GetComponent<Features::Levels::LevelsView>()->backButton->Object()));
    EXPECT_TRUE(Shown("SelectModeScreen"));
    EXPECT_FALSE(Shown("LevelsScreen"));
}

struct PageCase {
    Core::ModeSelectorType mode;
    int saved;
    int page;
    int pages;
    int lastOpen; // the highest open level on the page shown
};

TEST(TitleScene, TheListOpensOnThePageOfTheNextLevelWithTheRightButtonsOpen) {
    const PageCase cases[] = {
        {Core::ModeSelectorType::Shapes, 0, 0, 8, 1},        {Core::ModeSelectorType::Shapes, 19, 0, 8, 20},
        {Core::ModeSelectorType::Shapes, 20, 1, 8, 21},      {Core::ModeSelectorType::Shapes, 160, 7, 8, 160},
        {Core::ModeSelectorType::Numbers, 440, 21, 22, 440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("saved " + std::to_string(c.saved) + " of mode " +
                     std::to_string(static_cast<int>(c.mode)));
        GameRun run;
        if (c.mode == Core::ModeSelectorType::Shapes)
            Model()->SetShapesLevel(c.saved);
        else
            Model()->SetNumbersLevel(c.saved);
        run.TapUI(*GameRun::Find("PlayButton"));
        run.Step(20); // the mode screen takes taps once it has been up a moment
        run.TapUI(
            *GameRun::Find(c.mode == Core::ModeSelectorType::Shapes ? "ShapesButton" : "NumbersButton"));
        run.Step(30);
        EXPECT_EQ(Slider().TotalPageCount(), c.pages);
        EXPECT_EQ(Slider().CurrentPageIndex(), c.page);
        auto buttons = VisibleButtons();
        ASSERT_EQ(buttons.size(), 20u);
        int lastOpen = 0;
        int shown = 0;
        for (auto* b : buttons) {
            EXPECT_EQ(b->levelNumber, c.page * 20 + shown + 1);
            ++shown;
            if (b->openView->ActiveSelf())
                lastOpen = b->levelNumber;
        }
        EXPECT_EQ(lastOpen, c.lastOpen);
    }
}

TEST(TitleScene, SwitchingModesInOneVisitRecountsThePagesAndTheOpenLevels) {
    GameRun run;
    Model()->SetShapesLevel(3);
    Model()->SetNumbersLevel(45);
    run.TapUI(*GameRun::Find("PlayButton"));
    run.Step(20); // the mode screen takes taps once it has been up a moment
    run.TapUI(*GameRun::Find("ShapesButton"));
    run.Step(30);
    EXPECT_EQ(Slider().TotalPageCount(), 8);
    run.PressKey(Key::Escape);
    run.Step(20);
    run.TapUI(*GameRun::Find("NumbersButton"));
    run.Step(30);
    EXPECT_EQ(Slider().TotalPageCount(), 22);
    EXPECT_EQ(Slider().CurrentPageIndex(), 2);
    for (auto* b : VisibleButtons())
        EXPECT_EQ(b->openView->ActiveSelf(), b->levelNumber <= 46) << b->levelNumber;
}

TEST(TitleScene, AnOpenLevelStartsOnceAfterBrowsingAndALockedOneNever) {
    GameRun run;
    static int boardLoads;
    boardLoads = 0;
    Platform::Engine::SceneManager::RegisterScene("Board", [](Platform::Engine::Scene&) { ++boardLoads; });
    Model()->SetShapesLevel(25);
    run.TapUI(*GameRun::Find("PlayButton"));
    run.Step(20); // the mode screen takes taps once it has been up a moment
    run.TapUI(*GameRun::Find("ShapesButton"));
    run.Step(30);
    ASSERT_EQ(Slider().CurrentPageIndex(), 1);
    auto* view = GameRun::Find("LevelsScreen")->GetComponent<Features::Levels::LevelsView>();
    for (int i = 0; i < 3; ++i) {
        run.TapUI(view->nextButton->Object());
        run.Step(30);
    }
    for (int i = 0; i < 4; ++i) {
        run.TapUI(view->prevButton->Object());
        run.Step(30);
    }
    ASSERT_EQ(Slider().CurrentPageIndex(), 0);

    auto buttons = VisibleButtons();
    ASSERT_EQ(buttons.size(), 20u);
    // Every page is open up to level 20 here; the next page's first levels are locked.
    run.TapUI(view->nextButton->Object());
    run.Step(30);
    buttons = VisibleButtons();
    ASSERT_EQ(buttons[19]->levelNumber, 40);
    ASSERT_FALSE(buttons[19]->openView->ActiveSelf());
    run.TapUI(buttons[19]->Object());
    EXPECT_EQ(boardLoads, 0);
    EXPECT_EQ(GameRun::ActiveSceneName(), "Title");

    ASSERT_EQ(buttons[4]->levelNumber, 25);
    run.TapUI(buttons[4]->Object());
    EXPECT_EQ(boardLoads, 1);
    EXPECT_EQ(GameRun::ActiveSceneName(), "Board");
    EXPECT_EQ(Model()->CurrentLevel, 24);
}

TEST(TitleScene, ComingBackFromABoardOpensTheListOfThatMode) {
    GameRun run;
    Platform::Engine::SceneManager::RegisterScene("Board", [](Platform::Engine::Scene&) {});
    Model()->Mode = Core::ModeSelectorType::Numbers;
    Model()->SetNumbersLevel(30);
    Platform::Engine::SceneManager::LoadScene("Board");
    run.Step();
    auto navigation = Utils::ServiceLocator::Get<Platform::DI::ServiceResolver>()
                          ->Resolve<Core::Navigation::INavigationService>();
    Platform::Async::Forget(navigation->TransitionToSceneAsync("Title"));
    ASSERT_TRUE(run.StepUntil([] { return GameRun::ActiveSceneName() == "Title" && Shown("LevelsScreen"); }));
    run.Step(30);
    EXPECT_FALSE(Shown("TitleScreen"));
    EXPECT_EQ(Slider().TotalPageCount(), 22);
    EXPECT_EQ(Slider().CurrentPageIndex(), 1);
    EXPECT_TRUE(run.Log().Contains("navigationService.IsFromBoard = True"));
    EXPECT_EQ(Platform::Engine::FindObjectsOfType<Core::GameLifetimeScope>(true).size(), 1u);
}

// The second tap of a double tap lands on whatever the new screen has under the finger: it must
// choose no mode and start no level; a tap once the screen has been up a moment does.
TEST(TitleScene, ADoubleTapActsOnlyOnTheScreenItStartedOn) {
    GameRun run;
    static int boardLoads;
    boardLoads = 0;
    Platform::Engine::SceneManager::RegisterScene("Board", [](Platform::Engine::Scene&) { ++boardLoads; });
    Model()->SetShapesLevel(19);
    const auto play = Platform::UI::ScreenRectOf(*GameRun::Find("PlayButton")->GetUIRect()).Center();
    run.TapScreen(play);
    run.Step(4);
    run.TapScreen(play); // lands on the numbers card
    EXPECT_TRUE(Shown("SelectModeScreen"));
    run.Step(20);
    // The shapes card here, the first page's level 6 there.
    const Platform::Engine::Vector2 card{430, 730};
    run.TapReference(card);
    ASSERT_TRUE(Shown("LevelsScreen"));
    EXPECT_EQ(Model()->Mode, Core::ModeSelectorType::Shapes);
    run.Step(4);
    run.TapReference(card);
    EXPECT_EQ(boardLoads, 0);
    run.Step(20);
    run.TapReference(card);
    EXPECT_EQ(boardLoads, 1);
    EXPECT_EQ(Model()->CurrentLevel, 5);
}

// In a window of another shape than the picture, the title's background is cropped, not
// stretched.
TEST(TitleScene, TheBackgroundCoversTheScreenWithoutStretching) {
    GameRun run;
    for (const auto& size : {std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{1080, 2400}}) {
        SCOPED_TRACE(::testing::Message() << size.first << "x" << size.second);
        Platform::Engine::Screen::SetSize(size.first, size.second);
        run.Step();
        const SceneObject* background = GameRun::Find("Background");
        ASSERT_NE(background, nullptr);
        const auto drawn = Platform::UI::ScreenRectOf(*background->GetUIRect());
        EXPECT_NEAR(drawn.width / drawn.height, 1080.0f / 1920.0f, 1e-3);
        EXPECT_LE(drawn.xMin(), 0.5f);
        EXPECT_LE(drawn.yMin(), 0.5f);
        EXPECT_GE(drawn.xMax(), size.first - 0.5f);
        EXPECT_GE(drawn.yMax(), size.second - 0.5f);
    }
}

} // namespace
} // namespace Marrowfen::Stickwright
