/*
 * Turns the command line into one run of the program and an exit code: 2 for bad arguments, 1 for
 * a failed start or screenshot, 0 otherwise. Run picks a window or an offscreen target, sets up
 * the engine's global services, loads the first scene and then calls FrameLoop::Step until the
 * window closes, a quit is requested or the frame limit is reached. Input and drawing happen
 * inside Step, through two hooks that capture Run's locals by reference, so the hooks have to be
 * cleared before Run returns. The parsed options live in one static object that the rest of the
 * program reads through CurrentOptions.
 */
#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/TestScene.h"
#include "platform/Audio/AudioDevice.h"
#include "platform/Core/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Screen.h"
#include "platform/Input/EventSystem.h"
#include "platform/Input/InputScript.h"
#include "platform/Localization/LocalizationManager.h"
#include "platform/Render/OffscreenRenderer.h"
#include "platform/Render/SdlEventPump.h"
#include "platform/Render/WindowRenderer.h"
#include "platform/Services/AdMediation/MediationSdk.h"
#include "platform/Services/AdMediation/UIAdOverlayPresenter.h"
#include "platform/Services/GamesService/GamesPlatform.h"
#include "platform/UI/UIRenderer.h"

namespace Stickwright::App {

using namespace Platform;

namespace {

// Built on first use, so a caller that asks before Run has parsed the arguments sees the defaults.
AppOptions& Options() {
    static AppOptions options;
    return options;
}

// False for a null target or a failed write. A directory that cannot be created is not reported
// here; the result rests on SavePng.
bool SaveShot(Render::OffscreenRenderer* offscreen, const std::filesystem::path& file) {
    if (offscreen == nullptr)
        return false;
    std::error_code ec;
    // A bare name such as out.png has no parent path, so there is no directory to create.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (!offscreen->SavePng(file))
        return false;
    Log::Info("[stickwright] screenshot " + file.string());
    return true;
}

} // namespace

const AppOptions& CurrentOptions() {
    return Options();
}

int Run(int argc, char** argv, const AppHooks& hooks) {
    std::string error;
    auto parsed = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "stickwright: %s\n%s", error.c_str(), AppOptions::Usage());
        return 2;
    }
    // o refers to the static object itself, so Run and CurrentOptions see the same values.
    AppOptions& o = Options() = *parsed;
    // Reached only when every argument parsed: --help next to an unknown flag still ends with code
    // 2.
    if (o.help) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }

    std::optional<Input::InputScript> script;
    // Loaded before any window exists, so a bad script file ends the run without one flashing up.
    if (!o.inputFile.empty()) {
        script = Input::InputScript::Load(o.inputFile, &error);
        if (!script) {
            std::fprintf(stderr, "stickwright: --input %s: %s\n", o.inputFile.c_str(), error.c_str());
            return 2;
        }
    }

    // Screenshots come from the offscreen target; a windowed run with them would have none.
    if (!o.headless && (!o.screenshot.empty() || o.screenshotEvery > 0)) {
        std::fputs("stickwright: screenshots need --headless\n", stderr);
        return 2;
    }
    std::unique_ptr<Render::WindowRenderer> window;
    std::unique_ptr<Render::OffscreenRenderer> offscreen;
    if (!o.headless) {
        if (!Render::WindowRenderer::DisplayAvailable()) {
            std::fputs("stickwright: no display found. Run without a window with --headless, e.g.\n"
                       "  stickwright --headless --frames 60 --screenshot out.png\n",
                       stderr);
            return 1;
        }
        window = Render::WindowRenderer::Create(o.width, o.height, "Stickwright");
        if (!window)
            return 1;
    } else {
        offscreen = Render::OffscreenRenderer::Create(o.width, o.height);
        if (!offscreen)
            return 1;
    }
    // Exactly one of the two pointers is set here, and it outlives the loop. The cast gives both
    // branches the common type.
    Render::IRenderer& renderer = window ? static_cast<Render::IRenderer&>(*window) : *offscreen;
    Engine::Screen::SetSize(renderer.Width(), renderer.Height());

    Engine::Application::SetEditor(o.editor);
    if (!o.dataDir.empty())
        Engine::Application::SetPersistentDataPath(o.dataDir);
    // Must follow SetPersistentDataPath, or the log would miss the directory given with
    // --data-dir.
    Log::SetFile((Engine::Application::PersistentDataPath() / "stickwright.log").string());
    Log::Info("[stickwright] starting" + std::string(o.headless ? " headless" : "") + " at " +
              std::to_string(renderer.Width()) + "x" + std::to_string(renderer.Height()));
    if (!o.headless)
        Audio::AudioDevice::Open();
    if (!o.language.empty())
        Localization::LocalizationManager::Main().SetCommandLineLanguage(o.language);
    if (!o.userId.empty())
        Services::GamesService::GamesPlatform::SetUserId(o.userId);
    // Both runs draw frames, so both show the test advertisements; without a window nobody can
    // press an ad's close button, so the ad closes itself when its countdown ends.
    Services::AdMediation::MediationSdk::Instance().SetPresenter(
        std::make_shared<Services::AdMediation::UIAdOverlayPresenter>(o.headless));

    Engine::SceneObject& events = Engine::SceneObject::Create("EventSystem");
    events.AddComponent<Input::EventSystem>();
    // Keeps the event system across scene loads, the first LoadScene below included.
    Engine::DontDestroyOnLoad(events);

    // Registered in every run, so there is a scene to fall back on when the hook is empty or
    // firstScene is not registered. With an empty hook firstScene is ignored without a warning.
    RegisterTestScene();
    std::string first = TestSceneName;
    if (hooks.registerScenes) {
        hooks.registerScenes();
        if (Engine::SceneManager::HasScene(hooks.firstScene))
            first = hooks.firstScene;
        else
            Log::Warning("[stickwright] no scene \"" + hooks.firstScene + "\"; starting the test scene");
    }
    if (!Engine::SceneManager::LoadScene(first))
        return 1;

    // -1 means no limit. --frames 60 gives 60 in either mode; without the flag a headless run
    // draws 1 frame and a windowed one goes on until closed.
    int frames = o.frames > 0 ? o.frames : (o.headless ? 1 : -1);
    int frame = 0;
    bool open = true;
    // Closing the window only clears open: the step in progress still finishes, then the loop
    // ends. The script gets the number of the current frame, counted from 0, because frame goes up
    // after Step.
    Engine::FrameLoop::SetInputHook([&] {
        if (window && !Render::SdlEventPump::Pump())
            open = false;
        if (script)
            script->Apply(frame);
    });
    Engine::FrameLoop::SetRenderHook([&] {
        // A resized window shows up as a difference from Screen, which is brought up to date
        // before the frame is drawn.
        if (window &&
            (renderer.Width() != Engine::Screen::Width() || renderer.Height() != Engine::Screen::Height()))
            Engine::Screen::SetSize(renderer.Width(), renderer.Height());
        UI::UIRenderer::RenderFrame(renderer);
    });

    bool shotsOk = true;
    auto last = std::chrono::steady_clock::now();
    while (open && !Engine::Application::QuitRequested() && (frames < 0 || frame < frames)) {
        // Without a window each frame advances by a fixed 1/60 s, so 60 frames are one second of
        // game time on a fast or slow machine. With a window the measured time replaces it.
        double delta = 1.0 / 60;
        if (window) {
            auto now = std::chrono::steady_clock::now();
            delta = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        Engine::FrameLoop::Step(delta);
        // With --screenshot-every 10 the first files are frame-00009.png and frame-00019.png: the
        // test counts from 1, the name from 0 like the input script.
        if (o.screenshotEvery > 0 && (frame + 1) % o.screenshotEvery == 0) {
            char name[32];
            std::snprintf(name, sizeof name, "frame-%05d.png", frame);
            // SaveShot stands left of && so that one failed shot does not keep later ones from
            // being written.
            shotsOk = SaveShot(offscreen.get(), std::filesystem::path(o.screenshotDir) / name) && shotsOk;
        }
        ++frame;
        if (window && delta < 1.0 / 120)
            std::this_thread::sleep_for(std::chrono::milliseconds(2)); // without vsync, do not spin
    }
    if (!o.screenshot.empty())
        shotsOk = SaveShot(offscreen.get(), o.screenshot) && shotsOk;
    Engine::Application::Quit();
    // The objects go now, while the services they unsubscribe from still live; left to the exit
    // they would be destroyed after those.
    for (Engine::Scene* scene : Engine::SceneManager::GetLoadedScenes())
        for (Engine::SceneObject* root : scene->GetRootObjects())
            Engine::Destroy(root);
    Engine::FrameLoop::FlushDestroyed();
    // The hooks refer to window, script, frame and other locals that end with this function.
    Engine::FrameLoop::ClearHooks();
    Audio::AudioDevice::Close();
    Log::Info("[stickwright] stopped after " + std::to_string(frame) + " frames");
    Log::SetFile("");
    return shotsOk ? 0 : 1;
}

} // namespace Stickwright::App
