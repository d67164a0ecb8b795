/*
 * Checks how a presenter turns a window prefab into a shown window: it makes or reuses an
 * instance, lets the caller configure it, shows it through the manager and cleans up when a step
 * fails. The fixture registers the manager in a DI scope and builds prefabs under an inactive
 * holder. Tests catch the instance in the configure callback, since a pending or failed task has
 * no result to read it from. A Ref reports itself missing once its object is destroyed, and the
 * cleanup checks rely on that.
 */
#include "vantelle/Runtime/Core/WindowPresenter.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/DI/ServiceResolver.h"
#include "tests/vantelle/Runtime/Core/WindowFixture.h"

namespace WindowTests {
namespace {

class WindowPresenterTest : public WindowFixture {
protected:
    // The base set-up has to run first, as it provides the manager that is registered here. The
    // manager goes in under both interfaces so that instances built through the resolver can be
    // injected with it.
    void SetUp() override {
        WindowFixture::SetUp();
        Platform::DI::ScopeBuilder builder;
        builder.RegisterComponent(*manager).As<IWindowManager, IWindowLookup>();
        resolver = builder.Build();
        presenter = std::make_shared<WindowPresenter>(resolver, ManagerService());
        holder = &SceneObject::Create("Templates");
        // Keeps prefabs inactive in the hierarchy, so they do not act as live windows beside the
        // instances made from them.
        holder->SetActive(false);
    }
    // Takes things down in reverse order: the presenter that uses the resolver, then the resolver,
    // then the base fixture that owns the manager's scene.
    void TearDown() override {
        presenter.reset();
        resolver->Dispose();
        WindowFixture::TearDown();
    }

    // A template object as a loaded asset holds it.
    template <class T = WindowBehaviour>
    T& MakePrefab(const std::string& name, std::string key = {}, bool singleInstance = false,
                  bool withTransition = false) {
        // The recipe captures the arguments by value so that it does not hold references to the
        // parameters of this call. With a transition added, showing an instance stays pending
        // until the test settles the recorded play.
        Engine::Template source{name,
                                [=](SceneObject& root) {
                                    auto& window = root.AddComponent<T>();
                                    window.key = key;
                                    window.isSingleInstance = singleInstance;
                                    if (withTransition)
                                        window.transitionBehaviour = root.AddComponent<ScriptedTransition>();
                                },
                                true};
        auto& object = Engine::Instantiate(source, holder);
        // The exact name matters: the message for a missing component quotes it.
        object.SetName(name);
        object.SetSourceTemplate(source);
        return *object.GetComponent<T>();
    }

