/*
 * Turns marked-up text into runs of one style each, then into lines of positioned pieces with
 * pixel sizes. ParseRichText resolves the tags with stacks of colours and sizes, and LayoutText
 * cuts its runs into words, measures them with the font and breaks lines. Characters are counted
 * as UTF-8 code points, so a limit on visible text can't split one. Neither function keeps state
 * between calls.
 */
#include "platform/UI/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Render/Fonts.h"

namespace Platform::UI {

namespace {

bool ParseHexColor(std::string_view hex, Engine::Color& out) {
    if (hex.empty() || hex.front() != '#')
        return false;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8)
        return false;
    unsigned value = 0;
    auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // The number must use up the whole string, so a stray letter after valid digits rejects the
    // colour.
    if (ec != std::errc() || ptr != hex.data() + hex.size())
        return false;
    // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
    if (hex.size() == 6)
        value = (value << 8) | 0xFF;
    out = Engine::Color::FromBytes((value >> 24) & 0xFF, (value >> 16) & 0xFF, (value >> 8) & 0xFF,
                                   value & 0xFF);
    return true;
}

bool IsContinuation(unsigned char c) {
    // In UTF-8, the bytes after the first of a character have the form 10xxxxxx. Skipping them
    // makes a two-byte letter count once.
    return (c & 0xC0) == 0x80;
}

int CodePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c))
            ++n;
    return n;
}

// The first n code points of s.
std::string_view PrefixCodePoints(std::string_view s, int n) {
    std::size_t i = 0;
    int seen = 0;
    while (i < s.size()) {
        // Stops only at the start of character n + 1, so the last one kept has all its bytes. A
        // shorter string comes back whole.
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
            if (seen == n)
                break;
            ++seen;
        }
        ++i;
    }
    return s.substr(0, i);
}

