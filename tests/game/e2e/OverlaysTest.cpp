// The board screen's overlays as a player meets them: whatever is shown (the brief, the pause,
// the solution, the victory or an interstitial), the back key, each button of the screen and a
// tap on the board lead to the overlays and the level expected, no overlay ends up hidden under
// another, and none is left over on the next level.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game/Code/Core/Ads/AdsPolicyService.h"
#include "game/Code/Features/Brief/BriefViewModel.h"
#include "game/Code/Features/Pause/PauseViewModel.h"
#include "game/Code/Features/Solution/SolutionViewModel.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "platform/Engine/Prefs.h"
#include "platform/Input/EventSystem.h"
#include "platform/Input/InputScript.h"
#include "platform/Services/AdMediation/MediationSdk.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/LayoutRebuilder.h"
#include "tests/game/e2e/BoardDriver.h"
#include "tests/game/e2e/GameRun.h"

namespace {

using namespace Marrowfen::Stickwright;
using Platform::Engine::SceneObject;
using Testing::BoardDriver;
using Testing::GameRun;

// In the order they are drawn, the board's own screen first.
enum class Shown { None, Solution, Brief, Victory, Pause, Interstitial };
enum class Input { Back, Info, Restart, Pause, Board };

const char* Name(Shown s) {
    const char* names[] = {"nothing", "solution", "brief", "victory", "pause", "interstitial"};
    return names[static_cast<int>(s)];
}
const char* Name(Input i) {
    const char* names[] = {"back", "info", "restart", "pause", "board"};
    return names[static_cast<int>(i)];
}

bool AdShowing() {
    return Platform::Services::AdMediation::MediationSdk::Instance().FullScreenShowing();
}

// The overlays on screen now, by what the player sees.
std::set<Shown> Overlays() {
    std::set<Shown> shown;
    if (BoardDriver::Resolve<Features::Brief::BriefViewModel>()->IsVisible.Value())
        shown.insert(Shown::Brief);
    if (BoardDriver::Resolve<Features::Pause::PauseViewModel>()->IsVisible.Value())
        shown.insert(Shown::Pause);
    if (BoardDriver::Resolve<Features::Solution::SolutionViewModel>()->IsVisible.Value())
        shown.insert(Shown::Solution);
    if (BoardDriver::Resolve<Features::Victory::VictoryViewModel>()->IsVisible.Value())
        shown.insert(Shown::Victory);
    if (AdShowing())
        shown.insert(Shown::Interstitial);
    return shown;
}

// The scene object a player's tap in the middle of the screen reaches: the topmost overlay.
std::string TopAtTheMiddle() {
    Platform::Input::PointerEventData probe;
    probe.position = Platform::Input::InputScript::ToScreen({540, 960});
    const auto hits = Platform::Input::EventSystem::Current()->RaycastAll(probe);
    if (hits.empty())
        return "";
    for (const SceneObject* o = hits.front().object.Get(); o != nullptr; o = o->Parent())
        for (const char* name : {"BriefOverlay", "PauseOverlay", "SolutionOverlay", "VictoryOverlay",
                                 "[AdMediation] Overlay", "GridView"})
            if (o->Name() == name)
                return name;
    return hits.front().object ? hits.front().object->Name() : "";
}

const char* OverlayObject(Shown s) {
    switch (s) {
    case Shown::Brief:
        return "BriefOverlay";
    case Shown::Pause:
        return "PauseOverlay";
    case Shown::Solution:
        return "SolutionOverlay";
    case Shown::Victory:
        return "VictoryOverlay";
    case Shown::Interstitial:
        return "[AdMediation] Overlay";
    case Shown::None:
        break;
    }
    return "GridView";
}

class OverlaysTest : public ::testing::Test {
protected:
    // Level 1 of the shapes (three sticks to add), its brief closed.
    void OpenLevelOne() {
        run->Step(5);
        ASSERT_TRUE(run->TapUI(*GameRun::Find("PlayButton")));
        run->Step(30);
        ASSERT_TRUE(run->TapUI(*GameRun::Find("ShapesButton")));
        run->Step(30);
        ASSERT_TRUE(run->TapLevel(1));
        ASSERT_TRUE(run->StepUntil([] { return BoardDriver::Grid() != nullptr; }));
        run->Step(2);
        ASSERT_EQ(Overlays(), std::set<Shown>{Shown::Brief});
        run->TapReference({540, 960});
        run->Step(2);
        ASSERT_EQ(Overlays(), std::set<Shown>{});
    }

