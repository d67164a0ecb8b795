#pragma once
// One amount popup: "+N" fades in, optionally turns into the multiplied amount with a punch,
// rises and fades out, then destroys its object.
#include <optional>
#include <string>

#include "platform/Engine/Component.h"
#include "platform/Engine/Math.h"
#include "platform/Engine/Ref.h"
#include "platform/Tweening/TweenSequence.h"

namespace Platform::Engine {
class UIRect;
}
namespace Platform::UI {
class GroupAlpha;
class Text;
} // namespace Platform::UI

namespace Marrowfen::Vantelle::Rewards {

class RewardAmountPopupView final : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Text> amountText;
    Platform::Engine::Ref<Platform::UI::GroupAlpha> canvasGroup;  // none: the one on this object
    Platform::Engine::Ref<Platform::Engine::UIRect> motionTarget; // none: the own rect
    Platform::Engine::Vector2 presentationOffset;
    Platform::Engine::Ref<Platform::UI::Text> multipliedAmountTextStyle; // its face and colour, not its size
    Platform::Engine::Color baseAmountColor{0.898f, 0.749f, 0.141f, 1};
    float fadeInDuration = 0.1f;
    float multiplyDelay = 0.25f;
    float punchDuration = 0.6f;
    float punchScale = 0.5f;
    int punchVibrato = 1;
    float riseDuration = 1.5f;
    float fadeOutDuration = 0.6f;
    float riseDistance = 100;
    bool useUnscaledTime = true;

    Platform::Engine::Vector2 PresentationOffset() const { return presentationOffset; }

    // Throws InvalidOperationError when a part it needs is not assigned.
    void Play(int baseAmount, int multiplier);
    static std::string FormatAmount(int amount) { return "+" + std::to_string(amount); }

    bool IsPlaying() const { return sequence_ && sequence_->IsActive(); }

    void OnDestroy() override;

private:
    std::optional<Platform::Tweening::TweenSequence> sequence_;
};

} // namespace Marrowfen::Vantelle::Rewards
