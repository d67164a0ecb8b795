#pragma once
// Fades of the texts and sprites below a root. A fade whose duration and delay are both below
// 0.0001 seconds is applied at once, without a tween.
#include <optional>

#include "platform/Engine/Transform.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/Tweening/TweenSequence.h"
#include "platform/UI/Text.h"

namespace App::CoreUtilityToolkit {

class SpriteRendererUtils {
public:
    static Platform::Tweening::TweenSequence DOFadeTransformCore(Platform::Engine::Transform& root,
                                                                 float endValue, float duration, float delay);
    static std::optional<Platform::Tweening::TweenSequence> Fade(Platform::UI::Text* text, float endValue,
                                                                 float duration, float delay);
    static std::optional<Platform::Tweening::TweenSequence> Fade(Platform::Render::SpriteRenderer* sprite,
                                                                 float endValue, float duration, float delay);
    static bool IsInstant(float duration, float delay);
    static void SetAlpha(Platform::Render::SpriteRenderer& sprite, float value);

    // A sequence of one alpha fade, delayed; a negative delay counts as none.
    static Platform::Tweening::TweenSequence FadeSequence(Platform::Tweening::IAlphaTarget& target,
                                                          float endValue, float duration, float delay);
};

} // namespace App::CoreUtilityToolkit
