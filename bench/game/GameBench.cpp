// The game's figures: start to the first title frame, the board's CPU time per frame on the
// largest triangle puzzle (with and without drawing), and the peak resident memory of a run
// through fifty levels. Peak memory is the whole process's, so run that one on its own:
//   bench_game --benchmark_filter=ColdStart|BoardFrame
//   bench_game --benchmark_filter=PeakMemory.*/0     (shapes; /1 for numbers)
// The start of the executable itself, to its first title frame on disk:
//   /usr/bin/time -f %e stickwright --headless --frames 1 --screenshot first.png --data-dir EMPTY
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "foundation/files/PersistentDataPathSolver.h"
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Domain/PuzzleJSON.h"
#include "game/Code/Utils/ServiceLocator.h"
#include "game/Scenes/GameScenes.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/Input.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Screen.h"
#include "platform/Input/EventSystem.h"
#include "platform/Json/Json.h"
#include "platform/Render/OffscreenRenderer.h"
#include "platform/Services/AdMediation/MediationSdk.h"
#include "platform/Services/AdMediation/UIAdOverlayPresenter.h"
#include "platform/Services/Analytics/Analytics.h"
#include "platform/Services/DebugConsole/DebugConsole.h"
#include "platform/Services/GamesService/GamesPlatform.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/LayoutRebuilder.h"
#include "platform/UI/UIRenderer.h"

