#pragma once
// ResultWindowBehaviour<TResult>: the base of windows that hand one result back to whoever opened
// them. The outcome is settled once for the life of the instance: the first of a result, the
// window hiding or being destroyed (cancelled), or TryCancelResult wins, and every later wait on
// the same instance sees it. The completion source is made lazily, so a window nobody waits for
// and that never had a result set keeps none.
#include <optional>
#include <utility>

#include "platform/Async/Awaiters.h"
#include "platform/Async/FrameTask.h"
#include "platform/Async/FrameTaskSource.h"
#include "platform/Async/StopToken.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Core/WindowBehaviour.h"
#include "vantelle/Runtime/Navigation/IResultWindow.h"

namespace Marrowfen::Vantelle::Navigation {

template <class TResult>
class ResultWindowBehaviour : public Core::WindowBehaviour, public IResultWindow<TResult> {
public:
    // Bound to the caller's token and to the window's current lifetime: either ends the wait with
    // operation-cancelled unless the outcome came first.
    Platform::Async::FrameTask<TResult>
    WaitForResultAsync(Platform::Async::StopToken cancellationToken = {}) override {
        Platform::Async::FrameTask<TResult> task = EnsureTcs().Task();
        if (cancellationToken.CanBeCanceled())
            task = Platform::Async::WithCancellation(std::move(task), cancellationToken);
        const Platform::Async::StopToken lifetime = LifetimeToken();
        if (lifetime.CanBeCanceled())
            task = Platform::Async::WithCancellation(std::move(task), lifetime);
        return task;
    }

    // True when this call settled the outcome.
    bool TrySetResult(TResult result) { return EnsureTcs().TrySetResult(std::move(result)); }
    bool TryCancelResult(Platform::Async::StopToken cancellationToken = {}) {
        return EnsureTcs().TrySetCanceled(cancellationToken);
    }

    // The result is delivered before the close starts, so a vetoed close still delivers it.
    Platform::Async::FrameTask<> CloseWithResultAsync(TResult result,
                                                      Platform::Async::StopToken cancellationToken = {}) {
        TrySetResult(std::move(result));
        return CloseAsync(std::move(cancellationToken));
    }

    Platform::Async::FrameTask<> HideAsync(Platform::Async::StopToken cancellationToken = {}) override {
        return CancelAfterHideAsync(Platform::Engine::Ref<ResultWindowBehaviour>(this),
                                    WindowBehaviour::HideAsync(std::move(cancellationToken)));
    }

    void OnDestroy() override {
        if (tcs_)
            tcs_->TrySetCanceled(LifetimeToken());
        WindowBehaviour::OnDestroy();
    }

protected:
    ResultWindowBehaviour() = default;

private:
    Platform::Async::FrameTaskSource<TResult>& EnsureTcs() {
        if (!tcs_)
            tcs_.emplace();
        return *tcs_;
    }

    static Platform::Async::FrameTask<>
    CancelAfterHideAsync(Platform::Engine::Ref<ResultWindowBehaviour> self,
                         Platform::Async::FrameTask<> hide) {
        co_await hide;
        // A window destroyed meanwhile has settled its outcome in OnDestroy.
        if (self.IsMissing())
            co_return;
        if (self->tcs_)
            self->tcs_->TrySetCanceled(self->LifetimeToken());
    }

    std::optional<Platform::Async::FrameTaskSource<TResult>> tcs_;
};

} // namespace Marrowfen::Vantelle::Navigation
