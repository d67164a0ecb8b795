#pragma once
// Graphic: the base of what a canvas draws and the pointer hits. Its colour (with alpha) is
// multiplied by the state tint of a button and the alpha of the group alphas above it.
#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/UIRect.h"
#include "platform/Render/IRenderer.h"
#include "platform/Tweening/IAlphaTarget.h"

namespace Platform::UI {

class Canvas;

// What a graphic draws with: the target, its canvas's projection and the inherited alpha.
struct UIDrawContext {
    Render::IRenderer& renderer;
    const Canvas& canvas;
    float alpha = 1;
    float scale = 1; // target pixels per canvas unit

    // A point in world space to target pixels (origin top-left).
    Engine::Vector2 ToTarget(Engine::Vector3 world) const;
};

class Graphic : public Engine::Component, public Tweening::IAlphaTarget {
public:
    Engine::Color color = Engine::Color::White();
    bool raycastTarget = true;

    void Awake() override;

    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    // The tint a selectable applies for its state; multiplies the colour.
    Engine::Color StateTint() const { return stateTint_; }
    void SetStateTint(Engine::Color tint) { stateTint_ = tint; }

    Engine::UIRect& RectTransform() const;

    virtual void Draw(UIDrawContext& context) = 0;
    // A local point the pointer hits (inside the rect by default).
    virtual bool IsRaycastLocationValid(Engine::Vector2 local) const;

protected:
    Engine::Color DrawColor(const UIDrawContext& context) const;
    // Corners of a rect in the graphic's local space, as target pixels: top-left, top-right,
    // bottom-right, bottom-left.
    void LocalRectToTarget(const UIDrawContext& context, const Engine::Rect& local,
                           Engine::Vector2 (&out)[4]) const;

private:
    Engine::Color stateTint_ = Engine::Color::White();
};

} // namespace Platform::UI
