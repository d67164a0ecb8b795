/*
 * Turns the end of a tween into an awaitable frame task, completed or cancelled according to how
 * the tween ended.
 */
#include "platform/Tweening/TweenHandle.h"

#include "platform/Async/Awaiters.h"
#include "platform/Async/FrameTaskSource.h"

namespace Platform::Tweening::Detail {

Async::FrameTask<> AwaitTween(const std::shared_ptr<TweenCore>& core, const Async::StopToken& token) {
    if (!core)
        throw InvalidOperationError("The tween handle is empty.");
    // An ended tween is answered at once from its outcome.
    if (!core->IsActive())
        return core->HasCompleted() ? Async::FrameTask<>::CompletedTask()
                                    : Async::FrameTask<>::FromCanceled();
    Async::FrameTaskSource<> source;
    core->endListeners.push_back([source](bool completed) mutable {
        if (completed)
            source.TrySetResult();
        else
            source.TrySetCanceled();
    });
    // The token cancels only the returned wait; nothing here passes it to the core.
    return Async::WithCancellation(source.Task(), token);
}

} // namespace Platform::Tweening::Detail