    void Show(Shown s) {
        switch (s) {
        case Shown::None:
            break;
        case Shown::Brief:
            ASSERT_TRUE(run->TapUI(*GameRun::Find("InfoButton")));
            break;
        case Shown::Pause:
            ASSERT_TRUE(run->TapUI(*GameRun::Find("PauseButton")));
            break;
        case Shown::Solution:
            ASSERT_TRUE(run->TapUI(*GameRun::Find("PauseButton")));
            ASSERT_TRUE(run->TapUI(*GameRun::Find("SolutionButton")));
            break;
        case Shown::Victory:
            BoardDriver::Flow()->OpenVictoryView();
            run->Step();
            break;
        case Shown::Interstitial:
            // The next level comes with an interstitial; its brief waits under the ad.
            ASSERT_TRUE(run->StepUntil(
                [] {
                    return Platform::Services::AdMediation::MediationSdk::Instance()
                        .Interstitial()
                        .IsLoaded();
                },
                240));
            Platform::Engine::Prefs::SetInt(Core::Ads::AdsPolicyService::InterstitialAttemptsKey, 5);
            BoardDriver::Flow()->OpenVictoryView();
            run->Step();
            run->TapReference({540, 960});
            ASSERT_TRUE(run->StepUntil(AdShowing, 240));
            run->Step(2);
            break;
        }
        run->Step(2);
    }

    void Apply(Input input) {
        switch (input) {
        case Input::Back:
            run->PressKey(Platform::Engine::Key::Escape);
            break;
        case Input::Info:
            run->TapScreen(Centre("InfoButton"));
            break;
        case Input::Restart:
            run->TapScreen(Centre("RestartButton"));
            break;
        case Input::Pause:
            run->TapScreen(Centre("PauseButton"));
            break;
        case Input::Board:
            // An empty slot at the board's left edge: clear of every overlay's buttons.
            run->TapScreen(BoardDriver::ScreenOf({0, 1, Domain::GridPosition::Vertical_Center}));
            break;
        }
        run->Step(3);
    }

    // Where a screen button is, whether or not something covers it.
    Platform::Engine::Vector2 Centre(const char* name) {
        const SceneObject* object = GameRun::Find(name);
        EXPECT_NE(object, nullptr) << name;
        if (object == nullptr)
            return {};
        Platform::UI::LayoutRebuilder::RebuildAll();
        return Platform::UI::ScreenRectOf(*object->GetUIRect()).Center();
    }

    std::unique_ptr<GameRun> run = std::make_unique<GameRun>();
};

} // namespace

