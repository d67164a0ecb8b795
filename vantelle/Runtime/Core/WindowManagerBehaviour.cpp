/*
 * Keeps an ordered stack of shown windows, last entry topmost, and derives the state of the modal
 * blocker from it. Showing and hiding change the stack and then call UpdateModalBlocker, which
 * finds the topmost modal, creates the blocker if needed and starts a fade towards shown or
 * hidden. Back requests and blocker clicks pick their target from the same stack. Fades may
 * overlap, because a version counter lets only the newest one go on writing. The manager, a window
 * or the blocker can be destroyed while a coroutine waits, so code that touches them after a wait
 * tests its Refs again.
 */
#include "vantelle/Runtime/Core/WindowManagerBehaviour.h"

#include <algorithm>
#include <limits>

#include "platform/Async/Awaiters.h"
#include "platform/Async/UnobservedFailures.h"
#include "platform/Engine/Input.h"
#include "platform/Engine/Time.h"
#include "vantelle/Runtime/Core/WindowBehaviour.h"
#include "vantelle/Runtime/Utils/TextUtils.h"

namespace Marrowfen::Vantelle::Core {

using Platform::Async::FrameTask;
using Platform::Async::StopToken;
using Platform::Engine::Component;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Engine::UIRect;
using Platform::Engine::Vector2;
using Utils::IsBlank;

bool WindowManagerBehaviour::PruneStack() {
    return std::erase_if(stack_, [](const Ref<IWindow>& entry) { return entry.IsMissing(); }) > 0;
}

// Refreshes the blocker only when an entry was dropped: Update calls this every frame, and an
// unconditional UpdateModalBlocker would start a new fade each time.
void WindowManagerBehaviour::DropDeadEntries() {
    // A modal destroyed without hiding would leave the blocker dimming and swallowing input over
    // windows nobody can reach any more.
    if (PruneStack())
        UpdateModalBlocker();
}

// Erases destroyed entries along with the given window but leaves the blocker alone, so callers
// follow up with UpdateModalBlocker.
void WindowManagerBehaviour::Remove(const Ref<IWindow>& window) {
    std::erase_if(stack_, [&](const Ref<IWindow>& entry) { return entry.IsMissing() || entry == window; });
}

FrameTask<> WindowManagerBehaviour::ShowAsync(Ref<IWindow> window, StopToken cancellationToken) {
    if (window.IsMissing())
        co_return;
    // Removing before pushing keeps a single entry per window and moves a window shown again to
    // the top: showing A on [A, B] gives [B, A].
    Remove(window);
    stack_.push_back(window);
    if (!uiRoot.IsMissing()) {
        if (auto* component = dynamic_cast<Component*>(window.Get())) {
            Platform::Engine::Transform& transform = component->GetTransform();
            const Ref<UIRect> root = ResolvePresentationRoot(*window);
            if (!root.IsMissing() && transform.Parent() != root.Get())
                transform.SetParent(root.Get(), false);
            // Runs even when the parent did not change, so a window shown again also comes after
            // its siblings.
            transform.SetAsLastSibling();
        }
    }
    // The stack already holds the window, so the blocker starts fading in before the window's own
    // show is awaited.
    UpdateModalBlocker();
    co_await window->ShowAsync(cancellationToken);
}

// The window leaves the stack before its hide is awaited, so a back request in the meantime looks
// past it. The blocker is updated only afterwards, so this call leaves the dimming in place until
// the hide completes.
FrameTask<> WindowManagerBehaviour::HideAsync(Ref<IWindow> window, StopToken cancellationToken) {
    const Ref<WindowManagerBehaviour> self(this);
    if (window.IsMissing()) {
        // A destroyed window: its entry goes, and the blocker follows what is left.
        PruneStack();
        UpdateModalBlocker();
        co_return;
    }
    Remove(window);
    co_await window->HideAsync(cancellationToken);
    // The manager may have been destroyed during the wait, and UpdateModalBlocker reads its
    // members.
    if (self.IsMissing())
        co_return;
    UpdateModalBlocker();
}

// Searches from the top and skips windows that refuse back instead of stopping at them: with A
// accepting below B refusing, A is closed. True means a target was found, whatever came of its
// close.
FrameTask<bool> WindowManagerBehaviour::BackAsync(StopToken cancellationToken) {
    DropDeadEntries();
    Ref<IWindow> target;
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (!it->IsMissing() && (*it)->CloseOnBack()) {
            target = *it;
            break;
        }
    }
    if (target.IsMissing())
        co_return false;
    if (const Ref<WindowBehaviour> behaviour = target.As<WindowBehaviour>(); !behaviour.IsMissing())
        co_await behaviour->CloseAsync(cancellationToken);
    else
        co_await HideAsync(target, cancellationToken);
    co_return true;
}

