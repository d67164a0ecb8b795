#pragma once

namespace Marrowfen::Vantelle::ResourceView {

// The display an AnimatedResourceView drives: a fill bar or a text.
class IResourceView {
public:
    virtual ~IResourceView() = default;
    virtual int Value() const = 0;
    virtual void SetValue(int value) = 0;
    virtual int MaxValue() const = 0;
    virtual void SetMaxValue(int maxValue) = 0;
    virtual bool IsFilled() const = 0;
    virtual void SetTextVisible(bool visible) = 0;
};

} // namespace Marrowfen::Vantelle::ResourceView
