#pragma once
// Text: a label drawn with the UI font. Sizes are in canvas units; the font is rasterised at
// the canvas's pixel scale so screen text stays sharp.
#include <string>

#include "platform/UI/Graphic.h"
#include "platform/UI/ILayoutElement.h"
#include "platform/UI/TextAnchor.h"
#include "platform/UI/TextLayout.h"

namespace Platform::UI {

class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    int fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool richText = true;
    float lineSpacing = 1;
    int maxVisibleCharacters = -1; // for type-out; -1 shows all

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }

    void Draw(UIDrawContext& context) override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    // The lines at a pixel scale and wrap width in pixels (below zero: no wrapping).
    TextLayoutResult Layout(float scale, float maxWidthPixels) const;

private:
    float CanvasScale() const;
    std::string text_;
};

} // namespace Platform::UI
