/*
 * Replaces the stored entries as a whole and then raises the change event, so listeners read the
 * new list.
 */
#include "vantelle/Runtime/Modules/ResourceView/RewardEntriesState.h"

namespace Marrowfen::Vantelle::ResourceView {

void RewardEntriesState::SetRewards(std::vector<Rewards::RewardEntry> rewards) {
    rewards_ = std::move(rewards);
    changed_.Raise();
}

void RewardEntriesState::SetSingle(const std::optional<Rewards::RewardEntry>& entry) {
    rewards_.clear();
    if (entry)
        rewards_.push_back(*entry);
    // Also raised when the entry is empty, with the list now cleared.
    changed_.Raise();
}

} // namespace Marrowfen::Vantelle::ResourceView
