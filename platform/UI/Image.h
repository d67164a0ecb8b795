#pragma once
// Image: a sprite, or a plain colour without one; simple, nine-sliced by the sprite's borders,
// or filled (horizontal, vertical or radial) for progress bars.
#include <memory>

#include "platform/Render/Sprite.h"
#include "platform/UI/Graphic.h"
#include "platform/UI/ILayoutElement.h"

namespace Platform::UI {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<const Render::Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 top, 1 right, 2 bottom, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Canvas units per sprite pixel for sliced borders is 100 / pixelsPerUnit times this.
    float pixelsPerUnitMultiplier = 1;

    void Draw(UIDrawContext& context) override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    void DrawFilled(UIDrawContext& context, Render::TextureId texture, const Engine::Rect& rect,
                    const Engine::Rect& uv, Engine::Color c);
};

} // namespace Platform::UI
