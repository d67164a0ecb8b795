/*
 * Keeps the list of playing tweens and advances it once per scheduler update. Add makes sure the
 * ticker exists, the ticker calls Step with both frame deltas, and Step prunes the list after
 * advancing.
 */
#include "platform/Tweening/TweenEngine.h"

#include <algorithm>
#include <memory>

namespace Platform::Tweening {

TweenEngine& TweenEngine::Main() {
    // Never destroyed: tweens still playing when the program exits hold callbacks into objects
    // that other statics own, and those may already be gone by the time this one would die.
    static TweenEngine& engine = *std::make_unique<TweenEngine>().release();
    return engine;
}

void TweenEngine::Install() {
    auto& scheduler = Async::FrameScheduler::Main();
    // A non-zero id alone is not proof: a scheduler reset drops the ticker but leaves the id here.
    if (ticker_ != 0 && scheduler.HasTicker(ticker_))
        return;
    ticker_ = scheduler.AddTicker(Async::FramePhase::Update, [this] {
        const auto& time = Async::FrameScheduler::Main().Time();
        Step(time.deltaTime, time.unscaledDeltaTime);
    });
}

void TweenEngine::Add(std::shared_ptr<Detail::TweenCore> tween) {
    Install();
    tweens_.push_back(std::move(tween));
}

void TweenEngine::Step(double scaledDelta, double unscaledDelta) {
    // Callbacks may call Add, which can reallocate tweens_ and break a loop over it; the copied
    // pointers also keep each core alive through its own Advance.
    auto snapshot = tweens_;
    for (auto& tween : snapshot)
        if (tween->IsActive() && !tween->IsNested())
            tween->Advance(tween->unscaled ? unscaledDelta : scaledDelta);
    // Tweens nested in a sequence leave the list, since this loop does not advance them.
    std::erase_if(tweens_, [](const auto& t) { return !t->IsActive() || t->IsNested(); });
}

std::vector<std::shared_ptr<Detail::TweenCore>> TweenEngine::Active() const {
    std::vector<std::shared_ptr<Detail::TweenCore>> active;
    for (const auto& tween : tweens_)
        if (tween->IsActive() && !tween->IsNested())
            active.push_back(tween);
    return active;
}

std::size_t TweenEngine::ActiveCount() const {
    return Active().size();
}

void TweenEngine::Reset() {
    // Releasing tweens can run destructors of captured objects; with the list moved out first, any
    // that call back find it empty.
    auto dropped = std::move(tweens_);
    tweens_.clear();
    dropped.clear();
    auto& scheduler = Async::FrameScheduler::Main();
    if (ticker_ != 0)
        scheduler.RemoveTicker(ticker_);
    ticker_ = 0;
}

} // namespace Platform::Tweening
