#pragma once
// SpriteRenderer: draws a sprite at its object's transform in the world. Draw order is the
// sorting order, then the hierarchy order.
#include <memory>

#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Render/Sprite.h"
#include "platform/Tweening/IAlphaTarget.h"

namespace Platform::Render {

class SpriteRenderer : public Engine::Component, public Tweening::IAlphaTarget {
public:
    enum class DrawMode { Simple, Sliced };

    std::shared_ptr<const Sprite> sprite;
    Engine::Color color = Engine::Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    DrawMode drawMode = DrawMode::Simple;
    Engine::Vector2 size{1, 1}; // the drawn size in local units when sliced

    // The colour's alpha, which fades tween on.
    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    // The drawn size in local units (the sprite's size, or `size` when sliced).
    Engine::Vector2 DrawnSize() const;
    // The four local corners (bottom-left, top-left, top-right, bottom-right).
    void LocalCorners(Engine::Vector3 (&out)[4]) const;
    // Axis-aligned world bounds (min, max) of the drawn quad.
    Engine::Rect WorldBounds() const;
};

} // namespace Platform::Render