TEST_F(OverlaysTest, EveryInputOverEveryOverlay) {
    struct Case {
        Shown shown;
        Input input;
        std::set<Shown> after; // ordered as drawn: the last is on top
        int level;
        int handChange; // sticks left in the hand, against before
    };
    const Case cases[] = {
        {Shown::None, Input::Back, {Shown::Pause}, 1, 0},
        {Shown::None, Input::Info, {Shown::Brief}, 1, 0},
        {Shown::None, Input::Restart, {Shown::Brief}, 1, 0},
        {Shown::None, Input::Pause, {Shown::Pause}, 1, 0},
        {Shown::None, Input::Board, {}, 1, -1},
        // The brief closes with a tap anywhere; the pause opens over it.
        {Shown::Brief, Input::Back, {Shown::Brief, Shown::Pause}, 1, 0},
        {Shown::Brief, Input::Info, {}, 1, 0},
        {Shown::Brief, Input::Restart, {}, 1, 0},
        {Shown::Brief, Input::Pause, {}, 1, 0},
        {Shown::Brief, Input::Board, {}, 1, 0},
        // The pause covers the screen until one of its own buttons is pressed.
        {Shown::Pause, Input::Back, {Shown::Pause}, 1, 0},
        {Shown::Pause, Input::Info, {Shown::Pause}, 1, 0},
        {Shown::Pause, Input::Restart, {Shown::Pause}, 1, 0},
        {Shown::Pause, Input::Pause, {Shown::Pause}, 1, 0},
        {Shown::Pause, Input::Board, {Shown::Pause}, 1, 0},
        // The solution closes with a tap anywhere, the screen's buttons included.
        {Shown::Solution, Input::Back, {Shown::Solution}, 1, 0},
        {Shown::Solution, Input::Info, {}, 1, 0},
        {Shown::Solution, Input::Restart, {}, 1, 0},
        {Shown::Solution, Input::Pause, {}, 1, 0},
        {Shown::Solution, Input::Board, {}, 1, 0},
        // A tap anywhere on the victory leads on to the next level, with its brief.
        {Shown::Victory, Input::Back, {Shown::Victory}, 1, 0},
        {Shown::Victory, Input::Info, {Shown::Brief}, 2, 0},
        {Shown::Victory, Input::Restart, {Shown::Brief}, 2, 0},
        {Shown::Victory, Input::Pause, {Shown::Brief}, 2, 0},
        {Shown::Victory, Input::Board, {Shown::Brief}, 2, 0},
        // The ad has the whole screen until its own close button.
        {Shown::Interstitial, Input::Back, {Shown::Brief, Shown::Interstitial}, 2, 0},
        {Shown::Interstitial, Input::Info, {Shown::Brief, Shown::Interstitial}, 2, 0},
        {Shown::Interstitial, Input::Restart, {Shown::Brief, Shown::Interstitial}, 2, 0},
        {Shown::Interstitial, Input::Pause, {Shown::Brief, Shown::Interstitial}, 2, 0},
        {Shown::Interstitial, Input::Board, {Shown::Brief, Shown::Interstitial}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << Name(c.shown) << " + " << Name(c.input));
        run.reset(); // one engine at a time: the old run goes before the new one starts
        run = std::make_unique<GameRun>();
        OpenLevelOne();
        if (HasFatalFailure())
            return;
        Show(c.shown);
        const auto hand = BoardDriver::Flow()->StackSize.Value();
        Apply(c.input);
        EXPECT_EQ(Overlays(), c.after);
        EXPECT_EQ(BoardDriver::Flow()->PuzzleNumber.Value(), c.level);
        if (c.level == 1) {
            EXPECT_EQ(BoardDriver::Flow()->StackSize.Value() - hand, c.handChange);
        }
        // What is drawn on top takes the taps: nothing shown lies hidden under another overlay.
        const Shown top = c.after.empty() ? Shown::None : *c.after.rbegin();
        EXPECT_EQ(TopAtTheMiddle(), OverlayObject(top));
    }
}

// However the next level comes (a win, the restart, the debug board's level buttons), it comes
// with its brief alone.
TEST_F(OverlaysTest, NoOverlayOutlivesItsLevel) {
    OpenLevelOne();
    BoardDriver::Resolve<Features::Pause::PauseViewModel>()->IsVisible.SetValue(true);
    BoardDriver::Resolve<Features::Solution::SolutionViewModel>()->IsVisible.SetValue(true);
    BoardDriver::Flow()->OpenVictoryView();
    run->Step();
    BoardDriver::Resolve<Features::Victory::VictoryViewModel>()->OnClick();
    run->Step();
    EXPECT_EQ(BoardDriver::Flow()->PuzzleNumber.Value(), 2);
    EXPECT_EQ(Overlays(), std::set<Shown>{Shown::Brief});
    BoardDriver::Resolve<Features::Pause::PauseViewModel>()->IsVisible.SetValue(true);
    BoardDriver::Flow()->Load();
    EXPECT_EQ(Overlays(), std::set<Shown>{Shown::Brief});
}