namespace {

using namespace Platform;
using Clock = std::chrono::steady_clock;
namespace Core = Marrowfen::Stickwright::Core;

// Used for the render target, for Screen and for the taps in the middle of the screen, so pointer
// positions and drawing share one coordinate space.
constexpr int Width = 540;
constexpr int Height = 960;

// A fresh engine on an empty data directory with the game's scenes, as the executable starts.
class Session {
public:
    // The resets run before the settings, so nothing left by an earlier Session leaks in and no
    // setting made below is undone by them. The engine state is global and the directory name
    // depends only on the process id, so two Sessions must not be alive at once.
    explicit Session(bool render) {
        Log::SetStderrEnabled(false);
        data_ = std::filesystem::temp_directory_path() / ("stickwright-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        Engine::ResetForTests();
        Marrowfen::Stickwright::Utils::ServiceLocator::Clear();
        Services::AdMediation::MediationSdk::Instance().Reset();
        Services::GamesService::GamesPlatform::ResetForTests();
        Services::DebugConsole::DebugConsole::ResetForTests();
        // Another resource tree (a build of new content) for the figures, when given.
        if (const char* resources = std::getenv("STICKWRIGHT_RESOURCES"))
            Engine::Resources::SetRoot(resources);
        Engine::Application::SetPersistentDataPath(data_);
        Marrowfen::Foundation::Files::PersistentDataPathSolver::SetEnvironment(
            Marrowfen::Foundation::Files::PersistentDataPathSolver::DefaultEnvironment());
        Services::GamesService::GamesPlatform::SetDataDirectory(data_);
        Services::Analytics::SetOutputDirectory(data_);
        Services::AdMediation::MediationSdk::Instance().SetPresenter(
            std::make_shared<Services::AdMediation::UIAdOverlayPresenter>());
        if (render)
            renderer_ = Render::OffscreenRenderer::Create(Width, Height);
        Engine::Screen::SetSize(Width, Height);
        auto& events = Engine::SceneObject::Create("EventSystem");
        events.AddComponent<Input::EventSystem>();
        Engine::DontDestroyOnLoad(events);
        SetRendering(render);
        Marrowfen::Stickwright::RegisterGameScenes();
    }
    ~Session() {
        Engine::ResetForTests();
        Marrowfen::Stickwright::Utils::ServiceLocator::Clear();
        Services::AdMediation::MediationSdk::Instance().Reset();
        std::error_code ec;
        // The overload with an error code, unlike the calls in the constructor, because an
        // exception must not leave a destructor.
        std::filesystem::remove_all(data_, ec);
    }

    // Even without drawing, the hook rebuilds the layouts, so the two board benchmarks differ by
    // the drawing and not by the layout work. The hook captures this, which stays valid for the
    // Session's life as it can be neither copied nor moved. A Session constructed with render
    // false has no renderer and stays on the layout-only hook whatever is asked here.
    void SetRendering(bool render) {
        if (render && renderer_)
            Engine::FrameLoop::SetRenderHook([this] { UI::UIRenderer::RenderFrame(*renderer_); });
        else
            Engine::FrameLoop::SetRenderHook([] { UI::LayoutRebuilder::RebuildAll(); });
    }
    // Game time moves by a fixed 1/60 s per frame however long the frame really takes, so Step(30)
    // is half a second for the game.
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Engine::FrameLoop::Step(1.0 / 60);
    }
    // Press and release each get a step of their own, so the game sees the pointer held for one
    // frame and let go in the next. A tap therefore costs two frames.
    static void TapScreen(Engine::Vector2 at) {
        Engine::Input::SetPointerPosition(at);
        Engine::Input::PressPointer(0);
        Step();
        Engine::Input::ReleasePointer(0);
        Step();
    }
    // Taps the centre of the named object's rectangle: x 60 and width 420 give 270. False means
    // that there is no such object or that it has no UI rectangle; true means only that the tap
    // was sent, not that anything reacted to it.
    static bool TapUI(const char* name) {
        auto* object = Engine::SceneObject::Find(name);
        if (object == nullptr || object->GetUIRect() == nullptr)
            return false;
        // The rectangle may be out of date since the last frame, and a tap worked out from it
        // could miss.
        UI::LayoutRebuilder::RebuildAll();
        const Engine::Rect r = UI::ScreenRectOf(*object->GetUIRect());
        TapScreen({r.x + r.width / 2, r.y + r.height / 2});
        return true;
    }
    // Dereferences the resolver without a check, so it has to be in the ServiceLocator already.
    // The benchmarks load the title scene and step it before they call this.
    static std::shared_ptr<Core::GameDataModel> Model() {
        return Marrowfen::Stickwright::Utils::ServiceLocator::Get<DI::ServiceResolver>()
            ->Resolve<Core::GameDataModel>();
    }

private:
    std::filesystem::path data_;
    std::unique_ptr<Render::OffscreenRenderer> renderer_;
};

// The shape puzzle on the triangle grid with the most stick slots, or nothing.
std::optional<int> LargestTrianglePuzzle() {
    std::optional<int> best;
    // Starts below zero so that a puzzle without dimensions, whose area counts as 0, can still be
    // chosen when there is nothing better.
    long bestArea = -1;
    for (int n = 1; n <= Core::GameDataModel::ShapesNumber; ++n) {
        auto text = Engine::Resources::LoadText("puzzles/puzzle-" + std::to_string(n));
        // Numbers with no file, unreadable JSON or another grid are passed over, so gaps in the
        // numbering do not end the search.
        if (!text)
            continue;
        auto value = Json::Parse(*text);
        if (!value)
            continue;
        const auto& v = value.Value();
        if (!v.contains("shapeMode") || v["shapeMode"] != "TRIANGLE")
            continue;
        // Size is judged by the grid's width times height, not by counting slots: 9 x 9 beats 10 x
        // 8. On a tie the lower puzzle number stays.
        const long area = v.value("shapeWidth", 0L) * v.value("shapeHeight", 0L);
        if (area > bestArea) {
            bestArea = area;
            best = n;
        }
    }
    return best;
}

// Takes a copy because it sorts, which leaves the caller's frames in order. p runs from 0 to 1 and
// the index is rounded to the nearest: for 2000 values and 0.99, 1979.01 + 0.5 gives index 1979,
// the 1980th smallest. An empty list gives 0.
double Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void BM_ColdStartToFirstTitleFrame(benchmark::State& state) {
    for (auto _ : state) {
        // The clock starts before the Session is built, so engine setup, renderer creation and
        // scene registration count as part of the start. The Session is destroyed after the time
        // is stored, which keeps the teardown out of the figure.
        const auto start = Clock::now();
        Session session(true);
        Engine::SceneManager::LoadScene("Title");
        Session::Step(1);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_ColdStartToFirstTitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BoardFrames(benchmark::State& state, bool render) {
    // Drawing stays on through the setup in both variants, so they reach the board in the same
    // way; the switch comes just before the timing.
    Session session(true);
    Engine::SceneManager::LoadScene("Title");
    Session::Step(2);
    const auto level = LargestTrianglePuzzle();
    if (!level) {
        state.SkipWithError("no triangle puzzle among the resources");
        return;
    }
    auto model = Session::Model();
    model->Mode = Core::ModeSelectorType::Shapes;
    // CurrentLevel counts from 0 and the puzzle files from 1, so puzzle-12 is level 11 here. The
    // counter "level" reports the file's number.
    model->CurrentLevel = *level - 1;
    Engine::SceneManager::LoadScene("Board");
    // These untimed steps and the tap keep the loading and opening of the board out of the
    // measured frames.
    Session::Step(30);
    Session::TapScreen({Width / 2.0f, Height / 2.0f}); // closes the brief
    Session::Step(60);
    session.SetRendering(render);
    std::vector<double> frames;
    for (auto _ : state) {
        // Only the step lies between the two clock readings; storing the sample does not count.
        // The samples are kept in milliseconds for the counters, while SetIterationTime wants
        // seconds.
        const auto start = Clock::now();
        Session::Step(1);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        frames.push_back(seconds * 1e3);
        state.SetIterationTime(seconds);
    }
    state.counters["level"] = *level;
    state.counters["mean_ms"] =
        std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
    state.counters["p99_ms"] = Percentile(frames, 0.99);
}

void BM_BoardFrameLargestTriangle(benchmark::State& state) {
    BoardFrames(state, false);
}
void BM_BoardFrameLargestTriangleRendered(benchmark::State& state) {
    BoardFrames(state, true);
}
BENCHMARK(BM_BoardFrameLargestTriangle)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_BoardFrameLargestTriangleRendered)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

// Fifty levels of one mode played in and out through the screens: the level list, the board,
// the pause overlay and back to the list, with drawing on.
void BM_PeakMemoryOverFiftyLevels(benchmark::State& state) {
    // The benchmark argument is cast straight to the enum, so Arg(0) and Arg(1) below depend on
    // the order of its enumerators.
    const auto mode = static_cast<Core::ModeSelectorType>(state.range(0));
    for (auto _ : state) {
        Session session(true);
        Engine::SceneManager::LoadScene("Title");
        Session::Step(2);
        auto model = Session::Model();
        if (mode == Core::ModeSelectorType::Shapes)
            model->SetShapesLevel(50);
        else
            model->SetNumbersLevel(50);
        Session::TapUI("PlayButton");
        Session::TapUI(mode == Core::ModeSelectorType::Shapes ? "ShapesButton" : "NumbersButton");
        int played = 0;
        for (int level = 1; level <= 50; ++level) {
            Session::Model()->CurrentLevel = level - 1;
            // The board is loaded by name rather than through an entry of the level list, so the
            // run does not depend on where the list is scrolled.
            Engine::SceneManager::LoadScene("Board");
            Session::Step(40);
            Session::TapScreen({Width / 2.0f, Height / 2.0f});
            Session::Step(20);
            // The key is held for one frame, and ten more pass before the tap, which gives the
            // overlay time to appear.
            Engine::Input::PressKey(Engine::Key::Escape);
            Session::Step();
            Engine::Input::ReleaseKey(Engine::Key::Escape);
            Session::Step(10);
            // Without the button there is no way back to the list, so the run stops early. A
            // "levels" counter below 50 shows that the peak covers a shorter run.
            if (!Session::TapUI("LevelsButton"))
                break;
            Session::Step(20);
            ++played;
        }
        state.counters["levels"] = played;
    }
    // On Linux ru_maxrss is in KiB, so 204800 is reported as 200 MiB. It is a high-water mark that
    // does not fall when memory is freed, so reading it after the Session has gone loses nothing.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
// One iteration is enough, since the peak of a process can only stay or rise.
BENCHMARK(BM_PeakMemoryOverFiftyLevels)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
