/*
 * Takes a shop action from request to stored result. ExecuteAsync claims the offer in
 * activeByOffer_, announces InProgress and starts RunAttempt, which awaits the executor and hands
 * the result to Complete; that frees the offer, stores the result and raises the signals.
 * RunAttempt is static and reaches the controller only through the shared Core, so it can end
 * after the controller is gone. The maps have no lock, so calls must not overlap on different
 * threads.
 */
#include "vantelle/Runtime/Modules/Shop/ShopActionController.h"

#include <exception>

#include "platform/Async/UnobservedFailures.h"
#include "platform/Core/Errors.h"

namespace Marrowfen::Vantelle::Modules::Shop {

using Platform::Async::FrameTask;
using Platform::Async::StopSource;
using Platform::Async::StopToken;

ShopActionController::ShopActionController(std::shared_ptr<IShopActionExecutor> executor) {
    if (!executor)
        throw Platform::ArgumentNullError("executor");
    core_ = std::make_shared<Core>(Core{this, std::move(executor)});
}

ShopActionController::~ShopActionController() {
    Dispose();
}

bool ShopActionController::IsInFlight(const std::string& offerId) const {
    if (core_->disposed || offerId.empty())
        return false;
    return activeByOffer_.contains(offerId);
}

bool ShopActionController::TryGetLastResult(const std::string& offerId, ShopActionResult& result) const {
    // Cleared first, so a false return never leaves the caller's earlier result in place.
    result = ShopActionResult();
    if (core_->disposed || offerId.empty())
        return false;
    auto it = lastByOffer_.find(offerId);
    if (it == lastByOffer_.end())
        return false;
    result = it->second;
    return true;
}

bool ShopActionController::TryRequest(ShopActionRequestPtr request) {
    if (!request || core_->disposed || IsInFlight(request->OfferId()))
        return false;
    // True means the request was handed on, not that the action succeeded; the outcome arrives
    // through the signals or TryGetLastResult.
    Platform::Async::Forget(ExecuteAsync(std::move(request), lifetimeCancellation_.Token()));
    return true;
}

FrameTask<ShopActionResult> ShopActionController::ExecuteAsync(ShopActionRequestPtr request,
                                                               StopToken token) {
    if (!request)
        return FrameTask<ShopActionResult>::FromException(Platform::ArgumentNullError("request"));
    if (core_->disposed)
        return FrameTask<ShopActionResult>::FromException(
            Platform::ObjectDisposedError("ShopActionController"));
    const std::string& offerId = request->OfferId();
    // A duplicate gets an ordinary result instead of an exception. It carries attempt id 0, which
    // no real attempt has because the counter is incremented before use, and it raises no signal
    // and leaves the stored result alone.
    if (activeByOffer_.contains(offerId))
        return FrameTask<ShopActionResult>::FromResult(
            ShopActionResult(0, request, ShopActionOutcome::Fail(ShopActionErrorCode::AlreadyInProgress)));

    ShopActionAttempt attempt(++nextAttemptId_, request);
    // Claimed before the signal is raised, so a handler that requests the same offer again is
    // answered with AlreadyInProgress.
    activeByOffer_.insert_or_assign(offerId, attempt);
    // While the new attempt runs, TryGetLastResult returns false rather than the previous outcome.
    lastByOffer_.erase(offerId);
    try {
        stateChanged_.Raise(ShopActionStateChange(attempt.AttemptId, request, ShopActionStatus::InProgress));
    } catch (...) {
        // A failing handler must not leave the offer busy for ever.
        if (auto it = activeByOffer_.find(offerId);
            it != activeByOffer_.end() && it->second.AttemptId == attempt.AttemptId)
            activeByOffer_.erase(it);
        return FrameTask<ShopActionResult>::FromException(std::current_exception());
    }
    return RunAttempt(core_, std::move(attempt),
                      StopSource::CreateLinked({token, lifetimeCancellation_.Token()}));
}

// The parameters are taken by value because the coroutine frame must own them: the caller's
// variables are gone by the time a suspended attempt resumes.
FrameTask<ShopActionResult> ShopActionController::RunAttempt(std::shared_ptr<Core> core,
                                                             ShopActionAttempt attempt, StopSource linked) {
    ShopActionOutcome outcome;
    bool hasOutcome = false;
    // Covers both a throw from the call itself and a failure that surfaces at the await.
    try {
        FrameTask<ShopActionOutcome> pending;
        {
            // A copy, so a Dispose from inside the call cannot free the executor under it; scoped,
            // so the waiting frame does not keep the executor alive after Dispose lets go.
            std::shared_ptr<IShopActionExecutor> executor = core->executor;
            pending = executor->ExecuteAsync(attempt, linked.Token());
        }
        outcome = co_await pending;
        hasOutcome = true;
    } catch (const Platform::Async::OperationCancelledError&) {
        // Cancellation ends as a normal result, so whoever awaits the task sees a Canceled outcome
        // and no exception.
        outcome = ShopActionOutcome::Canceled();
    } catch (const std::exception& e) {
        outcome = ShopActionOutcome::Fail(ShopActionErrorCode::Unknown, e.what());
    } catch (...) {
        outcome = ShopActionOutcome::Fail(ShopActionErrorCode::Unknown);
    }
    linked.Dispose();
    // Only an outcome the executor returned is checked. If it returns InProgress, the result
    // becomes a failure with InvalidOutcome; otherwise Complete would free the offer while
    // announcing it as still running.
    if (hasOutcome &&
        (outcome.Status() == ShopActionStatus::None || outcome.Status() == ShopActionStatus::InProgress))
        outcome = ShopActionOutcome::Fail(ShopActionErrorCode::InvalidOutcome,
                                          "Action executor returned a non-terminal status.");

    ShopActionResult result(attempt.AttemptId, attempt.Request, std::move(outcome));
    // Tested after the await, since Dispose may have run meanwhile and owner may no longer exist.
    // The awaiting caller gets its result either way.
    if (!core->disposed)
        core->owner->Complete(result);
    co_return result;
}

void ShopActionController::Complete(const ShopActionResult& result) {
    const std::string& offerId = result.Request->OfferId();
    // Removes the claim only if it belongs to this attempt: were attempt 6 stored when 5
    // completes, 6 would stay.
    if (auto it = activeByOffer_.find(offerId);
        it != activeByOffer_.end() && it->second.AttemptId == result.AttemptId)
        activeByOffer_.erase(it);
    // Both maps are up to date before the signals go out, so a handler can read the result or
    // request the offer again at once.
    lastByOffer_.insert_or_assign(offerId, result);
    stateChanged_.Raise(
        ShopActionStateChange(result.AttemptId, result.Request, result.Outcome.Status(), result.Outcome));
    completed_.Raise(result);
}

void ShopActionController::Dispose() {
    if (core_->disposed)
        return;
    // Set before Cancel, so that a pipeline resumed by the cancellation already sees it and skips
    // Complete.
    core_->disposed = true;
    lifetimeCancellation_.Cancel();
    activeByOffer_.clear();
    lastByOffer_.clear();
    lifetimeCancellation_.Dispose();
    // Waiting pipelines hold the core; an executor that ignores cancellation keeps their frames
    // in its unsettled sources, so the core must let go of it for them to be freed.
    core_->executor.reset();
}

} // namespace Marrowfen::Vantelle::Modules::Shop
