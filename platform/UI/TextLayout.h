#pragma once
// Rich text and line layout for Text. The tags understood are <color=#rrggbb> (or #rrggbbaa),
// <b> and <size=N>, each closed by its </...>; anything else is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine/Math.h"
#include "platform/UI/TextAnchor.h"

namespace Platform::UI {

struct TextRun {
    std::string text;
    Engine::Color color;
    bool bold = false;
    int size = 0;
    bool operator==(const TextRun&) const = default;
};

// Splits text into runs of one style. Without richText the text is one run.
std::vector<TextRun> ParseRichText(std::string_view text, bool richText, Engine::Color color, bool bold,
                                   int size);

struct TextPiece {
    std::string text;
    Engine::Color color;
    bool bold = false;
    int pixelSize = 0; // the size drawn at, in target pixels
    float x = 0;       // from the line's left, in pixels
    float width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
    float height = 0; // line advance, pixels
    float ascent = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0;  // widest line, pixels
    float height = 0; // sum of the lines, pixels
};

// Lays runs into lines. Sizes of runs are in canvas units and drawn at size * scale pixels.
// maxWidth in pixels; below zero there is no wrapping. maxVisible counts characters (-1 all).
TextLayoutResult LayoutText(const std::vector<TextRun>& runs, float scale, float maxWidth, float lineSpacing,
                            int maxVisible);

// Number of characters (UTF-8 code points) of text without its tags.
int VisibleCharacterCount(std::string_view text, bool richText);

} // namespace Platform::UI
