/*
 * Fades texts and sprites to a given alpha, either at once or through a tween sequence.
 * DOFadeTransformCore collects the components from the root's object, passes each to the matching
 * Fade and joins the sequences that come back into one.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/SpriteRendererUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine/SceneObject.h"
#include "platform/Tweening/Shortcuts.h"
#include "platform/Tweening/Tween.h"

namespace App::CoreUtilityToolkit {

using Platform::Tweening::TweenSequence;

bool SpriteRendererUtils::IsInstant(float duration, float delay) {
    // Both times must be near zero: a duration of 0 with a delay of 0.5 still makes a sequence,
    // since the change has to wait.
    return std::fabs(duration) < 0.0001f && std::fabs(delay) < 0.0001f;
}

void SpriteRendererUtils::SetAlpha(Platform::Render::SpriteRenderer& sprite, float value) {
    sprite.color = sprite.color.WithAlpha(value);
}

TweenSequence SpriteRendererUtils::FadeSequence(Platform::Tweening::IAlphaTarget& target, float endValue,
                                                float duration, float delay) {
    auto sequence = Platform::Tweening::Tween::Sequence();
    // A negative duration such as -1 is not instant by the test above, so it arrives here and is
    // raised to 0.
    sequence.Append(Platform::Tweening::FadeTo(target, endValue, std::max(0.0f, duration)));
    sequence.SetDelay(std::max(0.0f, delay));
    return sequence;
}

std::optional<TweenSequence> SpriteRendererUtils::Fade(Platform::UI::Text* text, float endValue,
                                                       float duration, float delay) {
    // An empty result means either that there was no text or that the alpha has already been set;
    // in both cases there is nothing left to play.
    if (text == nullptr)
        return std::nullopt;
    if (IsInstant(duration, delay)) {
        text->color = text->color.WithAlpha(endValue);
        return std::nullopt;
    }
    return FadeSequence(*text, endValue, duration, delay);
}

std::optional<TweenSequence> SpriteRendererUtils::Fade(Platform::Render::SpriteRenderer* sprite,
                                                       float endValue, float duration, float delay) {
    if (sprite == nullptr)
        return std::nullopt;
    if (IsInstant(duration, delay)) {
        SetAlpha(*sprite, endValue);
        return std::nullopt;
    }
    return FadeSequence(*sprite, endValue, duration, delay);
}

// The fades are joined, not appended, so they run side by side, each with its own delay. When the
// times are instant, the alphas are set during the loops and the returned sequence has no fades in
// it.
TweenSequence SpriteRendererUtils::DOFadeTransformCore(Platform::Engine::Transform& root, float endValue,
                                                       float duration, float delay) {
    auto sequence = Platform::Tweening::Tween::Sequence();
    auto& object = root.Object();
    for (auto* text : object.GetComponentsInChildren<Platform::UI::Text>())
        if (auto fade = Fade(text, endValue, duration, delay))
            sequence.Join(*fade);
    for (auto* sprite : object.GetComponentsInChildren<Platform::Render::SpriteRenderer>())
        if (auto fade = Fade(sprite, endValue, duration, delay))
            sequence.Join(*fade);
    return sequence;
}

} // namespace App::CoreUtilityToolkit