// Finds only windows still on the stack; when several share a key, the topmost wins. The out
// parameter is reset first, so it is empty whenever the result is false.
bool WindowManagerBehaviour::TryGetWindow(std::string_view key, Ref<IWindow>& window) const {
    window.Reset();
    if (IsBlank(key))
        return false;
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (!it->IsMissing() && (*it)->Key() == key) {
            window = *it;
            return true;
        }
    }
    return false;
}

void WindowManagerBehaviour::OnDestroy() {
    // The blocker lives as long as its manager; left behind it would dim and swallow input for good.
    if (SceneObject* blocker = ModalBlockerObject()) {
        blocker->SetActive(false);
        Platform::Engine::Destroy(*blocker);
    }
}

SceneObject* WindowManagerBehaviour::ModalBlockerObject() const {
    return modalBlockerButton_.IsMissing() ? nullptr : &modalBlockerButton_->Object();
}

void WindowManagerBehaviour::Update() {
    DropDeadEntries();
    if (handleEscapeInUpdate_ && Platform::Engine::Input::GetKeyDown(Platform::Engine::Key::Escape))
        Platform::Async::Forget(HandleBackAsync(DestroyToken()));
    // Refitted on every frame it is active, because the bounds can move or resize and
    // UpdateModalBlocker does not refit an existing blocker.
    if (SceneObject* blocker = ModalBlockerObject(); blocker != nullptr && blocker->ActiveSelf())
        FitModalBlockerToBounds();
}

FrameTask<> WindowManagerBehaviour::HandleBackAsync(StopToken token) {
    // The local copy keeps the handler alive across the wait even if SetBackHandler replaces it
    // meanwhile. BackAsync itself does not consult the handler.
    if (const std::shared_ptr<IBackHandler> handler = backHandler_)
        co_await handler->BackAsync(token);
    else
        co_await BackAsync(token);
}

// Dereferences uiRoot, so the caller checks it first. An Automatic layer, or a window that is not
// a WindowBehaviour, falls through to the IsModal choice. The result may be missing, in which case
// ShowAsync leaves the parent as it is.
Ref<UIRect> WindowManagerBehaviour::ResolvePresentationRoot(IWindow& window) const {
    if (auto* behaviour = dynamic_cast<WindowBehaviour*>(&window)) {
        switch (behaviour->PresentationLayer()) {
        case WindowPresentationLayer::Screens:
            return uiRoot->screensRoot;
        case WindowPresentationLayer::Modals:
            return uiRoot->modalsRoot;
        case WindowPresentationLayer::Popovers:
            return uiRoot->popoversRoot;
        case WindowPresentationLayer::Overlay:
            return uiRoot->overlayRoot;
        default:
            break;
        }
    }
    return window.IsModal() ? uiRoot->modalsRoot : uiRoot->screensRoot;
}

// The topmost modal need not be the top of the stack: with a modal M below a screen S, this
// returns M and the blocker stays up. It goes by IsModal, not by presentation layer.
Ref<IWindow> WindowManagerBehaviour::TopModal() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (!it->IsMissing() && (*it)->IsModal())
            return *it;
    return {};
}

