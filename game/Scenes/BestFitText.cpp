/*
 * Finds by bisection the largest whole font size at which a text's layout stays inside its
 * rectangle. The frame pass compares the text, the rectangle, the cap and the canvas scale with
 * the values kept from the last fit and searches again when one differs. The search works through
 * the text's own fontSize, since the layout test measures the text at its current size.
 */
#include "game/Scenes/BestFitText.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine/SceneObject.h"
#include "platform/Engine/UIRect.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Stickwright::Scenes {

namespace {

float ScaleOf(const Platform::UI::Text& text) {
    auto* canvas = Platform::UI::Canvas::Of(text.Object());
    const float s = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    return s > 0 ? s : 1.0f;
}

bool IsWorldText(const Platform::UI::Text& text) {
    auto* canvas = Platform::UI::Canvas::Of(text.Object());
    return canvas != nullptr && canvas->EffectiveRenderMode() == Platform::UI::Canvas::RenderMode::WorldSpace;
}

} // namespace

bool BestFitText::Fits(const Platform::UI::Text& text, float scale) {
    const auto* rect = text.Object().GetUIRect();
    if (rect == nullptr)
        return true;
    const Platform::Engine::Rect box = rect->GetRect();
    const bool wraps = text.horizontalOverflow == Platform::UI::Text::HorizontalOverflow::Wrap;
    const auto layout = text.Layout(scale, wraps ? box.width * scale : -1);
    // Half a pixel of rounding either way.
    return layout.width <= box.width * scale + 0.5f && layout.height <= box.height * scale + 0.5f;
}

void BestFitText::LateUpdate() {
    auto* text = GetComponent<Platform::UI::Text>();
    const auto* rect = Object().GetUIRect();
    if (text == nullptr || rect == nullptr)
        return;
    const Platform::Engine::Vector2 size = rect->GetRect().Size();
    const float scale = ScaleOf(*text);
    // A world text's scale follows its object's animation; canvas units keep the fit.
    const bool rescaled = !IsWorldText(*text) && std::fabs(scale - fittedScale_) > 0.01f * fittedScale_;
    // fittedMax_ starts at -1, so with a maxSize of 0 or more the first frame goes on to fit.
    if (text->text() == fittedText_ && size == fittedSize_ && maxSize == fittedMax_ && !rescaled)
        return;
    Fit();
}

void BestFitText::Fit() {
    auto* text = GetComponent<Platform::UI::Text>();
    const auto* rect = Object().GetUIRect();
    if (text == nullptr || rect == nullptr)
        return;
    // Taken before the search overwrites fontSize, so a later fit can grow back to the designed
    // size.
    if (maxSize <= 0)
        maxSize = text->fontSize;
    // A maxSize of 76 with no minSize gives 38; a minSize above maxSize is cut to maxSize.
    const int smallest = std::clamp(minSize > 0 ? minSize : maxSize / 2, 1, maxSize);
    const float scale = ScaleOf(*text);
    // The largest size that fits; sizes shrink the text monotonically, so halve the range.
    int lo = smallest, hi = maxSize;
    text->fontSize = hi;
    if (!Fits(*text, scale)) {
        while (lo < hi) {
            // Rounding up lets lo = mid advance when hi is lo + 1; rounding down would repeat the
            // same size forever. From 38 to 76 the first try is 57.
            const int mid = (lo + hi + 1) / 2;
            text->fontSize = mid;
            if (Fits(*text, scale))
                lo = mid;
            else
                hi = mid - 1;
        }
        // The last size tried may be one that failed. When nothing fits, this is the smallest size
        // and the text overflows.
        text->fontSize = lo;
    }
    fittedText_ = text->text();
    fittedSize_ = rect->GetRect().Size();
    fittedScale_ = scale;
    fittedMax_ = maxSize;
}

} // namespace Marrowfen::Stickwright::Scenes
