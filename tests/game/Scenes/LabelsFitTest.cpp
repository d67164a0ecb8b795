// Every label and caption of the screens, showing its term or number, fits its box in English,
// Russian and German: the title, mode and level screens with the highest level numbers (160 and
// 440), the board's caption and counter at those levels, every puzzle's task in the brief, and
// the pause, victory and solution overlays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Features/Brief/BriefViewModel.h"
#include "game/Code/Features/Pause/PauseViewModel.h"
#include "game/Code/Features/Solution/SolutionViewModel.h"
#include "game/Code/Features/Victory/VictoryViewModel.h"
#include "game/Code/Utils/ServiceLocator.h"
#include "game/Scenes/BestFitText.h"
#include "platform/Engine/Screen.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/LayoutRebuilder.h"
#include "platform/UI/Text.h"
#include "tests/game/e2e/BoardDriver.h"
#include "tests/game/e2e/GameRun.h"

namespace {

using namespace Marrowfen::Stickwright;
using Platform::Engine::SceneObject;
using Testing::BoardDriver;
using Testing::GameRun;

// The walk begins at the object itself, so an object that bears the name counts as being under it.
bool Under(const SceneObject& object, const std::string& name) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent())
        if (o->Name() == name)
            return true;
    return false;
}

// Every text on screen that shows something, except the test advertisement's and the floating
// messages (their own test lays them out at their peak).
void ExpectEveryTextFits(const std::string& where) {
    SCOPED_TRACE(where);
    // Brings the layout up to date first, since a text changed just before has to be measured
    // against its final box.
    Platform::UI::LayoutRebuilder::RebuildAll();
    int checked = 0;
    for (auto* text : Platform::Engine::FindObjectsOfType<Platform::UI::Text>()) {
        const SceneObject& object = text->Object();
        if (!object.ActiveInHierarchy() || text->text().empty() || Under(object, "[AdMediation] Overlay") ||
            Under(object, "BoardDebugPanel") || object.Name().rfind("FloatingMessage", 0) == 0)
            continue;
        auto* canvas = Platform::UI::Canvas::Of(object);
        // A fatal failure leaves this helper but not the test that called it, which is why the
        // brief loop below asks HasFailure itself.
        ASSERT_NE(canvas, nullptr) << object.Name();
        const float scale = canvas->ScaleFactor();
        EXPECT_TRUE(Scenes::BestFitText::Fits(*text, scale))
            << object.Name() << " under " << (object.Parent() ? object.Parent()->Name() : "") << ": \""
            << text->text() << "\" at " << text->fontSize;
        ++checked;
    }
    // Guards against passing for nothing: if a screen didn't open and no text was found, the loop
    // would have had nothing to fail on.
    EXPECT_GT(checked, 0);
}

// Resolves the running game's own model, so what a test sets here is what the screens show.
std::shared_ptr<Core::GameDataModel> Progress() {
    return Utils::ServiceLocator::Get<Platform::DI::ServiceResolver>()->Resolve<Core::GameDataModel>();
}

// Polled while the scenes change, so the flow is tested before it is used. The number must match
// and the grid must exist, because a flow can be there before its board is.
bool OnBoard(int level) {
    auto flow = BoardDriver::Flow();
    return flow && flow->PuzzleNumber.Value() == level && BoardDriver::Grid();
}

class LabelsFit : public ::testing::TestWithParam<const char*> {};

TEST_P(LabelsFit, EveryScreenInEveryLanguage) {
    GameRun::Options options;
    options.language = GetParam();
    GameRun run(options);
    // With these levels saved, each list opens on its last page, where the longest numbers stand,
    // and the last level is open to a tap.
    Progress()->SetShapesLevel(160);
    Progress()->SetNumbersLevel(440);
    run.Step(5);
    ExpectEveryTextFits("title");
    ASSERT_TRUE(run.TapUI(*GameRun::Find("PlayButton")));
    // The mode screen ignores taps until it has been up a moment, so the wait is needed for the
    // next tap as well as for the texts.
    run.Step(30);
    ExpectEveryTextFits("mode screen");

    struct Mode {
        const char* button;
        int last;
    };
    for (const Mode mode : {Mode{"ShapesButton", 160}, Mode{"NumbersButton", 440}}) {
        SCOPED_TRACE(mode.button);
        ASSERT_TRUE(run.TapUI(*GameRun::Find(mode.button)));
        run.Step(60);
        ExpectEveryTextFits("level list");
        ASSERT_TRUE(run.TapLevel(mode.last));
        ASSERT_TRUE(run.StepUntil([&] { return OnBoard(mode.last); }));
        run.Step(2);
        ExpectEveryTextFits("board with its brief");
        auto flow = BoardDriver::Flow();
        // A limit and a count of 10 give the counter two digits for each.
        flow->MovesMax.SetValue(10);
        flow->MovesCount.SetValue(10);
        run.Step();
        ExpectEveryTextFits("board with a full counter");

        // The overlays are shown one at a time, each hidden before the next. Setting IsVisible
        // directly brings one up without playing the level to that point.
        BoardDriver::Resolve<Features::Brief::BriefViewModel>()->IsVisible.SetValue(false);
        auto pause = BoardDriver::Resolve<Features::Pause::PauseViewModel>();
        pause->IsVisible.SetValue(true);
        run.Step();
        ExpectEveryTextFits("pause");
        pause->IsVisible.SetValue(false);
        auto solution = BoardDriver::Resolve<Features::Solution::SolutionViewModel>();
        solution->IsVisible.SetValue(true);
        run.Step();
        ExpectEveryTextFits("solution");
        solution->IsVisible.SetValue(false);
        auto victory = BoardDriver::Resolve<Features::Victory::VictoryViewModel>();
        victory->IsVisible.SetValue(true);
        run.Step();
        ExpectEveryTextFits("victory");
        victory->IsVisible.SetValue(false);

        // Every puzzle's task, as the brief shows it.
        auto brief = BoardDriver::Resolve<Features::Brief::BriefViewModel>();
        // Shapes go through all 160 levels. Numbers take every eleventh index, 0, 11, 22 and so on
        // up to 429, which makes 40 levels from 1 to 430.
        for (int level = 0; level < mode.last; level += mode.last == 160 ? 1 : 11) {
            SCOPED_TRACE(level + 1);
            // Has to be set before LoadPuzzle, which takes the level to load from it.
            Progress()->CurrentLevel = level;
            flow->LoadPuzzle();
            run.Step();
            ASSERT_TRUE(brief->IsVisible.Value());
            ExpectEveryTextFits("brief");
            // Stops at the first level that fails instead of repeating a similar failure for the
            // rest. HasFailure covers the whole test so far, so a failure on an earlier screen
            // ends the run here too.
            if (HasFailure())
                return;
        }
        // Leads back to the level list; Escape then goes one screen further back, to the mode
        // screen, where the next round finds its button.
        pause->OpenLevels();
        ASSERT_TRUE(run.StepUntil([] { return GameRun::Find("LevelsScreen") != nullptr; }));
        run.PressKey(Platform::Engine::Key::Escape);
        run.Step(30);
    }
}

// Each language is a test of its own, so an early return in one doesn't keep the others from
// running.
INSTANTIATE_TEST_SUITE_P(Languages, LabelsFit, ::testing::Values("English", "Russian", "German"));

} // namespace
