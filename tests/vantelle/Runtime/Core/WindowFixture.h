#pragma once
// A window scene as a host holds it: a UI root with its five layer roots under one parent (in
// draw order), a window manager, and helpers that build windows and window templates. Transitions
// are scripted: each play hands the test a source to settle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Async/FrameTaskSource.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/Input.h"
#include "platform/Engine/Screen.h"
#include "platform/Engine/Template.h"
#include "platform/Input/EventSystem.h"
#include "platform/UI/Button.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Image.h"
#include "tests/platform/Engine/EngineFixture.h"
#include "vantelle/Runtime/Core/ITransition.h"
#include "vantelle/Runtime/Core/UIRootBehaviour.h"
#include "vantelle/Runtime/Core/WindowBehaviour.h"
#include "vantelle/Runtime/Core/WindowManagerBehaviour.h"

namespace WindowTests {

using namespace Platform;
using Async::FrameTask;
using Async::FrameTaskSource;
using Async::StopSource;
using Async::StopToken;
using Engine::Ref;
using Engine::SceneObject;
using Engine::UIRect;
using namespace Marrowfen::Vantelle::Core;

// Every play waits until the test settles it (or completes at once when `instant`).
class ScriptedTransition : public Engine::Component, public ITransition {
public:
    struct Play {
        bool in;
        StopToken token;
        FrameTaskSource<> source;
    };
    bool instant = false;
    std::vector<std::shared_ptr<Play>> plays;

    FrameTask<> PlayInAsync(Ref<Engine::Transform>, StopToken token) override { return Start(true, token); }
    FrameTask<> PlayOutAsync(Ref<Engine::Transform>, StopToken token) override { return Start(false, token); }
    void FinishLast() { plays.back()->source.TrySetResult(); }

private:
    FrameTask<> Start(bool in, StopToken token) {
        auto play = std::make_shared<Play>(Play{in, token, {}});
        plays.push_back(play);
        if (instant)
            play->source.TrySetResult();
        return play->source.Task();
    }
};

// A host's own window type.
class OtherWindow : public WindowBehaviour {};

class WindowFixture : public EngineTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = &SceneObject::CreateUI("Canvas");
        auto& root = canvas->AddComponent<UIRootBehaviour>();
        uiRoot = root;
        root.screensRoot = MakeRoot("Screens");
        root.modalsRoot = MakeRoot("Modals");
        root.popoversRoot = MakeRoot("Popovers");
        root.overlayRoot = MakeRoot("Overlay");
        root.projectilesRoot = MakeRoot("Projectiles");
        auto& managerObject = SceneObject::Create("WindowManager");
        auto& m = managerObject.AddComponent<WindowManagerBehaviour>();
        m.uiRoot = root;
        manager = m;
    }
    void TearDown() override {
        EXPECT_TRUE(failures.Empty()) << (failures.Empty() ? "" : failures.Messages().front());
        EngineFixture::TearDown();
    }

    UIRect* MakeRoot(const std::string& name) {
        auto& object = SceneObject::CreateUI(name, canvas);
        auto* rect = object.GetUIRect();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        return rect;
    }

    // A hidden window, as the presenter leaves a new instance.
    // Injected with the manager unless told otherwise.
    template <class T = WindowBehaviour>
    T& MakeWindow(const std::string& name, bool modal = true, bool inject = true) {
        auto& object = SceneObject::CreateUI(name);
        object.SetActive(false); // the creation step runs at the first show, as for a new instance
        auto& window = object.AddComponent<T>();
        window.isModal = modal;
        if (inject)
            window.Construct(ManagerService());
        return window;
    }

    // The manager as the container hands it out: a pointer that owns nothing.
    std::shared_ptr<IWindowManager> ManagerService() const {
        return std::shared_ptr<IWindowManager>(std::shared_ptr<void>(), manager.Get());
    }

    ScriptedTransition& AddTransition(WindowBehaviour& window, bool instant = false) {
        auto& transition = window.Object().AddComponent<ScriptedTransition>();
        transition.instant = instant;
        window.transitionBehaviour = transition;
        return transition;
    }

    // Runs the manager's show of the window to its end, with no transition.
    void Show(WindowBehaviour& window) {
        auto task = manager->ShowAsync(Ref<IWindow>(&window));
        ASSERT_TRUE(task.IsSucceeded());
    }

    std::vector<IWindow*> StackOf() const {
        std::vector<IWindow*> out;
        for (const auto& entry : manager->Stack())
            out.push_back(entry.Get());
        return out;
    }

    SceneObject* Blocker() const { return manager->ModalBlockerObject(); }
    float BlockerAlpha() const { return Blocker()->GetComponent<UI::GroupAlpha>()->alpha; }

    static void Frames(int count, double delta = 1.0 / 60) { Engine::FrameLoop::StepFrames(count, delta); }

    // Real input: the UI root becomes a screen-overlay canvas over a 400 x 300 screen, with an
    // event system, so taps reach what a player would hit.
    void EnableInput() {
        Engine::Screen::SetSize(400, 300);
        canvas->AddComponent<UI::Canvas>();
        SceneObject::Create("EventSystem").AddComponent<Input::EventSystem>();
        Frames(1);
    }
    // A button drawn at x, y (from the bottom left), w x h, under parent.
    static UI::Button& MakeButton(const std::string& name, UIRect& parent, float x, float y, float w,
                                  float h) {
        auto& object = SceneObject::CreateUI(name, &parent.Object());
        UIRect& rect = *object.GetUIRect();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, y});
        rect.SetSizeDelta({w, h});
        object.AddComponent<UI::Image>();
        return object.AddComponent<UI::Button>();
    }
    static void Tap(Engine::Vector2 screen) {
        Engine::Input::SetPointerPosition(screen);
        Engine::Input::PressPointer(0);
        Frames(1);
        Engine::Input::ReleasePointer(0);
        Frames(1);
    }

    SceneObject* canvas = nullptr;
    Ref<UIRootBehaviour> uiRoot;
    Ref<WindowManagerBehaviour> manager;
    Async::UnobservedFailureRecorder failures;
};

} // namespace WindowTests
