/*
 * Applies an alpha value to a tree of objects, at once or through tweens. The text and sprite
 * fades hand over to SpriteRendererUtils, while the UI variant walks the graphics itself and joins
 * one tween per graphic into a single sequence. IsInstant makes the choice there between writing
 * colours directly and building tweens.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/FadeUtils.h"

#include <algorithm>

#include "foundation/appkit/Runtime/CoreUtilityToolkit/SpriteRendererUtils.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Tweening/Shortcuts.h"
#include "platform/Tweening/Tween.h"
#include "platform/UI/Graphic.h"

namespace App::CoreUtilityToolkit {

using Platform::Tweening::TweenSequence;

void FadeUtils::SetAlpha(Platform::Engine::Transform& root, float value) {
    // Zero duration and zero delay fall under the instant threshold, so the alpha is set before
    // this returns and the empty sequence can be dropped.
    DOFadeTransform(root, value, 0, 0);
}

TweenSequence FadeUtils::DOFadeTransform(Platform::Engine::Transform& root, float endValue, float duration,
                                         float delay) {
    return SpriteRendererUtils::DOFadeTransformCore(root, endValue, duration, delay);
}

TweenSequence FadeUtils::DOFade(Platform::Engine::Transform& root, float endValue, float duration,
                                float delay) {
    return DOFadeTransform(root, endValue, duration, delay);
}

void FadeUtils::DeactivateAndRemoveChildren(Platform::Engine::Transform& root) {
    auto children = root.Object().Children();
    for (auto* child : children)
        child->SetActive(false);
    // A second pass, so that no sibling is still active when the first child is destroyed.
    for (auto* child : children)
        Platform::Engine::Destroy(child);
}

TweenSequence FadeUtils::DOFadeTransformUi(Platform::Engine::Transform& root, float endValue, float duration,
                                           float delay) {
    auto sequence = Platform::Tweening::Tween::Sequence();
    bool instant = IsInstant(duration, delay);
    for (auto* graphic : root.Object().GetComponentsInChildren<Platform::UI::Graphic>()) {
        // The instant case writes the colour and adds nothing to the sequence. Otherwise the
        // tweens are joined rather than appended, so all graphics fade side by side; a negative
        // duration counts as 0.
        if (instant)
            graphic->color = graphic->color.WithAlpha(endValue);
        else
            sequence.Join(Platform::Tweening::FadeTo(*graphic, endValue, std::max(0.0f, duration)));
    }
    // One delay on the whole sequence keeps the graphics in step; a negative delay counts as 0.
    sequence.SetDelay(std::max(0.0f, delay));
    return sequence;
}

bool FadeUtils::IsInstant(float duration, float delay) {
    return SpriteRendererUtils::IsInstant(duration, delay);
}

std::optional<TweenSequence> FadeUtils::Fade(Platform::UI::Text* text, float endValue, float duration,
                                             float delay) {
    return SpriteRendererUtils::Fade(text, endValue, duration, delay);
}

std::optional<TweenSequence> FadeUtils::Fade(Platform::Render::SpriteRenderer* sprite, float endValue,
                                             float duration, float delay) {
    return SpriteRendererUtils::Fade(sprite, endValue, duration, delay);
}

void FadeUtils::SetAlpha(Platform::UI::Text& text, float value) {
    text.color = text.color.WithAlpha(value);
}

} // namespace App::CoreUtilityToolkit
