#pragma once
// Per key, a stack of landing points; the newest live one answers and "*" serves every key
// without a target of its own. Destroyed targets are pruned lazily.
#include <map>
#include <string>
#include <vector>

#include "vantelle/Runtime/Modules/Rewards/IRewardTargetRegistry.h"

namespace Marrowfen::Vantelle::Rewards {

class RewardTargetRegistry final : public IRewardTargetRegistry {
public:
    static constexpr const char* WildcardResourceKey = "*";

    struct TargetEntry {
        Platform::Engine::Ref<Platform::Engine::Transform> Target;
        bool EmitNearby = false;
    };

    void Register(std::string_view resourceKey, Platform::Engine::Ref<Platform::Engine::Transform> target,
                  bool emitNearby = false) override;
    void Unregister(std::string_view resourceKey, Platform::Engine::Ref<Platform::Engine::Transform> target) override;
    bool TryGetTargetPresentation(std::string_view resourceKey, RewardTargetPresentation& presentation) override;
    bool TryGetTargetPosition(std::string_view resourceKey, Platform::Engine::Vector3& worldPosition) override;

    // Entries kept for the key as given, live or not (for inspection).
    std::size_t EntryCount(const std::string& key) const;

private:
    bool TryLookup(const std::string& key, RewardTargetPresentation& presentation);

    std::map<std::string, std::vector<TargetEntry>, std::less<>> stacksByKey_;
};

} // namespace Marrowfen::Vantelle::Rewards
