/*
 * Runs the host's button actions against the services of one scope and notes each step, so the
 * notes tell what happened and in what order. Most asynchronous actions are a plain method that
 * starts a static coroutine and hands its task to Report, which notes a failure or cancellation.
 * The coroutines take a shared pointer to the object and get the scope through Scope(), which
 * throws once it is gone; the short synchronous actions just return in that case. The object must
 * therefore be owned by a shared_ptr, and the scope may end before it does.
 */
#include "tests/host/HostActions.h"

#include "platform/Async/Awaiters.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/Engine/SceneManager.h"
#include "platform/Engine/SceneObject.h"
#include "tests/host/HostServices.h"
#include "tests/host/HostUi.h"
#include "tests/host/HostWindows.h"
#include "vantelle/Runtime/Core/IWindowManager.h"
#include "vantelle/Runtime/Integration/IResourceCommands.h"
#include "vantelle/Runtime/Modules/FloatingText/IFloatingTextService.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardAmountPopupPresenter.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardGrantFlow.h"
#include "vantelle/Runtime/Modules/Rewards/IRewardProjectileArrivalEvents.h"
#include "vantelle/Runtime/Modules/Transitions/FadeSceneTransitionService.h"
#include "vantelle/Runtime/Modules/TutorialTools/TutorialBlocker.h"
#include "vantelle/Runtime/Modules/TutorialTools/RectTransformTutorialTarget.h"
#include "vantelle/Runtime/Navigation/INavigationService.h"
#include "vantelle/Runtime/Navigation/NavigationWindowRegistryExtensions.h"

