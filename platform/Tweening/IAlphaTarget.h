#pragma once
// Anything whose colour alpha a fade can drive: sprites, UI images, texts and group alpha
// components implement it, so FadeTo works for each of them.
namespace Platform::Tweening {

class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

} // namespace Platform::Tweening
