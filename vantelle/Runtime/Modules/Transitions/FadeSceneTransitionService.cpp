/*
 * Covers an operation with a black overlay whose darkness is a single group alpha, stepped once a
 * frame. The awaited fades queue on one gate, then build the overlay if needed, show it and let
 * FadeToAsync move the alpha from wherever it stands. The overlay's object and group are shared by
 * all the steps, so code that shows, hides or fades must hold the gate until it is done.
 * SetBlackImmediate is the exception and goes straight to the overlay.
 */
#include "vantelle/Runtime/Modules/Transitions/FadeSceneTransitionService.h"

#include "platform/Async/Awaiters.h"
#include "platform/Core/Errors.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Time.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/GraphicRaycaster.h"
#include "platform/UI/Image.h"

namespace Marrowfen::Vantelle::Transitions {

using Platform::Async::FramePhase;
using Platform::Async::FrameTask;
using Platform::Async::StopToken;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::UI::GroupAlpha;

namespace {
constexpr int TopSortingOrder = 32767;
// Step used for a frame that reports no time; a 0.2 second fade made only of such frames takes
// about 12 of them.
constexpr float FallbackDelta = 1.0f / 60.0f;
} // namespace

void FadeSceneTransitionService::EnsureOverlay() {
    // An existing overlay is kept along with its current alpha, so each fade can call this first
    // without a visible jump.
    if (!overlayObject_.IsMissing())
        return;
    auto& overlay = SceneObject::CreateUI("[Vantelle] SceneTransitionOverlay");
    // RunAsync may replace the scene between its two fades, and the overlay has to outlive that to
    // fade back.
    if (Platform::Engine::Application::IsPlaying())
        Platform::Engine::DontDestroyOnLoad(overlay);

    auto& canvas = overlay.AddComponent<Platform::UI::Canvas>();
    canvas.renderMode = Platform::UI::Canvas::RenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = TopSortingOrder;
    overlay.AddComponent<Platform::UI::GraphicRaycaster>();
    auto& group = overlay.AddComponent<GroupAlpha>();
    // Starts clear and lets input through, so the first fade to black begins at 0.
    group.alpha = 0;
    group.blocksRaycasts = false;
    group.interactable = false;

    auto& fade = SceneObject::CreateUI("Fade", &overlay);
    auto* rect = fade.GetUIRect();
    // Anchors at opposite corners with zero offsets stretch the image over its whole parent at any
    // screen size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    auto& image = fade.AddComponent<Platform::UI::Image>();
    // The image itself stays opaque; the group's alpha alone sets the darkness, so 0.5 there gives
    // a half-dark screen.
    image.color = Platform::Engine::Color(0, 0, 0, 1);
    image.raycastTarget = true;

    overlay.SetActive(false);
    overlayObject_ = overlay;
    canvasGroup_ = group;
}

// Leaves the alpha alone: after a fade to black it is still 1, which is where the fade back must
// start.
void FadeSceneTransitionService::ShowOverlay() {
    if (overlayObject_.IsMissing() || canvasGroup_.IsMissing())
        return;
    overlayObject_->SetActive(true);
    canvasGroup_->blocksRaycasts = true;
    canvasGroup_->interactable = true;
}

void FadeSceneTransitionService::HideOverlayImmediate() {
    if (overlayObject_.IsMissing() || canvasGroup_.IsMissing())
        return;
    // Clearing the alpha here makes the next fade to black start from a clear screen.
    canvasGroup_->alpha = 0;
    canvasGroup_->blocksRaycasts = false;
    canvasGroup_->interactable = false;
    overlayObject_->SetActive(false);
}

void FadeSceneTransitionService::SetBlackImmediate() {
    // Must come first, because the group is used below without a check.
    EnsureOverlay();
    ShowOverlay();
    canvasGroup_->alpha = 1;
}

// Moves the alpha in a straight line from its current value. Cancellation throws between steps and
// leaves the alpha where it was; a group that goes missing ends the fade quietly.
FrameTask<> FadeSceneTransitionService::FadeToAsync(float targetAlpha, float duration,
                                                    StopToken cancellationToken) {
    // Dispose can reset the member while this coroutine is suspended, so the loop tests its own
    // reference.
    const Ref<GroupAlpha> group = canvasGroup_;
    if (group.IsMissing())
        co_return;
    // Also keeps a zero duration out of the division below.
    if (duration <= 0) {
        group->alpha = targetAlpha;
        co_return;
    }
    const float start = group->alpha;
    float elapsed = 0;
    while (elapsed < duration) {
        cancellationToken.ThrowIfCancellationRequested();
        if (group.IsMissing())
            co_return;
        const float delta = Platform::Engine::Time::unscaledDeltaTime();
        // The first frame after a load can report no time at all; the fade still moves on.
        elapsed += delta > 0 ? delta : FallbackDelta;
        // From 0 to 1 over 0.2 seconds, 0.05 elapsed gives 0.25. The clamp holds the last step at
        // the target when the elapsed time runs past the duration.
        group->alpha = start + (targetAlpha - start) * Platform::Engine::Mathf::Clamp01(elapsed / duration);
        co_await Platform::Async::Yield(FramePhase::Update, cancellationToken);
    }
    if (!group.IsMissing())
        group->alpha = targetAlpha;
}

FrameTask<> FadeSceneTransitionService::FadeToBlackAsync(float duration, StopToken cancellationToken) {
    // Waits outside the try block: a wait that throws has not taken the gate, so it must not reach
    // the release.
    co_await gate_.WaitAsync(cancellationToken);
    try {
        // The token may have been cancelled while this call was queued; checking before the
        // overlay appears avoids a flash.
        cancellationToken.ThrowIfCancellationRequested();
        EnsureOverlay();
        ShowOverlay();
        co_await FadeToAsync(1, duration, cancellationToken);
    } catch (...) {
        gate_.Release();
        throw;
    }
    gate_.Release();
}

FrameTask<> FadeSceneTransitionService::FadeFromBlackAsync(float duration, StopToken cancellationToken) {
    co_await gate_.WaitAsync(cancellationToken);
    try {
        cancellationToken.ThrowIfCancellationRequested();
        EnsureOverlay();
        ShowOverlay();
        co_await FadeToAsync(0, duration, cancellationToken);
        // Reached only after a complete fade, so input stays blocked until the screen is clear.
        HideOverlayImmediate();
    } catch (...) {
        gate_.Release();
        throw;
    }
    gate_.Release();
}

FrameTask<> FadeSceneTransitionService::RunWithFadeAsync(TransitionOperation transitionOperation,
                                                         StopToken cancellationToken) {
    // Checked before the gate is touched. The error arrives through the returned task, so callers
    // meet it when they await, like any other failure.
    if (!transitionOperation)
        return FrameTask<>::FromException(
            std::make_exception_ptr(Platform::ArgumentNullError("transitionOperation")));
    return RunAsync(std::move(transitionOperation), std::move(cancellationToken));
}

FrameTask<> FadeSceneTransitionService::RunAsync(TransitionOperation transitionOperation,
                                                 StopToken cancellationToken) {
    co_await gate_.WaitAsync(cancellationToken);
    try {
        cancellationToken.ThrowIfCancellationRequested();
        EnsureOverlay();
        ShowOverlay();
        co_await FadeToAsync(1, FadeOutDuration, cancellationToken);
        // Runs behind the black screen with the gate still held, and gets the caller's token so
        // that it can stop too.
        co_await transitionOperation(cancellationToken);
        // Lets the frame in which the operation finished run to its end while still covered.
        co_await Platform::Async::Yield(FramePhase::EndOfFrame, cancellationToken);
        co_await FadeToAsync(0, FadeInDuration, cancellationToken);
    } catch (...) {
        // Hides before releasing; the other way round, this could hide the overlay of the next
        // caller in the queue.
        HideOverlayImmediate();
        gate_.Release();
        throw;
    }
    HideOverlayImmediate();
    gate_.Release();
}

void FadeSceneTransitionService::Dispose() {
    // Hiding and destroying both need the references, so they are reset only afterwards.
    HideOverlayImmediate();
    if (!overlayObject_.IsMissing())
        Platform::Engine::Destroy(*overlayObject_);
    overlayObject_.Reset();
    canvasGroup_.Reset();
    gate_.Dispose();
}

} // namespace Marrowfen::Vantelle::Transitions
