/*
 * Builds a playable board scene for each test and gives the test direct access to the services
 * behind it. SetUp resets the engine and points it at a temporary folder; the test then writes its
 * puzzles there and calls LoadBoard, in that order. LoadBoard registers a scene whose root scope
 * hands out the objects in RootServices, builds the board scope under it and keeps the level flow
 * it resolves. Test and scene share these objects, so a test can change the level through them and
 * read what the fakes recorded.
 */
#pragma once
// The scene "Board" under a small root scope of the test's own: the real progress model,
// analytics, achievements and ad policy over fakes of the outside services, and a navigation
// service that records the scenes asked for. Puzzles are files written into a fresh resources
// folder; the frame loop is stepped by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/files/PersistentDataPathSolver.h"
#include "game/Code/Core/AchievementsService.h"
#include "game/Code/Core/Ads/AdsGateway.h"
#include "game/Code/Core/Ads/AdsPolicyService.h"
#include "game/Code/Core/BoardLifetimeScope.h"
#include "game/Code/Core/Firebase/AnalyticsService.h"
#include "game/Code/Core/GameDataModel.h"
#include "game/Code/Core/IPlatformService.h"
#include "game/Code/Core/Navigation/INavigationService.h"
#include "game/Code/Core/StickwrightConfig.h"
#include "game/Code/Features/Board/BoardLevelFlow.h"
#include "game/Scenes/BoardScene.h"
#include "platform/Core/Log.h"
#include "platform/DI/ContainerScope.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/Prefs.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/Screen.h"
#include "platform/Reactive/EventStream.h"
#include "platform/Services/AndroidBridge/DesktopAndroidBridge.h"
#include "tests/support/TempDir.h"

namespace BoardSceneTests {

using namespace Marrowfen::Stickwright;
using Platform::Engine::FindObjectOfType;
using Platform::Engine::SceneObject;

// A signed-out player who is not a developer. Unlocking an achievement does nothing and leaves its
// callback uncalled.
class FakePlatformService final : public Core::IPlatformService {
public:
    bool IsCurrentUserDev() const override { return false; }
    bool IsAuthenticated() const override { return false; }
    const Platform::Reactive::IObservable<>& Authenticated() const override { return authenticated; }
    void Initialize() override {}
    void UnlockAchievement(const std::string&, const std::string&, std::function<void(bool)>) override {}
    // A member because Authenticated returns a reference to it, which has to stay valid as long as
    // the service does.
    Platform::Reactive::EventStream<> authenticated;
};

class FakeAdsGateway final : public Core::Ads::AdsGateway {
public:
    void Initialize() override {}
    void ShowBanner() override {}
    void EnsureInterstitialLoaded() override {}
    // Counts the calls that get through the ad policy, unlike InterstitialAttempts, which reads
    // the policy's own stored count.
    void ShowInterstitial() override { ++interstitials; }
    int interstitials = 0;
};

class FakeNavigation final : public Core::Navigation::INavigationService {
public:
    bool IsFromBoard() const override { return false; }
    // The co_return makes this a coroutine that ends without waiting; no scene is loaded and only
    // the name is kept.
    Platform::Async::FrameTask<> TransitionToSceneAsync(const std::string& sceneName) override {
        scenes.push_back(sceneName);
        co_return;
    }
    void TransitionToView(Core::Navigation::IViewModel&, const TargetResolver&) override {}
    void HideView(const std::string&) override {}
    Platform::Engine::Component* InstantiateView(const std::string&, const ComponentPicker&,
                                                 const std::string&) override {
        return nullptr;
    }
    std::vector<std::string> scenes;
};

// The game model is empty until LoadBoard makes one, and each call makes a new one. The other
// three are created with the fixture and stay the same over several loads.
struct RootServices {
    std::shared_ptr<Core::GameDataModel> game;
    std::shared_ptr<FakeAdsGateway> ads = std::make_shared<FakeAdsGateway>();
    std::shared_ptr<FakeNavigation> navigation = std::make_shared<FakeNavigation>();
    std::shared_ptr<Core::StickwrightConfig> config = std::make_shared<Core::StickwrightConfig>();
};

class TestRootScope final : public Platform::DI::ContainerScope {
public:
    // Must be set before Configure runs, as Configure dereferences it at once. It is not owned and
    // points into the fixture.
    RootServices* services = nullptr;

protected:
    void Configure(Platform::DI::ScopeBuilder& builder) override {
        using Platform::DI::ServiceLifetime;
        RootServices& s = *services;
        builder.RegisterInstance(s.game);
        builder.RegisterInstance(s.config);
        // Registered under the interface, so code that asks for INavigationService gets the fake.
        builder.RegisterInstance(s.navigation).As<Core::Navigation::INavigationService>();
        builder.Register<Core::Firebase::AnalyticsService>(ServiceLifetime::Singleton, [](auto& r) {
            return std::make_shared<Core::Firebase::AnalyticsService>(
                r.template Resolve<Core::GameDataModel>());
        });
        builder.Register<Core::AchievementsService>(ServiceLifetime::Singleton, [](auto& r) {
            return std::make_shared<Core::AchievementsService>(r.template Resolve<Core::GameDataModel>(),
                                                               std::make_shared<FakePlatformService>());
        });
        // Captures its own shared pointer to the gateway, so the factory does not depend on the
        // local reference s, which is gone by the time it may run.
        builder.Register<Core::Ads::AdsPolicyService>(ServiceLifetime::Singleton, [ads = s.ads](auto&) {
            return std::make_shared<Core::Ads::AdsPolicyService>(ads);
        });
    }
};

class BoardSceneFixture : public ::testing::Test {
protected:
    static constexpr const char* SceneName = "BoardUnderTest";

