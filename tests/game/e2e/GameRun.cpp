/*
 * Sets up the engine's global state for one run, drives it frame by frame and clears it at the
 * end. The constructor resets whatever an earlier run left, applies the options, and only then
 * registers the scenes and loads the first one. Taps and key presses change the input state and
 * then step the frame loop, so each has taken effect on two frames when it returns. As the state
 * is global, two runs must not be alive at once.
 */
#include "tests/game/e2e/GameRun.h"

#include <fstream>
#include <sstream>

#include "foundation/files/PersistentDataPathSolver.h"
#include "game/Code/Core/Firebase/FirebaseLauncher.h"
#include "game/Code/Features/Levels/LevelButtonView.h"
#include "game/Code/Utils/ServiceLocator.h"
#include "game/Scenes/GameScenes.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/Prefs.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/Screen.h"
#include "platform/Input/EventSystem.h"
#include "platform/Input/InputScript.h"
#include "platform/Localization/LocalizationManager.h"
#include "platform/Services/AdMediation/MediationSdk.h"
#include "platform/Services/AdMediation/UIAdOverlayPresenter.h"
#include "platform/Services/Analytics/Analytics.h"
#include "platform/Services/DebugConsole/DebugConsole.h"
#include "platform/Services/GamesService/GamesPlatform.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/LayoutRebuilder.h"

namespace Marrowfen::Stickwright::Testing {

using namespace Platform;
using Engine::SceneObject;

namespace {
// Called at both ends of a run: these services live in globals, so accounts, ads or console state
// would otherwise leak into the next test.
void ResetServices() {
    Utils::ServiceLocator::Clear();
    Services::AdMediation::MediationSdk::Instance().Reset();
    Services::Analytics::ResetForTests();
    Core::Firebase::FirebaseLauncher::ResetForTests();
    Services::GamesService::GamesPlatform::ResetForTests();
    Services::DebugConsole::DebugConsole::ResetForTests();
}
} // namespace

GameRun::GameRun() : GameRun(Options{}) {}

// The directory is chosen from options_, not from the parameter, which has been moved from by
// then. This relies on options_ and data_ being declared before dataDir_.
GameRun::GameRun(Options options)
    : options_(std::move(options)), dataDir_(options_.dataDir.empty() ? data_.Path() : options_.dataDir) {
    // The resets come before every setter below, which they could otherwise undo.
    Engine::ResetForTests();
    Foundation::Files::PersistentDataPathSolver::ResetCaches();
    ResetServices();
    Engine::Resources::SetRoot(options_.resources.empty() ? TestSupport::SourceResources()
                                                          : options_.resources);
    Engine::Application::SetPersistentDataPath(dataDir_);
    Engine::Application::SetEditor(options_.editor);
    Foundation::Files::PersistentDataPathSolver::SetEnvironment(
        Foundation::Files::PersistentDataPathSolver::DefaultEnvironment());
    Engine::Screen::SetSize(1080, 1920);
    Services::GamesService::GamesPlatform::SetDataDirectory(dataDir_);
    if (!options_.userId.empty())
        Services::GamesService::GamesPlatform::SetUserId(options_.userId);
    Services::Analytics::SetOutputDirectory(dataDir_);
    Services::AdMediation::MediationSdk::Instance().SetPresenter(
        std::make_shared<Services::AdMediation::UIAdOverlayPresenter>());
    auto& localization = Localization::LocalizationManager::Main();
    localization.ClearLanguage();
    localization.SetCommandLineLanguage(options_.language);

    SceneObject& events = SceneObject::Create("EventSystem");
    events.AddComponent<Input::EventSystem>();
    // Loading "Title" would otherwise destroy the event system along with the old scene, and taps
    // would reach nothing.
    Engine::DontDestroyOnLoad(events);
    // The layout the renderer would do before drawing; the event system hits what it placed.
    Engine::FrameLoop::SetRenderHook([] { UI::LayoutRebuilder::RebuildAll(); });

    RegisterGameScenes();
    // With start off, a test can still change saved data or settings before it calls Start itself.
    if (options_.start)
        Start();
}

// The body runs before the members are destroyed, so the engine is shut down while data_ still
// exists.
GameRun::~GameRun() {
    Engine::ResetForTests();
    Foundation::Files::PersistentDataPathSolver::ResetCaches();
    ResetServices();
    Localization::LocalizationManager::Main().ClearLanguage();
    Localization::LocalizationManager::Main().SetCommandLineLanguage("");
}

void GameRun::Start() {
    Engine::SceneManager::LoadScene("Title");
    Step();
}

// Time is simulated at a fixed 1/60 second per frame, whatever the real speed: 30 frames are
// always half a second.
void GameRun::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        Engine::FrameLoop::Step(1.0 / 60);
}

// Checks before each frame and once more after the last, so a condition that already holds costs
// no frame and one met by the final frame still counts.
bool GameRun::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        Step();
    }
    return condition();
}

void GameRun::TapReference(Engine::Vector2 reference) {
    TapScreen(Input::InputScript::ToScreen(reference));
}

void GameRun::TapScreen(Engine::Vector2 screen) {
    Engine::Input::SetPointerPosition(screen);
    Engine::Input::PressPointer(0);
    // Press and release need a frame each; set together, the press would be gone before a frame
    // could see it.
    Step();
    Engine::Input::ReleasePointer(0);
    Step();
}

// True means the tap was sent, not that this object received it: an overlay lying on top takes it
// instead.
bool GameRun::TapUI(const SceneObject& object) {
    const auto* rect = object.GetUIRect();
    if (rect == nullptr)
        return false;
    // Objects may have been shown or moved since the last frame, so the layout is brought up to
    // date before the rect is read.
    UI::LayoutRebuilder::RebuildAll();
    const Engine::Rect area = UI::ScreenRectOf(*rect);
    if (area.width <= 0 || area.height <= 0)
        return false;
    // A rect at (100, 200) sized 50 by 40 is tapped at (125, 220).
    TapScreen({area.x + area.width / 2, area.y + area.height / 2});
    return true;
}

bool GameRun::TapLevel(int level) {
    for (auto* button : Engine::FindObjectsOfType<Features::Levels::LevelButtonView>())
        if (button->levelNumber == level && button->Object().ActiveInHierarchy() && button->button)
            return TapUI(button->button->Object());
    return false;
}

void GameRun::PressKey(Engine::Key key) {
    Engine::Input::PressKey(key);
    Step();
    Engine::Input::ReleaseKey(key);
    Step();
}

SceneObject* GameRun::Find(const std::string& name) {
    return SceneObject::Find(name);
}

// Searches depth first and never tests root itself: a match deep under the first child wins over
// the second child.
SceneObject* GameRun::FindUnder(const SceneObject& root, const std::string& name) {
    for (SceneObject* child : root.Children()) {
        if (child->Name() == name)
            return child;
        if (SceneObject* found = FindUnder(*child, name))
            return found;
    }
    return nullptr;
}

std::string GameRun::ActiveSceneName() {
    return Engine::SceneManager::GetActiveScene().Name();
}

std::optional<std::string> GameRun::ReadDataFile(const std::string& name) const {
    // Binary mode keeps the bytes as written, with no line-end conversion. An empty file gives an
    // empty string, and nullopt is left for one that cannot be opened.
    std::ifstream in(dataDir_ / name, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace Marrowfen::Stickwright::Testing
