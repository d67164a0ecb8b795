/*
 * Turns the callbacks of a tween sequence into one task. Completion, kill and cancellation all
 * meet in a shared PlayState, and whichever settles its source first decides the result.
 */
#include "vantelle/Runtime/Modules/Transitions/TransitionSequencePlayback.h"

#include <memory>

#include "platform/Async/FrameTaskSource.h"

namespace Marrowfen::Vantelle::Transitions {

using Platform::Async::FrameTask;
using Platform::Async::FrameTaskSource;
using Platform::Async::StopRegistration;
using Platform::Async::StopToken;

namespace {
// Held by shared pointer in each callback, so it outlives the call to Run.
struct PlayState {
    FrameTaskSource<> source;
    StopRegistration registration;
    bool finished = false;
};
} // namespace

FrameTask<> TransitionSequencePlayback::Run(Platform::Tweening::TweenSequence& sequence,
                                            Platform::Engine::SceneObject* link, bool ignoreTimeScale,
                                            StopToken cancellationToken, std::function<void()> endState) {
    auto state = std::make_shared<PlayState>();
    sequence.SetUpdate(ignoreTimeScale);
    if (link != nullptr)
        sequence.SetLink(*link);
    sequence.OnComplete([state, endState = std::move(endState)] {
        // Set first, so that a kill following completion finds it and leaves the result alone.
        state->finished = true;
        state->registration.Dispose();
        // Applied before the task settles, so code resuming from it sees the final state.
        if (endState)
            endState();
        state->source.TrySetResult();
    });
    sequence.OnKill([state, cancellationToken] {
        state->registration.Dispose();
        if (state->finished)
            return;
        // A kill made by the token's own callback lands here too and must count as cancelled.
        if (cancellationToken.IsCancellationRequested())
            state->source.TrySetCanceled(cancellationToken);
        else
            state->source.TrySetResult();
    });
    // Comes after the kill callback is set, because registering a cancelled token kills the
    // sequence at once.
    if (cancellationToken.CanBeCanceled()) {
        auto handle = sequence.Handle();
        state->registration = cancellationToken.Register([handle, state, cancellationToken]() mutable {
            handle.Kill();
            state->source.TrySetCanceled(cancellationToken);
        });
        // An already cancelled token ran the callback inside Register.
        if (state->source.IsCompleted())
            state->registration.Dispose();
    }
    return state->source.Task();
}

} // namespace Marrowfen::Vantelle::Transitions