    std::shared_ptr<Platform::DI::ServiceResolver> resolver;
    std::shared_ptr<WindowPresenter> presenter;
    SceneObject* holder = nullptr;
};

// With both arguments null the resolver is the one named, which fixes the order of the checks.
// Messages are compared with a freshly built error, so the test does not depend on its wording.
TEST_F(WindowPresenterTest, ConstructorNamesTheMissingArgument) {
    try {
        WindowPresenter(nullptr, nullptr);
        FAIL();
    } catch (const ArgumentNullError& e) {
        EXPECT_STREQ(e.what(), ArgumentNullError("resolver").what());
    }
    try {
        WindowPresenter(resolver, nullptr);
        FAIL();
    } catch (const ArgumentNullError& e) {
        EXPECT_STREQ(e.what(), ArgumentNullError("windowManager").what());
    }
}

// The prefab is moved to (5, 6, 0) so that a zero position in the callback proves a reset.
// Configure runs before the instance is activated, which lets callers set it up before it is seen.
TEST_F(WindowPresenterTest, NewInstanceIsInjectedHiddenAndZeroedWhenConfiguredThenShownOnTheStack) {
    auto& prefab = MakePrefab("Dialog");
    prefab.GetTransform().SetLocalPosition({5, 6, 0});
    bool configured = false;
    auto task =
        presenter->ShowAsync<WindowBehaviour>(Ref<WindowBehaviour>(prefab), {}, {}, [&](WindowBehaviour& w) {
            configured = true;
            EXPECT_FALSE(w.Object().ActiveSelf());
            EXPECT_EQ(w.GetTransform().LocalPosition(), (Engine::Vector3{0, 0, 0}));
            EXPECT_NE(&w, &prefab);
        });
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_TRUE(configured);
    const Ref<WindowBehaviour> shown = task.Result();
    EXPECT_TRUE(shown->IsShown());
    EXPECT_EQ(StackOf(), std::vector<IWindow*>{shown.Get()});
    // The window is closed through itself, with no manager passed in; it can leave the stack only
    // if it was given the manager when it was created.
    EXPECT_TRUE(shown->CloseAsync().IsSucceeded());
    EXPECT_TRUE(StackOf().empty()) << "the instance was injected with the manager";
}

// Reuse depends on the type as well as the key. Above is shown in between so that the stack goes
// from {first, Above} to {Above, first}, which makes the move to the top visible. Configure runs
// for a reused window too.
TEST_F(WindowPresenterTest, SingleInstanceReusesTheLiveWindowOfItsTypeOnly) {
    auto& prefab = MakePrefab("Shop", "shop", true);
    auto first = presenter->ShowAsync<WindowBehaviour>(Ref<WindowBehaviour>(prefab)).Result();
    Show(MakeWindow("Above"));
    int configured = 0;
    auto second =
        presenter
            ->ShowAsync<WindowBehaviour>(Ref<WindowBehaviour>(prefab), WindowPresentOptions::AutoDestroy, {},
                                         [&](WindowBehaviour&) { ++configured; })
            .Result();
    EXPECT_EQ(second, first);
    EXPECT_EQ(configured, 1);
    EXPECT_EQ(StackOf().back(), first.Get()) << "moved to the top";
    ASSERT_TRUE(first->HideAsync().IsSucceeded());
    // Leaves a frame for a destruction that might be put off, so the check does not pass merely by
    // being early.
    Frames(1);
    EXPECT_FALSE(first.IsMissing()) << "a reused window is not auto-destroyed";

    auto& otherPrefab = MakePrefab<OtherWindow>("OtherShop", "shop", true);
    auto other = presenter->ShowAsync<OtherWindow>(Ref<OtherWindow>(otherPrefab)).Result();
    EXPECT_NE(other.Get(), first.Get()) << "a window of another type is not reused";
}

TEST_F(WindowPresenterTest, AutoDestroyDestroysTheInstanceOnItsFirstHideOnly) {
    auto& prefab = MakePrefab("Toast");
    auto window =
        presenter->ShowAsync<WindowBehaviour>(Ref<WindowBehaviour>(prefab), WindowPresentOptions::AutoDestroy)
            .Result();
    // The single subscriber is the presenter's hook on the window's hidden event, through which
    // the instance gets destroyed.
    EXPECT_EQ(window->Hidden().SubscriberCount(), 1u);
    ASSERT_TRUE(window->CloseAsync().IsSucceeded());
    EXPECT_TRUE(window.IsMissing());

    // The counterpart without the option: the same prefab and the same close leave the instance
    // alive.
    auto kept = presenter->ShowAsync<WindowBehaviour>(Ref<WindowBehaviour>(prefab)).Result();
    ASSERT_TRUE(kept->CloseAsync().IsSucceeded());
    EXPECT_FALSE(kept.IsMissing());
}

// The scripted transition holds the show open, so the cancel arrives when the instance exists but
// is not fully shown. The presenter must then end as cancelled and destroy what it made.
TEST_F(WindowPresenterTest, CancellingDuringTheShowTransitionDestroysTheNewInstance) {
    auto& prefab = MakePrefab("Dialog", {}, false, true);
    StopSource cancel;
    Ref<WindowBehaviour> created;
    auto task = presenter->ShowAsync<WindowBehaviour>(Ref<WindowBehaviour>(prefab), {}, cancel.Token(),
                                                      [&](WindowBehaviour& w) { created = w; });
    auto* transition = created->GetComponent<ScriptedTransition>();
    ASSERT_EQ(transition->plays.size(), 1u);
    auto play = transition->plays.back();
    cancel.Cancel();
    // Settles the play by hand as cancelled, the way a transition that honours its token would
    // end.
    play->source.TrySetCanceled(play->token);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(created.IsMissing());
}

// An exception from the caller's callback ends up in the task and does not escape from ShowAsync.
// The empty stack shows that the window never stayed registered with the manager.
TEST_F(WindowPresenterTest, FailingConfigureDestroysTheInstanceAndFails) {
    auto& prefab = MakePrefab("Dialog");
    Ref<WindowBehaviour> created;
    auto task =
        presenter->ShowAsync<WindowBehaviour>(Ref<WindowBehaviour>(prefab), {}, {}, [&](WindowBehaviour& w) {
            created = w;
            throw InvalidOperationError("bad config");
        });
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(created.IsMissing());
    EXPECT_TRUE(StackOf().empty());
}

// Errors are delivered through the returned task, so they are rethrown from it to check their type
// and text.
TEST_F(WindowPresenterTest, MissingTemplateOrComponentFailsTheTaskLeavingNoInstance) {
    auto missing = presenter->ShowAsync<WindowBehaviour>(Ref<WindowBehaviour>());
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(missing.Exception()), ArgumentNullError);

    auto& prefab = MakePrefab("Plain");
    // Taken after the prefab is made, so an instance left at the root by a failed call would raise
    // the count.
    const auto before = Engine::Detail::LoadedRootObjects().size();
    // This reference is null as well. The type mismatch itself comes from the call below, which
    // takes the wanted type as a separate argument and so can ask for OtherWindow on a prefab that
    // has only WindowBehaviour.
    auto wrongType = presenter->ShowAsync<OtherWindow>(Ref<OtherWindow>(static_cast<OtherWindow*>(nullptr)));
    EXPECT_TRUE(wrongType.IsFaulted());
    try {
        std::rethrow_exception(
            presenter
                ->ShowWindowAsync(WindowType::Of<OtherWindow>(), Ref<WindowBehaviour>(prefab), {}, {}, {})
                .Exception());
        FAIL();
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Prefab 'Plain' does not have component OtherWindow");
    }
    EXPECT_EQ(Engine::Detail::LoadedRootObjects().size(), before);
}

} // namespace
} // namespace WindowTests
