/*
 * Measures and draws a label through two levels of cache: laid-out lines, then the pieces placed
 * in the rect. Both are checked by comparing a full key, so the public style fields can be written
 * directly with no call to invalidate anything. The measuring methods ask for layouts in pixels
 * and divide by the canvas scale. Draw takes its pieces from PlacementFor and applies state tint
 * and transparency only then.
 */
#include "platform/UI/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/Render/Fonts.h"
#include "platform/UI/Canvas.h"

namespace Platform::UI {

Text::LayoutKey Text::KeyFor(float scale, float maxWidthPixels, Engine::Color base) const {
    return {text_, richText, base, bold, fontSize, scale, maxWidthPixels, lineSpacing, maxVisibleCharacters};
}

// Finds an equal key or lays the text out into the next slot, going round 0, 1, 2, 0. The returned
// reference points into the slot, so it holds only until later misses overwrite it.
const TextLayoutResult& Text::CachedLayoutFor(const LayoutKey& key) const {
    for (const auto& entry : layouts_)
        if (entry && entry->key == key)
            return entry->result;
    auto runs = ParseRichText(key.text, key.richText, key.base, key.bold, key.fontSize);
    auto& slot = layouts_[nextLayout_];
    nextLayout_ = (nextLayout_ + 1) % layouts_.size();
    slot = CachedLayout{key, LayoutText(runs, key.scale, key.maxWidth, key.lineSpacing, key.maxVisible)};
    return slot->result;
}

TextLayoutResult Text::Layout(float scale, float maxWidthPixels) const {
    return CachedLayoutFor(KeyFor(scale, maxWidthPixels, Engine::Color::White()));
}

float Text::CanvasScale() const {
    Canvas* canvas = Canvas::Of(Object());
    float s = canvas ? canvas->ScaleFactor() : 1;
    // Callers divide by the result, so a scale of zero or less becomes 1.
    return s > 0 ? s : 1;
}

float Text::PreferredWidth() const {
    float scale = CanvasScale();
    // Measured in white, because the base colour doesn't affect sizes; a colour change then needs
    // no new measurement. The -1 turns wrapping off.
    return CachedLayoutFor(KeyFor(scale, -1, Engine::Color::White())).width / scale;
}

float Text::PreferredHeight() const {
    float scale = CanvasScale();
    // Reads the rect's current width, which must therefore be set first. A rect 200 wide at scale
    // 2 wraps at 400 pixels, and a result of 90 pixels is returned as 45.
    float width =
        horizontalOverflow == HorizontalOverflow::Wrap ? RectTransform().GetRect().width * scale : -1;
    return CachedLayoutFor(KeyFor(scale, width, Engine::Color::White())).height / scale;
}

const Text::Placement& Text::PlacementFor(float scale, const Engine::Rect& rect) {
    float maxWidth = horizontalOverflow == HorizontalOverflow::Wrap ? rect.width * scale : -1;
    // Alpha is fixed at 1 in the key, so fading a label reuses its placement; Draw multiplies the
    // real alpha in.
    LayoutKey key = KeyFor(scale, maxWidth, color.WithAlpha(1));
    if (placement_ && placement_->layout == key && placement_->rect == rect &&
        placement_->alignment == alignment && placement_->overflow == verticalOverflow)
        return *placement_;
    const TextLayoutResult& layout = CachedLayoutFor(key);
    Placement placed{key, rect, alignment, verticalOverflow, {}};

    float rectHeight = rect.height * scale;
    std::size_t lineCount = layout.lines.size();
    float blockHeight = layout.height;
    if (verticalOverflow == VerticalOverflow::Truncate) {
        // Only whole lines that fit are shown (always at least none).
        float used = 0;
        std::size_t fit = 0;
        for (const auto& line : layout.lines) {
            // Lines of 40 in a rect of 100 pixels: two fit and 80 is used, so middle alignment
            // starts 10 down. The half pixel absorbs rounding.
            if (used + line.height > rectHeight + 0.5f)
                break;
            used += line.height;
            ++fit;
        }
        lineCount = fit;
        blockHeight = used;
    }
    // Both factors share out the free space. It is negative when the text is larger than the rect:
    // 150 in 100, aligned to the bottom, starts at -50.
    float hAlign = HorizontalAlignment(alignment);
    float vAlign = VerticalAlignment(alignment);
    // Positions in pixels from the rect's top-left.
    float y = (rectHeight - blockHeight) * vAlign;
    for (std::size_t i = 0; i < lineCount; ++i) {
        const TextLine& line = layout.lines[i];
        float x = (rect.width * scale - line.width) * hAlign;
        for (const TextPiece& piece : line.pieces) {
            Render::TextStyle style{piece.pixelSize, piece.bold};
            // Pieces of different sizes share the line's baseline.
            float top = y + line.ascent / std::max(lineSpacing, 1e-3f) - Render::Fonts::Metrics(style).ascent;
            placed.pieces.push_back(
                {piece.text, style, piece.color, std::round(x + piece.x), std::round(top)});
        }
        y += line.height;
    }
    placement_ = std::move(placed);
    return *placement_;
}

void Text::Draw(UIDrawContext& context) {
    Engine::Color base = DrawColor(context);
    // Checked before any layout, so an invisible or empty label costs next to nothing.
    if (base.a <= 0 || text_.empty() || maxVisibleCharacters == 0)
        return;
    float scale = context.scale > 0 ? context.scale : 1;
    Engine::Rect rect = RectTransform().GetRect();
    const Placement& placed = PlacementFor(scale, rect);
    Engine::Color tint = StateTint();
    tint.a *= context.alpha * color.a;
    for (const PlacedPiece& piece : placed.pieces) {
        Render::TextureId texture = context.renderer.TextTexture(piece.text, piece.style);
        if (texture == Render::NoTexture)
            continue;
        // Pieces are measured down from the top, while the rect's y runs up. A top of 10 and a
        // height of 30 pixels at scale 2 put the lower edge 20 units below yMax.
        Engine::Vector2 size = context.renderer.TextureSize(texture);
        // Converted back to canvas units for the transform.
        Engine::Rect local(rect.x + piece.left / scale, rect.yMax() - (piece.top + size.y) / scale,
                           size.x / scale, size.y / scale);
        Engine::Vector2 corners[4];
        LocalRectToTarget(context, local, corners);
        Render::DrawQuad(context.renderer, texture, corners, Engine::Rect(0, 0, 1, 1), piece.color * tint);
    }
}

} // namespace Platform::UI
