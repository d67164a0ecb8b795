#pragma once
// FloatingTextView: fades in, rises, fades out and destroys itself. Several may float at once.
#include <optional>
#include <string>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/UIRect.h"
#include "platform/Tweening/TweenSequence.h"
#include "platform/UI/GroupAlpha.h"
#include "platform/UI/Text.h"

namespace Marrowfen::Vantelle::FloatingText {

class FloatingTextView : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Text> messageText;
    Platform::Engine::Ref<Platform::UI::GroupAlpha> canvasGroup;  // the object's own when empty
    Platform::Engine::Ref<Platform::Engine::UIRect> motionTarget; // the object's own rect when empty
    float fadeInDuration = 0.1f;
    float riseDuration = 1.5f;
    float fadeOutDuration = 0.6f;
    float riseDistance = 100;
    bool useUnscaledTime = true;

    void OnDestroy() override;

    void Play(const std::string& message);

private:
    void KillSequence();

    std::optional<Platform::Tweening::TweenSequence> sequence_;
};

} // namespace Marrowfen::Vantelle::FloatingText
