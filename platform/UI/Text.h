#pragma once
// Text: a label drawn with the UI font. Sizes are in canvas units; the font is rasterised at
// the canvas's pixel scale so screen text stays sharp. The parsed and laid-out lines, and where
// their pieces sit in the rect, are kept until the string, style, colour, scale or rect changes;
// the pieces' rendered runs are kept by the renderer while they are drawn.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Render/IRenderer.h"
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
    // Everything a layout depends on.
    struct LayoutKey {
        std::string text;
        bool richText = true;
        Engine::Color base;
        bool bold = false;
        int fontSize = 0;
        float scale = 1;
        float maxWidth = -1;
        float lineSpacing = 1;
        int maxVisible = -1;
        bool operator==(const LayoutKey&) const = default;
    };
    struct CachedLayout {
        LayoutKey key;
        TextLayoutResult result;
    };
    // A piece placed in the rect: its left and top in pixels from the rect's top-left.
    struct PlacedPiece {
        std::string text;
        Render::TextStyle style;
        Engine::Color color;
        float left = 0;
        float top = 0;
    };
    struct Placement {
        LayoutKey layout;
        Engine::Rect rect;
        TextAnchor alignment = TextAnchor::UpperLeft;
        VerticalOverflow overflow = VerticalOverflow::Truncate;
        std::vector<PlacedPiece> pieces;
    };

    float CanvasScale() const;
    LayoutKey KeyFor(float scale, float maxWidthPixels, Engine::Color base) const;
    const TextLayoutResult& CachedLayoutFor(const LayoutKey& key) const;
    const Placement& PlacementFor(float scale, const Engine::Rect& rect);

    std::string text_;
    // Measuring asks for two layouts (unwrapped, and wrapped at the rect's width) and drawing
    // for a third.
    mutable std::array<std::optional<CachedLayout>, 3> layouts_;
    mutable std::size_t nextLayout_ = 0;
    std::optional<Placement> placement_;
};

} // namespace Platform::UI