void WindowManagerBehaviour::UpdateModalBlocker() {
    if (!useModalBlocker || uiRoot.IsMissing())
        return;
    const Ref<UIRect> modalsRoot = uiRoot->modalsRoot;
    if (modalsRoot.IsMissing())
        return;
    const Ref<IWindow> top = TopModal();
    const Ref<WindowBehaviour> topBehaviour = top.As<WindowBehaviour>();
    // Only the topmost modal's policy counts, so a suppressing modal hides the blocker even above
    // one that wants it. A modal that is not a WindowBehaviour has no policy and gets the blocker.
    const bool hide =
        top.IsMissing() || (!topBehaviour.IsMissing() &&
                            topBehaviour->PresentationModalBlockerPolicy() == ModalBlockerPolicy::Suppress);
    EnsureModalBlocker(*modalsRoot);
    if (modalBlockerImage_.IsMissing())
        return;
    modalBlockerImage_->color = modalBlockerColor;
    if (hide) {
        // Input passes through as soon as the fade-out starts; the object is deactivated when the
        // fade ends.
        FadeModalBlocker(0, modalBlockerFadeOutDuration, false, true);
    } else {
        SceneObject& blocker = modalBlockerImage_->Object();
        blocker.SetActive(true);
        // First among its siblings, the blocker sits behind all windows under the modals root, not
        // between two stacked modals.
        blocker.GetTransform().SetAsFirstSibling();
        FadeModalBlocker(1, modalBlockerFadeInDuration, true, false);
    }
}

// Does nothing while the button lives; if the blocker was destroyed, for example with its root,
// the next update builds a new one.
void WindowManagerBehaviour::EnsureModalBlocker(UIRect& modalsRoot) {
    if (!modalBlockerButton_.IsMissing())
        return;
    SceneObject& blocker = SceneObject::CreateUI("ModalBlocker");
    blocker.SetParent(&modalsRoot.Object(), false);
    UIRect& rect = *blocker.GetUIRect();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});

    auto& image = blocker.AddComponent<Platform::UI::Image>();
    image.raycastTarget = true;
    image.color = modalBlockerColor;

    auto& group = blocker.AddComponent<Platform::UI::GroupAlpha>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    group.interactable = false;

    auto& button = blocker.AddComponent<Platform::UI::Button>();
    // No visual transition: every state keeps the image's own colour.
    button.normalColor = button.highlightedColor = button.pressedColor = button.disabledColor =
        Platform::Engine::Color::White();
    button.onClick.Clear();
    // The blocker lives under the modals root, not under this manager.
    const Ref<WindowManagerBehaviour> self(this);
    button.onClick.Subscribe([self] {
        if (!self.IsMissing())
            self->OnModalBlockerClicked();
    });

    // These must be set before the fit below, which returns early while modalBlockerButton_ is
    // missing.
    modalBlockerImage_ = image;
    modalBlockerCanvasGroup_ = group;
    modalBlockerButton_ = button;

    FitModalBlockerToBounds();
    blocker.SetActive(false);
}

void WindowManagerBehaviour::FadeModalBlocker(float to, float duration, bool blocksRaycasts,
                                              bool deactivateWhenDone) {
    if (modalBlockerCanvasGroup_.IsMissing() || modalBlockerButton_.IsMissing())
        return;
    // Raised for instant changes too, so a fade still running stops at its next check instead of
    // overwriting the new alpha.
    const int version = ++modalBlockerAnimVersion_;
    modalBlockerCanvasGroup_->blocksRaycasts = blocksRaycasts;
    modalBlockerCanvasGroup_->interactable = blocksRaycasts;
    if (duration <= 0) {
        modalBlockerCanvasGroup_->alpha = to;
        if (deactivateWhenDone && Platform::Engine::Mathf::Approximately(to, 0))
            modalBlockerCanvasGroup_->Object().SetActive(false);
        return;
    }
    Platform::Async::Forget(FadeRoutine(version, to, duration, deactivateWhenDone));
}

