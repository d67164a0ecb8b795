#include "platform/UI/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/Render/Fonts.h"
#include "platform/UI/Canvas.h"

namespace Platform::UI {

TextLayoutResult Text::Layout(float scale, float maxWidthPixels) const {
    auto runs = ParseRichText(text_, richText, Engine::Color::White(), bold, fontSize);
    return LayoutText(runs, scale, maxWidthPixels, lineSpacing, maxVisibleCharacters);
}

float Text::CanvasScale() const {
    Canvas* canvas = Canvas::Of(Object());
    float s = canvas ? canvas->ScaleFactor() : 1;
    return s > 0 ? s : 1;
}

float Text::PreferredWidth() const {
    float scale = CanvasScale();
    return Layout(scale, -1).width / scale;
}

float Text::PreferredHeight() const {
    float scale = CanvasScale();
    float width =
        horizontalOverflow == HorizontalOverflow::Wrap ? RectTransform().GetRect().width * scale : -1;
    return Layout(scale, width).height / scale;
}

void Text::Draw(UIDrawContext& context) {
    Engine::Color base = DrawColor(context);
    if (base.a <= 0 || text_.empty() || maxVisibleCharacters == 0)
        return;
    float scale = context.scale > 0 ? context.scale : 1;
    Engine::Rect rect = RectTransform().GetRect();
    float maxWidth = horizontalOverflow == HorizontalOverflow::Wrap ? rect.width * scale : -1;
    auto runs = ParseRichText(text_, richText, color.WithAlpha(1), bold, fontSize);
    TextLayoutResult layout = LayoutText(runs, scale, maxWidth, lineSpacing, maxVisibleCharacters);

    float rectHeight = rect.height * scale;
    std::size_t lineCount = layout.lines.size();
    float blockHeight = layout.height;
    if (verticalOverflow == VerticalOverflow::Truncate) {
        // Only whole lines that fit are shown (always at least none).
        float used = 0;
        std::size_t fit = 0;
        for (const auto& line : layout.lines) {
            if (used + line.height > rectHeight + 0.5f)
                break;
            used += line.height;
            ++fit;
        }
        lineCount = fit;
        blockHeight = used;
    }
    float hAlign = HorizontalAlignment(alignment);
    float vAlign = VerticalAlignment(alignment);
    // Positions in pixels from the rect's top-left, converted back to canvas units for the transform.
    float y = (rectHeight - blockHeight) * vAlign;
    Engine::Color tint = StateTint();
    tint.a *= context.alpha * color.a;
    for (std::size_t i = 0; i < lineCount; ++i) {
        const TextLine& line = layout.lines[i];
        float x = (rect.width * scale - line.width) * hAlign;
        for (const TextPiece& piece : line.pieces) {
            Render::TextureId texture =
                context.renderer.TextTexture(piece.text, {piece.pixelSize, piece.bold});
            if (texture == Render::NoTexture)
                continue;
            Engine::Vector2 size = context.renderer.TextureSize(texture);
            // Pieces of different sizes share the line's baseline.
            float top = y + line.ascent / std::max(lineSpacing, 1e-3f) -
                        Render::Fonts::Metrics({piece.pixelSize, piece.bold}).ascent;
            float left = std::round(x + piece.x);
            Engine::Rect local(rect.x + left / scale, rect.yMax() - (std::round(top) + size.y) / scale,
                               size.x / scale, size.y / scale);
            Engine::Vector2 corners[4];
            LocalRectToTarget(context, local, corners);
            Render::DrawQuad(context.renderer, texture, corners, Engine::Rect(0, 0, 1, 1),
                             piece.color * tint);
        }
        y += line.height;
    }
}

} // namespace Platform::UI