struct Word {
    std::string text; // a word, a run of spaces, or "\n"
    // Index into the runs, from which the word takes its style and colour.
    std::size_t run = 0;
    bool space = false;
    bool newline = false;
};

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text, bool richText, Engine::Color color, bool bold,
                                   int size) {
    std::vector<TextRun> runs;
    // Without markup there is one run even for empty text, whereas rich text that is empty gives
    // none.
    if (!richText) {
        runs.push_back({std::string(text), color, bold, size});
        return runs;
    }
    // The caller's values lie at the bottom and are not popped, so back() is valid even with
    // surplus closing tags.
    std::vector<Engine::Color> colors{color};
    std::vector<int> sizes{size};
    // A depth, not a flag, so that nested bold tags close one by one. Bold given by the caller
    // can't be closed by a tag.
    int boldDepth = bold ? 1 : 0;
    std::string current;
    // Has to run before a style changes, as it stores the collected text with the style in force.
    // From "a<b>c</b>" come a plain "a" and a bold "c".
    auto flush = [&] {
        if (!current.empty())
            runs.push_back({current, colors.back(), boldDepth > 0, sizes.back()});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                Engine::Color c;
                int n = 0;
                if (tag == "b") {
                    flush();
                    ++boldDepth;
                } else if (tag == "/b" && boldDepth > (bold ? 1 : 0)) {
                    flush();
                    --boldDepth;
                } else if (tag.starts_with("color=") && ParseHexColor(tag.substr(6), c)) {
                    flush();
                    colors.push_back(c);
                } else if (tag == "/color" && colors.size() > 1) {
                    flush();
                    colors.pop_back();
                } else if (tag.starts_with("size=") &&
                           std::from_chars(tag.data() + 5, tag.data() + tag.size(), n).ec == std::errc() &&
                           n > 0) {
                    flush();
                    sizes.push_back(n);
                } else if (tag == "/size" && sizes.size() > 1) {
                    flush();
                    sizes.pop_back();
                } else {
                    // An unknown or invalid tag, such as a size of 0, stays in the text: its "<"
                    // is added below and scanning goes on behind it.
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        current.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

int VisibleCharacterCount(std::string_view text, bool richText) {
    int n = 0;
    // The style arguments don't matter here, as only the text of the runs is counted.
    for (const auto& run : ParseRichText(text, richText, {}, false, 1))
        n += CodePoints(run.text);
    return n;
}

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, float scale, float maxWidth, float lineSpacing,
                            int maxVisible) {
    std::vector<Word> words;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        std::size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                words.push_back({"\n", r, false, true});
                ++i;
                continue;
            }
            // Spaces form words of their own, so "Hi  you" gives "Hi", two spaces and "you". A
            // change of run also ends a word.
            bool space = t[i] == ' ';
            std::size_t j = i;
            while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space)
                ++j;
            words.push_back({t.substr(i, j - i), r, space, false});
            i = j;
        }
    }

    auto styleOf = [&](std::size_t run) {
        // Sizes are rounded to whole pixels, with at least 1, so a tiny scale still gives a usable
        // font size.
        int px = std::max(1, static_cast<int>(std::lround(runs[run].size * scale)));
        return Render::TextStyle{px, runs[run].bold};
    };

    TextLayoutResult result;
    TextLine line;
    float baseHeight = 0;
    if (!runs.empty()) {
        auto m = Render::Fonts::Metrics(styleOf(0));
        baseHeight = m.lineHeight;
    }
    auto endLine = [&] {
        // Trailing spaces take no room at a wrap.
        while (!line.pieces.empty() && line.pieces.back().text.find_first_not_of(' ') == std::string::npos) {
            // The dropped piece's start becomes the line's end, which takes its width back out.
            line.width = line.pieces.back().x;
            line.pieces.pop_back();
        }
        if (!line.pieces.empty()) {
            TextPiece& last = line.pieces.back();
            // The loop above removed pieces made only of spaces, so a character is found here and
            // end is a valid index.
            std::size_t end = last.text.find_last_not_of(' ');
            if (end + 1 < last.text.size()) {
                last.text.erase(end + 1);
                last.width = Render::Fonts::Measure(last.text, {last.pixelSize, last.bold}).x;
            }
            line.width = last.x + last.width;
        }
        // A line without words takes the first run's height, so that blank lines keep their room;
        // the ascent is estimated as 0.8 of it.
        if (line.height <= 0)
            line.height = baseHeight, line.ascent = baseHeight * 0.8f;
        line.height *= lineSpacing;
        result.width = std::max(result.width, line.width);
        result.height += line.height;
        result.lines.push_back(std::move(line));
        line = TextLine{};
    };
    int visible = 0;
    bool stop = false;
    for (const Word& w : words) {
        if (stop)
            break;
        if (w.newline) {
            endLine();
            continue;
        }
        Render::TextStyle style = styleOf(w.run);
        std::string text = w.text;
        if (maxVisible >= 0) {
            int n = CodePoints(text);
            // With a limit of 7, "Hello world" shows "Hello", the space and then only "w", after
            // which the loop ends.
            if (visible + n > maxVisible) {
                text = std::string(PrefixCodePoints(text, maxVisible - visible));
                stop = true;
            }
            visible += CodePoints(text);
        }
        float width = Render::Fonts::Measure(w.text, style).x; // full word, so type-out does not re-wrap
        // With a width of 100, 70 used and a word of 40, the word moves to the next line. A word
        // wider than the limit is not broken but stands on a line of its own.
        if (maxWidth >= 0 && !w.space && !line.pieces.empty() && line.width + width > maxWidth + 0.5f)
            endLine();
        if (w.space && line.pieces.empty() && !result.lines.empty())
            continue; // a wrapped line starts at its first word
        auto metrics = Render::Fonts::Metrics(style);
        line.height = std::max(line.height, metrics.lineHeight);
        line.ascent = std::max(line.ascent, metrics.ascent);
        if (!text.empty()) {
            TextPiece* last = line.pieces.empty() ? nullptr : &line.pieces.back();
            // Words of equal style join the previous piece, which is measured again as a whole
            // because its parts needn't add up exactly.
            if (last && last->bold == style.bold && last->pixelSize == style.pixelSize &&
                last->color == runs[w.run].color) {
                last->text += text;
                last->width = Render::Fonts::Measure(last->text, style).x;
            } else {
                line.pieces.push_back({text, runs[w.run].color, style.bold, style.pixelSize, line.width,
                                       Render::Fonts::Measure(text, style).x});
            }
        }
        // Adds the full word's width even when its text was cut; endLine then sets the final width
        // from the pieces really shown.
        line.width += width;
    }
    // Closes the last line. Text ending in a newline gets a blank line after it, and no runs at
    // all give one line of zero height.
    if (!line.pieces.empty() || result.lines.empty() || !words.empty())
        endLine();
    return result;
}

} // namespace Platform::UI
