/*
 * Implements the awaiters that suspend a coroutine until a frame phase, a condition or a
 * cancellation. Yield, Delay and WaitUntil differ only in the condition they give
 * FramePollAwaiter, which posts a poll to the scheduler until that condition holds. The poll and
 * the token's callback share one resume handle, so whichever comes first resumes the coroutine and
 * the other finds nothing to do.
 */
#include "platform/Async/Awaiters.h"

#include "platform/Core/Errors.h"

namespace Platform::Async {

namespace {
// The error slot is shared with the awaiter, which rethrows from it after resuming.
struct Poll {
    FramePhase phase;
    std::function<bool()> done;
    std::shared_ptr<std::exception_ptr> error;
    Detail::ResumePtr resume;
};

void PostPoll(std::shared_ptr<Poll> poll) {
    FramePhase phase = poll->phase;
    FrameScheduler::Main().Post(phase, [poll = std::move(poll)]() mutable {
        if (!poll->resume->Pending())
            return; // cancelled meanwhile
        // Stays true if done() throws, so the coroutine is resumed to receive the error instead of
        // being polled again.
        bool finished = true;
        try {
            finished = poll->done();
        } catch (...) {
            *poll->error = std::current_exception();
        }
        if (finished) {
            auto resume = poll->resume;
            resume->Resume();
        } else {
            // A post runs once, so an unfinished poll queues itself again.
            PostPoll(std::move(poll));
        }
    });
}
} // namespace

FramePollAwaiter::FramePollAwaiter(FramePhase phase, StopToken token, std::function<bool()> done,
                                   bool checkNow)
    : phase_(phase), token_(std::move(token)), done_(std::move(done)), checkNow_(checkNow) {}

bool FramePollAwaiter::await_ready() {
    // Reported as ready so that await_resume throws without a suspension.
    if (token_.IsCancellationRequested())
        return true;
    if (!checkNow_)
        return false;
    try {
        return done_();
    } catch (...) {
        *error_ = std::current_exception();
        return true;
    }
}

void FramePollAwaiter::Suspend(Detail::ResumePtr resume) {
    // The frame queue owns the suspended coroutine; the token only wakes it if it is still there.
    registration_ = token_.Register([weak = std::weak_ptr<Detail::ResumeHandle>(resume)] {
        if (auto r = weak.lock())
            r->Resume();
    });
    PostPoll(std::make_shared<Poll>(Poll{phase_, std::move(done_), error_, std::move(resume)}));
}

void FramePollAwaiter::await_resume() {
    // Ends the token's callback first. A stored error then takes precedence over cancellation, and
    // a token cancelled by now fails the await even if the condition held.
    registration_.Dispose();
    if (*error_)
        std::rethrow_exception(*error_);
    token_.ThrowIfCancellationRequested();
}

void UntilCanceledAwaiter::Suspend(Detail::ResumePtr resume) {
    // No frame queue holds this coroutine, so the callback owns the handle; a weak pointer would
    // let the frame be destroyed.
    registration_ = token_.Register([resume] { resume->Resume(); });
}

FramePollAwaiter Yield(FramePhase phase, StopToken token) {
    // The condition always holds, but skipping the immediate check forces a wait for one drain.
    return FramePollAwaiter(
        phase, std::move(token), [] { return true; }, false);
}

FramePollAwaiter Delay(double seconds, DelayTime time, StopToken token) {
    // Written as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(seconds >= 0))
        throw ArgumentOutOfRangeError("seconds", "The delay must be zero or positive.");
    auto& scheduler = FrameScheduler::Main();
    // The frame it starts in has already begun: its delta is time that passed before the delay.
    auto done = [&scheduler, seconds, time, startFrame = scheduler.FrameNumber(), elapsed = 0.0]() mutable {
        // Each frame's delta counts once. With deltas of 0.02, a delay of 0.05 ends on the third
        // later frame, at 0.06.
        if (scheduler.FrameNumber() != startFrame) {
            const FrameTime& now = scheduler.Time();
            elapsed += time == DelayTime::Scaled ? now.deltaTime : now.unscaledDeltaTime;
            startFrame = scheduler.FrameNumber();
        }
        // The tolerance absorbs rounding: ten deltas of 0.1 can add up to slightly less than 1.
        return elapsed >= seconds - 1e-9;
    };
    return FramePollAwaiter(FramePhase::Update, std::move(token), std::move(done), true);
}

FramePollAwaiter WaitUntil(std::function<bool()> predicate, FramePhase phase, StopToken token) {
    if (!predicate)
        throw ArgumentNullError("predicate");
    return FramePollAwaiter(phase, std::move(token), std::move(predicate), true);
}

UntilCanceledAwaiter UntilCanceled(StopToken token) {
    return UntilCanceledAwaiter(std::move(token));
}

} // namespace Platform::Async
