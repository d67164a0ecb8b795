#include "vantelle/Runtime/Modules/Rewards/RewardTargetRegistry.h"

#include <algorithm>

#include "vantelle/Runtime/Modules/Rewards/RewardKeys.h"

namespace Marrowfen::Vantelle::Rewards {

namespace {
void Prune(std::vector<RewardTargetRegistry::TargetEntry>& stack) {
    std::erase_if(stack, [](const auto& entry) { return entry.Target.IsMissing(); });
}
} // namespace

void RewardTargetRegistry::Register(std::string_view resourceKey,
                                    Platform::Engine::Ref<Platform::Engine::Transform> target, bool emitNearby) {
    auto key = NormalizeKey(resourceKey);
    if (!key || target.IsMissing())
        return;
    auto& stack = stacksByKey_[*key];
    Prune(stack);
    if (!stack.empty() && stack.back().Target == target) {
        stack.back().EmitNearby = emitNearby;
        return;
    }
    stack.push_back({std::move(target), emitNearby});
}

void RewardTargetRegistry::Unregister(std::string_view resourceKey,
                                      Platform::Engine::Ref<Platform::Engine::Transform> target) {
    auto key = NormalizeKey(resourceKey);
    if (!key || target.IsMissing())
        return;
    auto it = stacksByKey_.find(*key);
    if (it == stacksByKey_.end())
        return;
    auto& stack = it->second;
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
        if (entry->Target == target) {
            stack.erase(std::next(entry).base());
            break;
        }
    }
    Prune(stack);
    if (stack.empty())
        stacksByKey_.erase(it);
}

bool RewardTargetRegistry::TryGetTargetPresentation(std::string_view resourceKey,
                                                    RewardTargetPresentation& presentation) {
    presentation = {};
    auto key = NormalizeKey(resourceKey);
    if (key && TryLookup(*key, presentation))
        return true;
    if (!key || *key != WildcardResourceKey)
        return TryLookup(WildcardResourceKey, presentation);
    return false;
}

bool RewardTargetRegistry::TryGetTargetPosition(std::string_view resourceKey, Platform::Engine::Vector3& worldPosition) {
    RewardTargetPresentation presentation;
    if (TryGetTargetPresentation(resourceKey, presentation)) {
        worldPosition = presentation.Target->Position();
        return true;
    }
    worldPosition = Platform::Engine::Vector3::Zero();
    return false;
}

std::size_t RewardTargetRegistry::EntryCount(const std::string& key) const {
    auto it = stacksByKey_.find(key);
    return it == stacksByKey_.end() ? 0 : it->second.size();
}

bool RewardTargetRegistry::TryLookup(const std::string& key, RewardTargetPresentation& presentation) {
    auto it = stacksByKey_.find(key);
    if (it == stacksByKey_.end())
        return false;
    auto& stack = it->second;
    while (!stack.empty() && stack.back().Target.IsMissing())
        stack.pop_back();
    if (stack.empty()) {
        stacksByKey_.erase(it);
        return false;
    }
    presentation = {stack.back().Target, stack.back().EmitNearby};
    return true;
}

} // namespace Marrowfen::Vantelle::Rewards
