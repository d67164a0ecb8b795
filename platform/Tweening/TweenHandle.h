#pragma once
// TweenHandle: a handle to a running tween (shared state; copies are the same tween).
//
// Options chain and return the handle:
//   SetEase(ease, overshoot or amplitude, period), SetDelay(seconds), SetLoops(n, Restart|Yoyo)
//   (-1 for ever; a yo-yo loop goes there and back in two loops), SetUpdate(unscaled), SetId(id),
//   SetTarget(pointer), SetLink(object) (destroying the object kills the tween),
//   OnStart, OnUpdate, OnComplete, OnKill.
// The default ease is OutQuad (Linear for sequences and punches).
//
// Ending: a tween that plays to its end calls OnComplete and then OnKill. Kill() ends it where it
// is and calls OnKill alone; Kill(true) and Complete() jump to the end first (OnComplete, OnKill).
// A tween inside a sequence lives and dies with it: Kill on it does nothing.
//
// ToFrameTask(token): completes when the tween completes; cancelled when it is killed before, or
// when token is cancelled (the tween goes on).
#include <functional>
#include <memory>
#include <optional>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Core/Errors.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Tweening/Detail/TweenCore.h"

namespace Platform::Tweening {

namespace Detail {
Async::FrameTask<> AwaitTween(const std::shared_ptr<TweenCore>& core, const Async::StopToken& token);
}

template <class Self> class TweenOptions {
public:
    Self& SetEase(Ease ease, std::optional<float> overshootOrAmplitude = {},
                  std::optional<float> period = {}) {
        auto& c = Core();
        c.ease = ease;
        c.easeParam = overshootOrAmplitude;
        c.easePeriod = period;
        return self();
    }
    Self& SetDelay(float seconds) {
        if (!(seconds >= 0))
            throw ArgumentOutOfRangeError("seconds", "The delay must be zero or positive.");
        Core().delay = seconds;
        return self();
    }
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (loops == 0 || loops < -1)
            throw ArgumentOutOfRangeError("loops", "Loops are -1 (for ever) or at least 1.");
        Core().loops = loops;
        Core().loopType = type;
        return self();
    }
    Self& SetUpdate(bool unscaled) {
        Core().unscaled = unscaled;
        return self();
    }
    Self& SetId(TweenId id) {
        Core().id = std::move(id);
        return self();
    }
    Self& SetTarget(const void* target) {
        Core().target = target;
        return self();
    }
    Self& SetLink(Engine::SceneObject& object) {
        Core().link = Engine::Ref<Engine::SceneObject>(object);
        return self();
    }
    Self& OnStart(std::function<void()> callback) {
        return Set(&Detail::TweenCore::onStart, std::move(callback));
    }
    Self& OnUpdate(std::function<void()> callback) {
        return Set(&Detail::TweenCore::onUpdate, std::move(callback));
    }
    Self& OnComplete(std::function<void()> callback) {
        return Set(&Detail::TweenCore::onComplete, std::move(callback));
    }
    Self& OnKill(std::function<void()> callback) {
        return Set(&Detail::TweenCore::onKill, std::move(callback));
    }

    bool Valid() const { return core_ != nullptr; }
    bool IsActive() const { return core_ && core_->IsActive(); }
    bool HasCompleted() const { return core_ && core_->HasCompleted(); }
    void Kill(bool complete = false) {
        if (core_)
            core_->Kill(complete);
    }
    void Complete() { Kill(true); }
    // Delay and every loop (infinite loops count once).
    double Duration() const { return Core().FullDuration(); }
    double Elapsed() const { return Core().Elapsed(); }
    const TweenId& Id() const { return Core().id; }
    const void* Target() const { return Core().target; }

    Async::FrameTask<> ToFrameTask(Async::StopToken token = {}) const {
        return Detail::AwaitTween(core_, token);
    }

    const std::shared_ptr<Detail::TweenCore>& CorePtr() const { return core_; }

protected:
    TweenOptions() = default;
    explicit TweenOptions(std::shared_ptr<Detail::TweenCore> core) : core_(std::move(core)) {}
    Detail::TweenCore& Core() const {
        if (!core_)
            throw InvalidOperationError("The tween handle is empty.");
        return *core_;
    }
    std::shared_ptr<Detail::TweenCore> core_;

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& Set(std::function<void()> Detail::TweenCore::*field, std::function<void()> callback) {
        Core().*field = std::move(callback);
        return self();
    }
};

class TweenHandle : public TweenOptions<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Detail::TweenCore> core) : TweenOptions(std::move(core)) {}
};

} // namespace Platform::Tweening
