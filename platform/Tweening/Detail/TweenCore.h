#pragma once
// The state and timeline shared by every tween and sequence. A tween's own time runs from 0
// (creation) through its delay, then its loops; Goto places it at any point of that timeline.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Tweening/Easing.h"
#include "platform/Tweening/TweenId.h"

namespace Platform::Tweening {

enum class LoopType { Restart, Yoyo };

namespace Detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // Options.
    float delay = 0;
    float duration = 0; // of one loop
    Ease ease = Ease::OutQuad;
    std::optional<float> easeParam;
    std::optional<float> easePeriod;
    int loops = 1; // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    TweenId id;
    const void* target = nullptr;
    std::optional<Engine::Ref<Engine::SceneObject>> link;
    // Shortcuts on scene things: false once the animated thing is gone, which kills the tween.
    std::function<bool()> targetAlive;
    std::function<void()> onStart, onUpdate, onComplete, onKill;
    // Internal listeners (awaiting), told once with whether the tween completed.
    std::vector<std::function<void(bool completed)>> endListeners;

    bool IsActive() const { return !ended_; }
    bool HasCompleted() const { return completed_; }
    bool IsNested() const { return nested_; }
    void MarkNested() { nested_ = true; }
    double Elapsed() const { return time_; }

    // The length of delay and every loop; infinite loops count once.
    double FullDuration() const { return delay + static_cast<double>(duration) * (loops < 0 ? 1 : loops); }

    // A top-level step of the engine. Kills a tween whose linked object is gone.
    void Advance(double delta);
    // Places the tween at time (own timeline). Fires start and complete when first crossed, but
    // never kills: a nested tween ends with its sequence.
    void Goto(double time);
    // Kills a top-level tween (optionally completing it first). Does nothing on a nested one.
    void Kill(bool complete);
    // The owning sequence ends its children with itself.
    void EndFromParent() { End(completed_); }

protected:
    // Called when the tween first leaves its delay: capture start values.
    virtual void Startup() {}
    // Applies the eased fraction of the current loop (mirrored on the way back of a yo-yo);
    // loop counts the loops already done.
    virtual void Apply(float eased, int loop) = 0;
    virtual void OnEnded() {}

private:
    void End(bool completed);
    double time_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool ended_ = false;
    bool nested_ = false;
};

} // namespace Detail
} // namespace Platform::Tweening
