/*
 * Sits between reward data and a resource view, recording entries in a state component that others
 * can observe and mirroring the first one to the view. Configure, or the public fields, must
 * supply the view and state before entries are bound.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"

namespace Marrowfen::Vantelle::Localization {
class IVantelleLocalizationService;
}

namespace Marrowfen::Vantelle::ResourceView {

class AnimatedResourceView;
class RewardEntriesState;

// Turns reward entries into the view's key, value and duration text.
class RewardEntriesBinder final : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<AnimatedResourceView> view;
    Platform::Engine::Ref<RewardEntriesState> rewardEntries;
    std::shared_ptr<Localization::IVantelleLocalizationService> localizationService;

    // A missing view or state keeps the current one.
    void Configure(Platform::Engine::Ref<AnimatedResourceView> targetView,
                   Platform::Engine::Ref<RewardEntriesState> entriesState,
                   std::shared_ptr<Localization::IVantelleLocalizationService> localization);
    // An empty entry empties the state and clears the texts, but leaves the view's name and value
    // as they were.
    void Bind(const std::optional<Rewards::RewardEntry>& entry);
    // Replaces instead of appending: after two calls only the second entry remains.
    void AddRewardEntry(const std::optional<Rewards::RewardEntry>& entry) { Bind(entry); }
    void SetRewards(const std::vector<Rewards::RewardEntry>& rewards);

private:
    // Expects the view to be set; the callers check it.
    void Show(const Rewards::RewardEntry& entry);
    void ClearTexts();
};

} // namespace Marrowfen::Vantelle::ResourceView
