/*
 * Holds the current reward list as a component, so that whoever sets it and whoever reads it need
 * not know each other. Setters replace the list and notify; readers subscribe to the change event
 * and fetch the entries themselves.
 */
#pragma once
#include <optional>
#include <vector>

#include "platform/Engine/Component.h"
#include "platform/Reactive/EventStream.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEntry.h"

namespace Marrowfen::Vantelle::ResourceView {

// The reward entries a view shows.
class RewardEntriesState final : public Platform::Engine::Component {
public:
    void SetRewards(std::vector<Rewards::RewardEntry> rewards);
    void SetSingle(const std::optional<Rewards::RewardEntry>& entry);
    // Returns a reference to the live list, which the next setter call changes.
    const std::vector<Rewards::RewardEntry>& Rewards() const { return rewards_; }
    bool HasMultipleRewards() const { return rewards_.size() > 1; }
    const Platform::Reactive::IObservable<void>& Changed() const { return changed_; }

private:
    std::vector<Rewards::RewardEntry> rewards_;
    Platform::Reactive::EventStream<void> changed_;
};

} // namespace Marrowfen::Vantelle::ResourceView
