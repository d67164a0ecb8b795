#pragma once
// The UI font: DejaVu Sans (regular and bold) from the Debian package fonts-dejavu-core, which
// covers Latin and Cyrillic. Measuring needs no renderer, so layout works before a frame is drawn.
#include <string>
#include <string_view>

#include "platform/Engine/Math.h"
#include "platform/Render/IRenderer.h"

namespace Platform::Render {

struct FontMetrics {
    float lineHeight = 0; // distance between baselines
    float ascent = 0;
};

class Fonts {
public:
    // The font files searched, in order; the first that opens is used.
    static std::string RegularPath();
    static std::string BoldPath();

    static bool Available(); // false (with one error logged) when no font file opens
    static Engine::Vector2 Measure(std::string_view utf8, TextStyle style);
    static FontMetrics Metrics(TextStyle style);

    // Opaque handle to the library's font (TTF_Font*), for the renderer back end only.
    static void* Handle(TextStyle style);
};

} // namespace Platform::Render
