#pragma once
// FadeSceneTransitionService: a full-screen black fade over a scene change or any long operation.
// The host creates and owns it. Its overlay is built on first use and survives scene loads; while
// it is up it swallows pointer input. The fading operations run one at a time, in call order.
//
// The gate is not re-entrant: an operation run by RunWithFadeAsync must not call this service's
// fading operations, which would wait for ever on the gate its caller holds.
#include "platform/Async/AsyncGate.h"
#include "platform/DI/IDisposable.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/UI/GroupAlpha.h"
#include "vantelle/Runtime/Modules/Transitions/ISceneTransitionService.h"

namespace Marrowfen::Vantelle::Transitions {

class FadeSceneTransitionService : public ISceneTransitionService, public Platform::DI::IDisposable {
public:
    static constexpr float FadeOutDuration = 0.2f; // to black, in RunWithFadeAsync
    static constexpr float FadeInDuration = 0.2f;  // back from black, in RunWithFadeAsync

    FadeSceneTransitionService() = default;
    FadeSceneTransitionService(const FadeSceneTransitionService&) = delete;
    FadeSceneTransitionService& operator=(const FadeSceneTransitionService&) = delete;

    // Fades to black, runs the operation, waits for the end of the frame and fades back; the
    // overlay is hidden afterwards whatever the outcome.
    Platform::Async::FrameTask<> RunWithFadeAsync(TransitionOperation transitionOperation,
                                                  Platform::Async::StopToken cancellationToken = {}) override;
    // Leaves the screen black and input blocked.
    Platform::Async::FrameTask<> FadeToBlackAsync(float duration = 0.2f,
                                                  Platform::Async::StopToken cancellationToken = {});
    Platform::Async::FrameTask<> FadeFromBlackAsync(float duration = 0.2f,
                                                    Platform::Async::StopToken cancellationToken = {});
    // Black at once, without waiting for a running fade.
    void SetBlackImmediate();
    void Dispose() override;

    // The overlay object, or null before it is built and after Dispose.
    Platform::Engine::SceneObject* OverlayObject() const { return overlayObject_.Get(); }

private:
    void EnsureOverlay();
    void ShowOverlay();
    void HideOverlayImmediate();
    Platform::Async::FrameTask<> FadeToAsync(float targetAlpha, float duration,
                                             Platform::Async::StopToken cancellationToken);
    Platform::Async::FrameTask<> RunAsync(TransitionOperation transitionOperation,
                                          Platform::Async::StopToken cancellationToken);

    Platform::Async::AsyncGate gate_;
    Platform::Engine::Ref<Platform::Engine::SceneObject> overlayObject_;
    Platform::Engine::Ref<Platform::UI::GroupAlpha> canvasGroup_;
};

} // namespace Marrowfen::Vantelle::Transitions
