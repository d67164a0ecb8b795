#pragma once
// Tween::To: a tween of any value through a getter and a setter, from the value the getter gives
// when the tween starts (after its delay) to end, over duration seconds. It plays at once.
// Tween::Sequence() makes an empty TweenSequence.
#include <functional>

#include "platform/Engine/Math.h"
#include "platform/Tweening/TweenHandle.h"
#include "platform/Tweening/TweenSequence.h"

namespace Platform::Tweening {

class Tween {
public:
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
                          float duration);
    static TweenHandle To(std::function<Engine::Vector2()> getter,
                          std::function<void(Engine::Vector2)> setter, Engine::Vector2 end, float duration);
    static TweenHandle To(std::function<Engine::Vector3()> getter,
                          std::function<void(Engine::Vector3)> setter, Engine::Vector3 end, float duration);
    static TweenHandle To(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
                          Engine::Color end, float duration);
    static TweenSequence Sequence() { return TweenSequence(); }

    // Registers a tween core with the engine and hands back its handle (the shortcuts use it).
    static TweenHandle Play(std::shared_ptr<Detail::TweenCore> core, float duration);
};

} // namespace Platform::Tweening
