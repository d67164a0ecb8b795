/*
 * Keeps a click subscription, the services needed to build a popover and the popover itself
 * between clicks. Configure must run with a button, given there or set earlier, for clicks to
 * arrive. Rewards are read at click time, so changing them needs no new Configure call.
 */
#pragma once
// Opens the reward preview popover from the view's button when the view shows a bundle.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Template.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"

namespace Platform::DI {
class ServiceResolver;
}
namespace Platform::UI {
class Button;
}
namespace Marrowfen::Vantelle::Core {
class IUIRoot;
}
namespace Marrowfen::Vantelle::Config {
class ResourceViewConfig;
}

namespace Marrowfen::Vantelle::ResourceView {

class RewardEntriesState;

class RewardPreviewClickHandler final : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Button> button;
    std::optional<Platform::Engine::Template> popoverPrefab; // a template whose root carries a RewardPreviewPopover
    // On, one popover is kept and shown again on each click; off, each click that passes the
    // checks creates a new one.
    bool reusePopoverInstance = true;

    ~RewardPreviewClickHandler() override;

    // A missing button keeps the current one.
    void Configure(Platform::Engine::Ref<Platform::UI::Button> sourceButton,
                   std::shared_ptr<Platform::DI::ServiceResolver> resolver, std::shared_ptr<Core::IUIRoot> uiRoot,
                   std::shared_ptr<Config::ResourceViewConfig> config, Platform::Engine::Ref<RewardEntriesState> rewardEntries,
                   bool showSingleReward);
    // Used only while no state component is configured.
    void SetRewards(std::vector<Rewards::RewardEntry> rewards) { fallbackRewards_ = std::move(rewards); }
    // Static, so a caller can test a list without having a handler.
    static bool CanShowPreview(const std::vector<Rewards::RewardEntry>& rewards, bool showSingleReward);

    // What a click on the button does.
    void HandleClick();

    void OnDisable() override;
    void OnDestroy() override;

private:
    void AttachClick();
    void DetachClick();
    Platform::Engine::SceneObject* ChooseParent() const;
    void ShowPopover(Platform::Engine::SceneObject& popover, const std::vector<Rewards::RewardEntry>& entries);
    void HidePopover();

    std::shared_ptr<Platform::DI::ServiceResolver> resolver_;
    std::shared_ptr<Core::IUIRoot> uiRoot_;
    std::shared_ptr<Config::ResourceViewConfig> config_;
    Platform::Engine::Ref<RewardEntriesState> rewardEntries_;
    std::vector<Rewards::RewardEntry> fallbackRewards_;
    // The remembered popover; this component destroys it in OnDestroy.
    Platform::Engine::Ref<Platform::Engine::SceneObject> instance_;
    bool showSingleReward_ = false;
    // The button that holds the subscription, kept apart from the public field because that can be
    // reassigned.
    Platform::Engine::Ref<Platform::UI::Button> listenedButton_;
    // Zero means no subscription.
    std::uint64_t clickListener_ = 0;
};

} // namespace Marrowfen::Vantelle::ResourceView
