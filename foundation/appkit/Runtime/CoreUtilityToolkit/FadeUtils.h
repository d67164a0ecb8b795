#pragma once
// Fades whole object trees: every text and sprite (or every UI graphic) below a root. A fade
// whose duration and delay are both below 0.0001 seconds is applied at once, and its sequence
// stays empty.
#include <optional>

#include "platform/Engine/Transform.h"
#include "platform/Render/SpriteRenderer.h"
#include "platform/Tweening/TweenSequence.h"
#include "platform/UI/Text.h"

namespace App::CoreUtilityToolkit {

class FadeUtils {
public:
    static void SetAlpha(Platform::Engine::Transform& root, float value);
    static Platform::Tweening::TweenSequence DOFadeTransform(Platform::Engine::Transform& root,
                                                             float endValue, float duration, float delay);
    static Platform::Tweening::TweenSequence DOFade(Platform::Engine::Transform& root, float endValue,
                                                    float duration, float delay);
    // Deactivates the direct children, then destroys them.
    static void DeactivateAndRemoveChildren(Platform::Engine::Transform& root);
    static Platform::Tweening::TweenSequence DOFadeTransformUi(Platform::Engine::Transform& root,
                                                               float endValue, float duration, float delay);
    static bool IsInstant(float duration, float delay);
    static std::optional<Platform::Tweening::TweenSequence> Fade(Platform::UI::Text* text, float endValue,
                                                                 float duration, float delay);
    static std::optional<Platform::Tweening::TweenSequence> Fade(Platform::Render::SpriteRenderer* sprite,
                                                                 float endValue, float duration, float delay);
    static void SetAlpha(Platform::UI::Text& text, float value);
};

} // namespace App::CoreUtilityToolkit