namespace VantelleHost {

using Marrowfen::Vantelle::Core::ModalBlockerPolicy;
using Marrowfen::Vantelle::Core::WindowPresentOptions;
using Marrowfen::Vantelle::Navigation::DuplicatePushPolicy;
using Marrowfen::Vantelle::Navigation::INavigationService;
using Marrowfen::Vantelle::Navigation::ModalConflictPolicy;
using Marrowfen::Vantelle::Navigation::NavigationWindowRegistryExtensions;
using Marrowfen::Vantelle::Navigation::ScreenPushMode;
using Marrowfen::Vantelle::Rewards::RewardEntry;
using Marrowfen::Vantelle::Rewards::RewardPresentationMode;
using Platform::Async::FrameTask;
using Platform::Engine::Ref;
namespace Rewards = Marrowfen::Vantelle::Rewards;

namespace {

// Falls back to "?" for a value without a name, so that noting an action cannot fail on its id.
std::string IdName(HostWindow id) {
    return std::string(Platform::Json::EnumName(id).value_or("?"));
}

// The pointer must not be null, as rethrowing a null one is undefined. Report calls this only for
// a faulted task. Anything not derived from std::exception gets a fixed text.
std::string Message(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

} // namespace

// Only a weak reference is kept, so these actions do not prolong the scope's life; each one locks
// it when it runs.
HostActions::HostActions(std::shared_ptr<Platform::DI::ServiceResolver> resolver) : resolver_(resolver) {}

HostActions::PushOptions HostActions::StackScreen() {
    return PushOptions(WindowPresentOptions::AutoDestroy, ModalConflictPolicy::ReplaceTopModal,
                       DuplicatePushPolicy::CoalesceByKey, ScreenPushMode::Stack, true);
}
// Differs from StackScreen in two arguments: modals may pile up instead of replacing the top one,
// and the last flag is false.
HostActions::PushOptions HostActions::OverScreens() {
    return PushOptions(WindowPresentOptions::AutoDestroy, ModalConflictPolicy::AllowMultiple,
                       DuplicatePushPolicy::CoalesceByKey, ScreenPushMode::Stack, false);
}
// Sets only the first two arguments and leaves duplicates, push mode and blocker to the defaults
// of PushOptions, as ReplaceTopModal does.
HostActions::PushOptions HostActions::AllowMultiple() {
    return PushOptions(WindowPresentOptions::AutoDestroy, ModalConflictPolicy::AllowMultiple);
}
HostActions::PushOptions HostActions::ReplaceTopModal() {
    return PushOptions(WindowPresentOptions::AutoDestroy, ModalConflictPolicy::ReplaceTopModal);
}
HostActions::PushOptions HostActions::ClearAndPush() {
    return PushOptions(WindowPresentOptions::AutoDestroy, ModalConflictPolicy::ReplaceTopModal,
                       DuplicatePushPolicy::CoalesceByKey, ScreenPushMode::ClearAndPush);
}
// The one preset here that names a blocker policy. It also replaces the current screen instead of
// stacking on it or clearing.
HostActions::PushOptions HostActions::Suppress() {
    return PushOptions(WindowPresentOptions::AutoDestroy, ModalConflictPolicy::ReplaceTopModal,
                       DuplicatePushPolicy::CoalesceByKey, ScreenPushMode::Replace, true,
                       ModalBlockerPolicy::Suppress);
}

// A scope that is disposed but still referenced counts as gone, just like one already freed.
// Called inside a coroutine, the throw surfaces in its task, and Report turns it into a note.
std::shared_ptr<Platform::DI::ServiceResolver> HostActions::Scope() const {
    auto resolver = resolver_.lock();
    if (!resolver || resolver->IsDisposed())
        throw Platform::ObjectDisposedError("HostScope");
    return resolver;
}

// The callback holds its own copies of the text and the task, as the caller's are gone by the time
// a long task completes. Success adds no note here because the actions note their own results. A
// push of Notice that throws gives "push Notice failed: " and the error's message.
void HostActions::Report(const std::string& what, const FrameTask<>& task) {
    task.OnCompleted([what, task] {
        if (task.IsFaulted())
            Note(what + " failed: " + Message(task.Exception()));
        else if (task.IsCanceled())
            Note(what + " cancelled");
    });
}

// ---- windows ----

void HostActions::Push(HostWindow id, PushOptions options) {
    Report("push " + IdName(id), PushAsync(shared_from_this(), id, options));
}

// Static, with the object passed as a shared pointer by value: the coroutine's frame then keeps it
// alive across the await, which a plain this would not.
FrameTask<> HostActions::PushAsync(std::shared_ptr<HostActions> self, HostWindow id, PushOptions options) {
    // The strong pointer stays in the frame too, so the resolver object outlasts the await even if
    // its owner lets go meanwhile.
    auto resolver = self->Scope();
    auto navigation = resolver->Resolve<INavigationService>();
    Note("push " + IdName(id));
    auto window = co_await NavigationWindowRegistryExtensions::PushAsync<HostWindow>(
        navigation, id, HostServices::Get().windows, options);
    Note("shown " + IdName(id));
    (void)window;
}

void HostActions::Choose() {
    Report("choice", ChooseAsync(shared_from_this(), false));
}

// Takes the same path as Choose, except that the window is told to destroy itself while the caller
// is still waiting for its result.
void HostActions::ResultDestroyedWhileOpening() {
    Report("doomed choice", ChooseAsync(shared_from_this(), true));
}

FrameTask<> HostActions::ChooseAsync(std::shared_ptr<HostActions> self, bool destroyWhileOpening) {
    auto resolver = self->Scope();
    auto navigation = resolver->Resolve<INavigationService>();
    Note(destroyWhileOpening ? "push Choice to destroy it while it opens" : "push Choice");
    // Stays empty for an ordinary choice and is passed on either way.
    std::function<void(ChoiceWindow&)> configure;
    // The window goes in as a Ref, which can report that its object has been destroyed.
    if (destroyWhileOpening)
        configure = [](ChoiceWindow& window) { ChoiceWindow::DestroySoon(Ref<ChoiceWindow>(window)); };
    const std::string choice =
        co_await NavigationWindowRegistryExtensions::PushForResultAsync<HostWindow, ChoiceWindow, std::string>(
            navigation, HostWindow::Choice, HostServices::Get().windows, configure, AllowMultiple());
    Note("choice: " + choice);
    // The swatch is checked after the await because it may have been destroyed while the choice
    // was open. "red" paints it red, and any other answer paints it blue.
    if (!self->swatch_.IsMissing())
        self->swatch_->color = choice == "red" ? Palette::Red : Palette::Blue;
}

// ---- scene fade ----

void HostActions::Travel(const std::string& scene) {
    Note("travel to " + scene);
    // The fade comes from the host-wide services, not from the scope, so travelling does not
    // depend on the scope being alive.
    auto fade = HostServices::Get().fade;
    // The scene is loaded inside the callback, so the fade service decides when that happens. The
    // name is captured by value because the callback may run after this method has returned.
    // LoadScene is not awaited, so a completed task is returned.
    Report("travel to " + scene, fade->RunWithFadeAsync([scene](Platform::Async::StopToken) {
        Platform::Engine::SceneManager::LoadScene(scene);
        Note("loaded " + scene);
        return FrameTask<>::CompletedTask();
    }));
}

// ---- economy ----

void HostActions::Grant(Platform::Engine::Transform& origin) {
    // The position is read now and passed by value, so the Transform may be destroyed while the
    // grant is still running.
    Report("grant", GrantAsync(shared_from_this(), origin.Position(), false));
}

void HostActions::PopupGrant(Platform::Engine::Transform& origin) {
    Report("popup grant", GrantAsync(shared_from_this(), origin.Position(), true));
}

FrameTask<> HostActions::GrantAsync(std::shared_ptr<HostActions> self, Platform::Engine::Vector3 origin,
                                    bool popups) {
    auto resolver = self->Scope();
    auto flow = resolver->Resolve<Rewards::IRewardGrantFlow>();
    auto arrivals = resolver->Resolve<Rewards::IRewardProjectileArrivalEvents>();
    // Subscribed before the grant starts, so that no landing is missed, and held in the
    // coroutine's frame until the grant has ended.
    const Platform::Reactive::Subscription landed =
        arrivals->Arrived().Subscribe([](const std::string& key) { Note("landed " + key); });
    Note(popups ? "grant coins 50 and gems 5 as popups" : "grant coins 50 and gems 5");
    std::vector<RewardEntry> rewards;
    rewards.emplace_back("coins", 50);
    rewards.emplace_back("gems", 5);
    // The rewards are the same in both modes; only their presentation differs.
    const auto mode = popups ? RewardPresentationMode::Popup : RewardPresentationMode::Projectiles;
    co_await flow->GrantAsync(std::move(rewards), origin, mode);
    Note("grant done");
}

void HostActions::AmountPopup(Platform::Engine::Transform& origin) {
    // Without a scope this returns silently and adds no note, unlike the coroutines, whose failure
    // is reported.
    auto resolver = resolver_.lock();
    if (!resolver)
        return;
    Note("amount popup 25 x3");
    resolver->Resolve<Rewards::IRewardAmountPopupPresenter>()->Show(25, 3, origin.Position());
}

void HostActions::FloatText() {
    auto resolver = resolver_.lock();
    if (!resolver)
        return;
    Note("floating text");
    resolver->Resolve<Marrowfen::Vantelle::FloatingText::IFloatingTextService>()->Show("Well done!");
}

void HostActions::PlayRound() {
    Report("round", PlayRoundAsync(shared_from_this()));
}

FrameTask<> HostActions::PlayRoundAsync(std::shared_ptr<HostActions> self) {
    auto resolver = self->Scope();
    auto commands = resolver->Resolve<Integration::IResourceCommands>();
    // Too little energy is an ordinary answer, not an error: a false result ends the task normally
    // with its own note.
    const bool spent = co_await commands->TrySpendAsync(HostWallet::Energy, 1, {});
    Note(spent ? "round started" : "no energy for a round");
}

void HostActions::ShowTutorial(Ref<Platform::Engine::UIRect> target) {
    auto resolver = resolver_.lock();
    if (!resolver || target.IsMissing())
        return;
    // A scene component: held by Ref, as the container owns none of it.
    Ref<Marrowfen::Vantelle::TutorialTools::TutorialBlocker> blocker(
        resolver->Resolve<Marrowfen::Vantelle::TutorialTools::TutorialBlocker>().get());
    const bool shown =
        blocker->Show(std::make_shared<Marrowfen::Vantelle::TutorialTools::RectTransformTutorialTarget>(target));
    // The outcome is noted before the early return below, so a refused tutorial leaves a trace as
    // well.
    Note(shown ? "tutorial on " + target->Object().Name() : "tutorial refused");
    // The spotlight ends with the first click that reaches its target.
    auto* button = target->Object().GetComponent<Platform::UI::Button>();
    if (!shown || button == nullptr)
        return;
    // The handler needs its own subscription id, which exists only after Subscribe returns. Both
    // share this box: it is filled by the assignment below and read at the click. Capturing a
    // plain id by value would copy it while still unset.
    auto id = std::make_shared<Platform::Engine::Signal<>::Id>();
    Ref<Platform::UI::Button> ref(button);
    *id = button->onClick.Subscribe([blocker, ref, id] {
        // Blocker and button are each checked at the click, since either may have been destroyed
        // since the tutorial was shown. Unsubscribing comes last, and nothing captured is used
        // after it, so the handler runs once.
        if (!blocker.IsMissing())
            blocker->Hide();
        Note("tutorial done");
        if (!ref.IsMissing())
            ref->onClick.Unsubscribe(*id);
    });
}

// ---- failure paths ----

void HostActions::CancelledPush() {
    Report("cancelled push", CancelledPushAsync(shared_from_this()));
}

FrameTask<> HostActions::CancelledPushAsync(std::shared_ptr<HostActions> self) {
    auto resolver = self->Scope();
    auto navigation = resolver->Resolve<INavigationService>();
    Platform::Async::StopSource stop;
    Note("push Notice and cancel it while it opens");
    // The push is started but not awaited yet, which leaves room to cancel it while it is in
    // progress.
    auto push = NavigationWindowRegistryExtensions::PushAsync<HostWindow>(
        navigation, HostWindow::Notice, HostServices::Get().windows, ReplaceTopModal(), stop.Token());
    // Unscaled time keeps the 0.05 delay running even if game time is slowed or stopped.
    co_await Platform::Async::Delay(0.05, Platform::Async::DelayTime::Unscaled);
    stop.Cancel();
    // Cancellation is the expected end and is caught here, so the task itself completes normally.
    // If the window opened before the cancel, that is noted instead, and any other error goes on
    // to Report.
    try {
        co_await push;
        Note("cancelled push showed its window");
    } catch (const Platform::Async::OperationCancelledError&) {
        Note("cancelled push ended cancelled");
    }
}

// Loads the scene directly, without the fade that Travel uses and without a task to report.
void HostActions::Leave() {
    Note("leave for Away");
    Platform::Engine::SceneManager::LoadScene("Away");
}

void HostActions::DestroyWindowManager() {
    auto resolver = resolver_.lock();
    if (!resolver)
        return;
    auto manager = resolver->TryResolve<Marrowfen::Vantelle::Core::IWindowManager>();
    // The cast gives null both when no manager was resolved and when the manager is not a scene
    // component; in either case nothing is destroyed or noted.
    if (auto* component = dynamic_cast<Platform::Engine::Component*>(manager.get())) {
        Note("destroy the window manager");
        Platform::Engine::Destroy(component);
    }
}

} // namespace VantelleHost
