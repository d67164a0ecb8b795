/*
 * Gives the navigation tests a real NavigationService on top of a fake manager and a fake
 * presenter. A push makes the service call the presenter, which copies the template, runs the
 * callback, waits on its hold and shows the copy through the manager. The fixture, the presenter
 * and the service share one manager, so its stack and log reflect what the service did. Tests
 * steer the timing by closing a hold before they start an operation and opening it later.
 */
#pragma once
// Fakes of the window core for the navigation tests: a window manager that records its calls and
// can hold hides, a presenter that copies templates and can hold shows, and windows built from
// small templates. Frames are stepped by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Async/Awaiters.h"
#include "platform/Async/FrameTask.h"
#include "platform/Async/FrameTaskSource.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/Engine/FrameLoop.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Template.h"
#include "tests/platform/Engine/EngineFixture.h"
#include "vantelle/Runtime/Core/IWindowManager.h"
#include "vantelle/Runtime/Core/IWindowPresenter.h"
#include "vantelle/Runtime/Core/WindowBehaviour.h"
#include "vantelle/Runtime/Navigation/NavigationService.h"
#include "vantelle/Runtime/Navigation/ResultWindowBehaviour.h"

namespace NavigationTests {

using namespace Marrowfen::Vantelle;
using Core::IWindow;
using Core::WindowBehaviour;
using Navigation::NavigationPushOptions;
using Navigation::NavigationService;
using Platform::Async::FrameTask;
using Platform::Async::FrameTaskSource;
using Platform::Async::OperationCancelledError;
using Platform::Async::StopSource;
using Platform::Async::StopToken;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using WindowRef = Ref<WindowBehaviour>;

class ScreenWindow : public WindowBehaviour {};
// A second window type, so that a typed push can meet a shown window of another type.
class OtherWindow : public WindowBehaviour {};
class ConfirmWindow : public Navigation::ResultWindowBehaviour<int> {};

// A hold that operations await while it is set; Open lets them all go.
struct Hold {
    std::optional<FrameTaskSource<>> source;
    void Close() { source.emplace(); }
    void Open() {
        if (source) {
            // The source is taken out before it completes, because completing it resumes the
            // waiters inside this call. A waiter that comes back to Wait then finds the hold open,
            // and one that closes it again does not lose its new source. Opening a hold that was
            // never closed does nothing.
            auto opened = *source;
            source.reset();
            opened.TrySetResult();
        }
    }
    FrameTask<> Wait() const { return source ? source->Task() : FrameTask<>::CompletedTask(); }
};

class FakeWindowManager final : public Core::IWindowManager {
public:
    const std::vector<Ref<IWindow>>& Stack() const override { return stack_; }

    FrameTask<> ShowAsync(Ref<IWindow> window, StopToken token = {}) override {
        if (window.IsMissing())
            return FrameTask<>::CompletedTask();
        // Removing first means a window that is shown again moves to the top and never stands on
        // the stack twice.
        Remove(window);
        stack_.push_back(window);
        log.push_back("show " + window->Key());
        return window->ShowAsync(std::move(token));
    }

    FrameTask<> HideAsync(Ref<IWindow> window, StopToken token = {}) override {
        // The coroutine takes the window and token by value, so they stay valid while a hide is
        // held. It has only a plain pointer to the manager, which must outlive it.
        return HideBody(this, std::move(window), std::move(token));
    }

    // Answers false whatever is on the stack, so back steps in the tests have to go through the
    // service.
    FrameTask<bool> BackAsync(StopToken = {}) override { return FrameTask<bool>::FromResult(false); }

    // Puts a window on the stack as a host would, without the navigation layer.
    void ShowDirectly(const WindowRef& window) {
        Platform::Async::Forget(ShowAsync(Ref<IWindow>(window.Get())));
    }

    std::vector<std::string> log;
    // While this is closed, a hide stops after the window has left the stack and been logged, but
    // before the window itself hides.
    Hold hideHold;

private:
    static FrameTask<> HideBody(FakeWindowManager* self, Ref<IWindow> window, StopToken token) {
        if (window.IsMissing())
            co_return;
        self->Remove(window);
        self->log.push_back("hide " + window->Key());
        co_await self->hideHold.Wait();
        co_await window->HideAsync(token);
    }
    void Remove(const Ref<IWindow>& window) {
        std::erase_if(stack_, [&](const Ref<IWindow>& entry) { return entry == window; });
    }
    std::vector<Ref<IWindow>> stack_;
};

// Copies a template as the real presenter does (inactive, injected with the manager), configures
// it and shows it through the manager. A failure destroys the copy.
class FakePresenter final : public Core::IWindowPresenter {
public:
    explicit FakePresenter(std::shared_ptr<FakeWindowManager> manager) : manager_(std::move(manager)) {}

    // The window type and the present options are ignored. A missing template gives a failed task
    // and is not counted.
    FrameTask<WindowRef> ShowWindowAsync(Core::WindowType, WindowRef windowPrefab, Core::WindowPresentOptions,
                                         StopToken token, Configure configure) override {
        if (windowPrefab.IsMissing())
            return FrameTask<WindowRef>::FromException(Platform::ArgumentNullError("windowPrefab"));
        // Counted before anything can wait or fail, so held and failed presentations are included.
        ++presented;
        SceneObject& copy = Platform::Engine::Instantiate(windowPrefab->Object());
        copy.SetActive(false);
        WindowRef instance(copy.GetComponent<WindowBehaviour>());
        instance->key = windowPrefab->key;
        instance->Construct(manager_);
        // Entries stay after a failure, so code that walks this list has to check IsMissing.
        instances.push_back(instance);
        return ShowBody(this, instance, std::move(token), std::move(configure));
    }

