/*
 * Creates value tweens and puts tween cores into play. The To overloads differ only in value type
 * and meet in Make, which checks the two functions and wraps them in a ValueTweener. Play is the
 * common last step, also used by the shortcuts: it sets the duration, registers the core with the
 * main engine and returns a handle sharing it.
 */
#include "platform/Tweening/Tween.h"

#include "platform/Tweening/Detail/ValueTweener.h"
#include "platform/Tweening/TweenEngine.h"

namespace Platform::Tweening {

namespace {
template <class T>
TweenHandle Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    // An empty std::function would otherwise throw only when first called, frames away from the
    // caller who passed it.
    if (!getter)
        throw ArgumentNullError("getter");
    if (!setter)
        throw ArgumentNullError("setter");
    return Tween::Play(std::make_shared<Detail::ValueTweener<T>>(std::move(getter), std::move(setter), end),
                       duration);
}
} // namespace

TweenHandle Tween::Play(std::shared_ptr<Detail::TweenCore> core, float duration) {
    // The negated test refuses NaN as well as negative values; 0 is allowed.
    if (!(duration >= 0))
        throw ArgumentOutOfRangeError("duration", "The duration must be zero or positive.");
    core->duration = duration;
    // Add gets a copy of the pointer, so the engine keeps the tween alive even if the caller drops
    // the handle.
    TweenEngine::Main().Add(core);
    return TweenHandle(std::move(core));
}

TweenHandle Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                      float duration) {
    return Make<float>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle Tween::To(std::function<Engine::Vector2()> getter, std::function<void(Engine::Vector2)> setter,
                      Engine::Vector2 end, float duration) {
    return Make<Engine::Vector2>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle Tween::To(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
                      Engine::Vector3 end, float duration) {
    return Make<Engine::Vector3>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle Tween::To(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
                      Engine::Color end, float duration) {
    return Make<Engine::Color>(std::move(getter), std::move(setter), end, duration);
}

} // namespace Platform::Tweening