FrameTask<> WindowManagerBehaviour::FadeRoutine(int version, float to, float duration,
                                                bool deactivateWhenDone) {
    const Ref<WindowManagerBehaviour> self(this);
    const StopToken token = DestroyToken();
    const Ref<Platform::UI::GroupAlpha> group = modalBlockerCanvasGroup_;
    // Starting from the current alpha avoids a jump when a fade is reversed: from 0.4 towards 1
    // over 0.12 s, alpha is 0.7 after 0.06 s.
    const float from = group->alpha;
    float t = 0;
    while (t < duration) {
        // The manager is tested first because the version is read from it; the rest ends a fade
        // whose group is gone or that a newer one replaced.
        if (self.IsMissing() || group.IsMissing() || modalBlockerAnimVersion_ != version)
            co_return;
        const float delta = modalBlockerIgnoreTimeScale ? Platform::Engine::Time::unscaledDeltaTime()
                                                        : Platform::Engine::Time::deltaTime();
        t += std::max(delta, 0.0f);
        group->alpha = from + (to - from) * Platform::Engine::Mathf::Clamp01(t / duration);
        co_await Platform::Async::Yield(Platform::Async::FramePhase::Update, token);
    }
    // The last wait may have outlived the manager, the group or this fade's turn, so the checks
    // are repeated before the final write.
    if (self.IsMissing() || group.IsMissing() || modalBlockerAnimVersion_ != version)
        co_return;
    group->alpha = to;
    if (deactivateWhenDone && Platform::Engine::Mathf::Approximately(to, 0))
        group->Object().SetActive(false);
}

// Unlike a back request, a click does not look further down: if the topmost modal refuses backdrop
// closing, nothing closes.
void WindowManagerBehaviour::OnModalBlockerClicked() {
    DropDeadEntries();
    const Ref<IWindow> top = TopModal();
    if (top.IsMissing() || !top->CloseOnBackdrop())
        return;
    if (const Ref<WindowBehaviour> behaviour = top.As<WindowBehaviour>(); !behaviour.IsMissing())
        Platform::Async::Forget(behaviour->CloseAsync(DestroyToken()));
    else
        Platform::Async::Forget(HideAsync(top, DestroyToken()));
}

// Stretches the blocker over the modals root, or over the bounds rect when one is set. The bounds'
// world corners are converted to the root's local space, and their minimum and maximum give an
// enclosing box even if the bounds are rotated.
void WindowManagerBehaviour::FitModalBlockerToBounds() {
    if (modalBlockerButton_.IsMissing() || uiRoot.IsMissing() || uiRoot->modalsRoot.IsMissing())
        return;
    UIRect& modalsRoot = *uiRoot->modalsRoot;
    UIRect* blocker = modalBlockerButton_->Object().GetUIRect();
    if (blocker == nullptr)
        return;
    blocker->SetAnchors({0, 0}, {1, 1});
    if (modalBlockerBoundsRoot.IsMissing() || modalBlockerBoundsRoot.Get() == &modalsRoot) {
        blocker->SetOffsetMin({0, 0});
        blocker->SetOffsetMax({0, 0});
        return;
    }
    modalBlockerBoundsCorners_ = modalBlockerBoundsRoot->GetWorldCorners();
    float minX = std::numeric_limits<float>::infinity();
    float minY = minX;
    float maxX = -minX;
    float maxY = -minX;
    for (const auto& corner : modalBlockerBoundsCorners_) {
        const auto local = modalsRoot.InverseTransformPoint(corner);
        minX = std::min(minX, local.x);
        minY = std::min(minY, local.y);
        maxX = std::max(maxX, local.x);
        maxY = std::max(maxY, local.y);
    }
    const Platform::Engine::Rect rect = modalsRoot.GetRect();
    // Offsets are measured from the parent's edges. With the root spanning x -960 to 960 and the
    // bounds -800 to 700, the minimum offset is 160 and the maximum is -260.
    blocker->SetOffsetMin(Vector2{minX - rect.xMin(), minY - rect.yMin()});
    blocker->SetOffsetMax(Vector2{maxX - rect.xMax(), maxY - rect.yMax()});
}

} // namespace Marrowfen::Vantelle::Core