    int presented = 0;
    std::vector<WindowRef> instances;
    Hold showHold;
    std::function<void()> failNext; // throws inside the next presentation

private:
    static FrameTask<WindowRef> ShowBody(FakePresenter* self, WindowRef instance, StopToken token,
                                         Configure configure) {
        std::exception_ptr failure;
        try {
            // Runs before the hold, so the callback sees a window that is not shown yet. An empty
            // callback is skipped.
            if (configure)
                configure(*instance);
            co_await self->showHold.Wait();
            // Cancellation is noticed only once the hold opens; cancelling does not end a held
            // presentation by itself.
            token.ThrowIfCancellationRequested();
            // Cleared before it is called, because the call throws. The next presentation then
            // runs normally.
            if (auto fail = std::exchange(self->failNext, nullptr))
                fail();
            co_await self->manager_->ShowAsync(Ref<IWindow>(instance.Get()), token);
        } catch (...) {
            failure = std::current_exception();
        }
        // A failure of the callback, the token, failNext or the show all end here: clean-up comes
        // first, then the awaiter gets the same exception.
        if (failure) {
            Platform::Engine::Destroy(instance.Get());
            std::rethrow_exception(failure);
        }
        co_return instance;
    }
    std::shared_ptr<FakeWindowManager> manager_;
};

// Leaving out the later fields gives a screen that closes on back; {"other", true} gives a modal
// that does.
struct WindowSetup {
    std::string key;
    bool isModal = false;
    bool closeOnBack = true;
};

class NavigationFixture : public EngineTests::EngineFixture {
protected:
    void SetUp() override {
        EngineTests::EngineFixture::SetUp();
        // The order matters: the presenter takes the manager, and the service takes both.
        manager = std::make_shared<FakeWindowManager>();
        presenter = std::make_shared<FakePresenter>(manager);
        navigation = std::make_shared<NavigationService>(presenter, manager);
    }
    void TearDown() override {
        // A failure that no test looked at makes the test fail here, so expected failures must be
        // read, for example with FailureText or Result.
        EXPECT_EQ(failures.Messages(), std::vector<std::string>{});
        navigation.reset();
        EngineTests::EngineFixture::TearDown();
    }

    // A window template: an inactive object that copies are made from.
    template <class T = ScreenWindow> Ref<T> MakePrefab(WindowSetup setup) {
        // The builder copies the setup because the template is stored on the object and outlives
        // this call.
        Platform::Engine::Template source{setup.key, [setup](SceneObject& root) {
                                              auto& window = root.AddComponent<T>();
                                              window.key = setup.key;
                                              window.isModal = setup.isModal;
                                              window.closeOnBack = setup.closeOnBack;
                                          }};
        SceneObject& object = SceneObject::Create(setup.key);
        object.SetActive(false);
        source.build(object);
        object.SetSourceTemplate(source);
        return Ref<T>(object.GetComponent<T>());
    }
    Ref<ScreenWindow> Screen(const std::string& key, bool closeOnBack = true) {
        return MakePrefab<ScreenWindow>({key, false, closeOnBack});
    }
    Ref<ScreenWindow> Modal(const std::string& key, bool closeOnBack = true) {
        return MakePrefab<ScreenWindow>({key, true, closeOnBack});
    }

    // A window shown by pushing a template with the given options; the push must have finished.
    template <class T> Ref<T> Pushed(const Ref<T>& prefab, NavigationPushOptions options = {}) {
        auto task = navigation->PushAsync<T>(prefab, options);
        // Not an ASSERT, since those need a function that returns void. After a failed push the
        // test goes on with an empty reference.
        EXPECT_TRUE(task.IsSucceeded());
        return task.IsSucceeded() ? task.Result() : Ref<T>{};
    }

    static std::vector<std::string> Keys(const std::vector<WindowRef>& stack) {
        std::vector<std::string> keys;
        for (const auto& window : stack)
            keys.push_back(window.IsMissing() ? "<missing>" : window->Key());
        return keys;
    }

    static void Step(int frames = 1) { Platform::Engine::FrameLoop::StepFrames(frames, 0.1); }

    // The failure of a finished task, as the parameter of its ArgumentNullError, or its what().
    template <class T> static std::string FailureText(const FrameTask<T>& task) {
        // An unfinished task gives the same text as a successful one.
        if (!task.IsCompleted() || task.IsSucceeded())
            return "<no failure>";
        try {
            std::rethrow_exception(task.Exception());
        } catch (const Platform::ArgumentNullError& error) {
            return "null:" + error.Parameter();
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // Declared first and so destroyed last: it is still recording while the service and the fakes
    // go away.
    Platform::Async::UnobservedFailureRecorder failures;
    std::shared_ptr<FakeWindowManager> manager;
    std::shared_ptr<FakePresenter> presenter;
    std::shared_ptr<NavigationService> navigation;
};

} // namespace NavigationTests
