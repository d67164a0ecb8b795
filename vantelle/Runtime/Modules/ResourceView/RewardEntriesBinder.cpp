/*
 * Feeds reward entries to two places in a fixed order: first the shared state, then the view. Bind
 * takes at most one entry and SetRewards a whole list, but both end in Show for one entry or
 * ClearTexts for none. Until both the view and the state are set, calls are dropped and not
 * replayed later.
 */
#include "vantelle/Runtime/Modules/ResourceView/RewardEntriesBinder.h"

#include "vantelle/Runtime/Modules/ResourceView/AnimatedResourceView.h"
#include "vantelle/Runtime/Modules/ResourceView/RewardEntriesState.h"
#include "vantelle/Runtime/Modules/Rewards/RewardDurationFormatter.h"

namespace Marrowfen::Vantelle::ResourceView {

void RewardEntriesBinder::Configure(Platform::Engine::Ref<AnimatedResourceView> targetView,
                                    Platform::Engine::Ref<RewardEntriesState> entriesState,
                                    std::shared_ptr<Localization::IVantelleLocalizationService> localization) {
    if (targetView)
        view = std::move(targetView);
    if (entriesState)
        rewardEntries = std::move(entriesState);
    // Unlike the two references above, this is replaced even by null.
    localizationService = std::move(localization);
}

void RewardEntriesBinder::Bind(const std::optional<Rewards::RewardEntry>& entry) {
    if (!view || !rewardEntries)
        return;
    // The state raises its change event here, so its listeners run before the view is updated.
    rewardEntries->SetSingle(entry);
    if (entry)
        Show(*entry);
    else
        ClearTexts();
}

void RewardEntriesBinder::SetRewards(const std::vector<Rewards::RewardEntry>& rewards) {
    if (!view || !rewardEntries)
        return;
    rewardEntries->SetRewards(rewards);
    // Only the first entry reaches the view; with three rewards, the other two are held in the
    // state alone.
    if (!rewards.empty())
        Show(rewards.front());
    else
        ClearTexts();
}

void RewardEntriesBinder::Show(const Rewards::RewardEntry& entry) {
    // The view may be reached again through its own callbacks; keep a handle across them.
    Platform::Engine::Ref<AnimatedResourceView> target = view;
    target->SetResourceName(entry.Key);
    target->SetValue(entry.Amount, false);
    // The calls above can end with the view destroyed, in which case the handle tests false.
    if (!target)
        return;
    // An entry with a positive duration shows formatted time; zero or less leaves the amount
    // visible.
    if (entry.DurationSeconds > 0) {
        target->ClearValueTextOverride();
        target->SetDurationText(Rewards::RewardDurationFormatter::Format(
            Integration::TimeSpan(entry.DurationSeconds), localizationService.get()));
    } else {
        ClearTexts();
    }
}

void RewardEntriesBinder::ClearTexts() {
    view->ClearDurationText();
    view->ClearValueTextOverride();
}

} // namespace Marrowfen::Vantelle::ResourceView
