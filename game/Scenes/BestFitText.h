#pragma once
// Shrinks a text's font, from the size it was designed with down to a smallest size, until the
// text fits its rectangle: on one line, or wrapped within the rectangle's width when the text
// wraps. It fits again when the text, the rectangle or the screen's scale changes, so a label
// keeps fitting in every language and at every screen size.
#include <string>

#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"

namespace Platform::UI {
class Text;
}

namespace Marrowfen::Stickwright::Scenes {

class BestFitText : public Platform::Engine::Component {
public:
    int maxSize = 0; // the designed size; the text's own size when 0
    int minSize = 0; // half the designed size when 0

    void LateUpdate() override;
    // Fits now, whatever changed.
    void Fit();

    // Whether the text at its current size lies inside its rectangle (wrapped when it wraps).
    static bool Fits(const Platform::UI::Text& text, float scale);

private:
    std::string fittedText_;
    Platform::Engine::Vector2 fittedSize_;
    float fittedScale_ = 0;
    int fittedMax_ = -1;
};

} // namespace Marrowfen::Stickwright::Scenes