    void SetUp() override {
        Platform::Log::SetStderrEnabled(false);
        // The reset comes before the paths, the resource root and the screen size are set, so that
        // it cannot undo them.
        Platform::Engine::ResetForTests();
        Platform::Engine::Application::SetPersistentDataPath(dir_.Path() / "data");
        Platform::Engine::Resources::SetRoot(dir_.Path() / "res");
        Platform::Engine::Screen::SetSize(1080, 1920);
        std::filesystem::create_directories(dir_.Path() / "data");
        Marrowfen::Foundation::Files::PersistentDataPathSolver::Environment env;
        env.androidBridge = std::make_shared<Platform::Services::AndroidBridge::DesktopAndroidBridge>();
        // The same folder as the engine's persistent data path above, so both ways of finding the
        // data lead into this test's own directory.
        env.defaultDataPath = (dir_.Path() / "data").string();
        env.isPlaying = false;
        Marrowfen::Foundation::Files::PersistentDataPathSolver::SetEnvironment(env);
    }
    // Runs while the members still exist, so the scene is torn down before the services and the
    // folder it uses. The solver's environment and the log switch are global and would otherwise
    // carry over into the next test.
    void TearDown() override {
        Platform::Engine::ResetForTests();
        Marrowfen::Foundation::Files::PersistentDataPathSolver::ResetCaches();
        Platform::Log::SetStderrEnabled(true);
    }

    // The name has no extension and may contain folders, which are created as needed. An existing
    // file is overwritten, and the temporary stream closes at the end of its statement, so the
    // text is on disk on return.
    void WriteResource(const std::string& name, const std::string& text) {
        const std::filesystem::path file = dir_.Path() / "res" / (name + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // A small square puzzle (move two sticks to get three squares).
    void WriteSquarePuzzle(int number) {
        WriteResource("puzzles/puzzle-" + std::to_string(number),
                      R"({"gameMode":"MOVE","gameModeValue":2,"gameShapeValue":3,"shape":["--"]})");
    }
    void WriteNumberPuzzle(int number) {
        // Moving one stick turns the 3 into a 5, and 5+4=9 holds.
        WriteResource("number-puzzles/number-puzzle-" + std::to_string(number),
                      R"({"puzzle":"3+4=9","solution":"5+4=9","type":"MOVE1"})");
    }

    // Loads the board for a mode and 0-based level, then runs the first frame (the scope's start).
    void LoadBoard(Core::ModeSelectorType mode, int level) {
        services_.game = std::make_shared<Core::GameDataModel>(Core::GameDataModel::Environment{
            std::make_shared<Platform::Services::AndroidBridge::DesktopAndroidBridge>(), false});
        // Mode and level are set before the scene is loaded, because the board picks its puzzle
        // from them.
        services_.game->Mode = mode;
        services_.game->CurrentLevel = level;
        Scenes::BoardScene::Register();
        // A plain pointer is captured, so the registered scene refers to services_ without owning
        // it; the fixture has to outlive any load of that scene.
        RootServices* services = &services_;
        Platform::Engine::SceneManager::RegisterScene(SceneName, [services](Platform::Engine::Scene&) {
            auto& root = SceneObject::Create("TestRootScope").AddComponent<TestRootScope>();
            // Set before BuildUnder, so that the root scope has its services when the board scope
            // is built under it.
            root.services = services;
            Scenes::BoardScene::BuildUnder(Platform::Engine::Ref<Platform::DI::ContainerScope>(root));
        });
        ASSERT_TRUE(Platform::Engine::SceneManager::LoadScene(SceneName));
        Step();
        auto* scope = FindObjectOfType<Core::BoardLifetimeScope>(true);
        ASSERT_NE(scope, nullptr);
        flow = scope->Resolver()->Resolve<Features::Board::BoardLevelFlow>();
    }

    void Step(int frames = 1) { Platform::Engine::FrameLoop::StepFrames(frames, 1.0 / 60); }

    // Looks the scope up in the scene on each call, so it works only after LoadBoard has
    // succeeded.
    template <class T> std::shared_ptr<T> Resolve() {
        return FindObjectOfType<Core::BoardLifetimeScope>(true)->Resolver()->Resolve<T>();
    }

    static int InterstitialAttempts() {
        return Platform::Engine::Prefs::GetInt(Core::Ads::AdsPolicyService::InterstitialAttemptsKey, 0);
    }

    // Declared first and so destroyed last, after everything that may still use files in it.
    TestSupport::TempDir dir_;
    RootServices services_;
    // Null until LoadBoard has resolved it.
    std::shared_ptr<Features::Board::BoardLevelFlow> flow;
    Platform::Log::Capture log;
};

} // namespace BoardSceneTests
