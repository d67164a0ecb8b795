#pragma once
// A tween of one value through a getter and a setter, from the value found when it starts (after
// its delay) to an end value, or by a change when relative.
#include <functional>

#include "platform/Engine/Math.h"
#include "platform/Tweening/Detail/TweenCore.h"

namespace Platform::Tweening::Detail {

inline float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Engine::Vector2 LerpValue(Engine::Vector2 a, Engine::Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Engine::Vector3 LerpValue(Engine::Vector3 a, Engine::Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Engine::Color LerpValue(Engine::Color a, Engine::Color b, float t) {
    return {LerpValue(a.r, b.r, t), LerpValue(a.g, b.g, t), LerpValue(a.b, b.b, t), LerpValue(a.a, b.a, t)};
}

template <class T> class ValueTweener : public TweenCore {
public:
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    bool relative = false;

protected:
    void Startup() override {
        start_ = getter_();
        if (relative)
            end_ = start_ + end_;
    }
    void Apply(float eased, int) override { setter_(LerpValue(start_, end_, eased)); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
};

} // namespace Platform::Tweening::Detail
