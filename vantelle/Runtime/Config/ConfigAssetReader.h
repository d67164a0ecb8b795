#pragma once
// ConfigAssetReader: the framework's designer configuration assets read from JSON, so that a host
// can author them as data files. Reading never throws: a bad file gives no record, with a reason
// that names the asset, the path of the bad value and what was wrong, for the host to log:
//
//     auto config = ConfigAssetReader::Load<Config::VantelleConfig>("Vantelle/VantelleConfig");
//     if (!config)
//         Log::Error(config.Reason()); // "VantelleConfig 'Vantelle/VantelleConfig':
//                                      //  defaultClaimConfig.initialScale: expected a number, found string"
//
// Each file holds one JSON object. Keys are the assets' field names; a key that is absent or null
// keeps the field's default, and unknown keys are ignored. Numbers must be finite; enumerations
// are written by member name (any letter case) or number; a template is written by the name it is
// registered under (Platform::Engine::Resources::RegisterTemplate), and an unknown name is an
// error. Every list holds at most MaxListLength entries.
//
// VantelleConfig
//     { "defaultClaimConfig": <RewardPopupConfig> | "<resource name of one>" | null,
//       "defaultProjectileConfig": <RewardEmitterConfig> | "<resource name of one>" | null }
// RewardPopupConfig
//     { "viewPrefabKey": "coins", "initialScale": 0.2, "initialHoldSeconds": 0.1,
//       "scaleInDurationSeconds": 0.3, "fadeDurationSeconds": 0.75, "moveUpYOffset": 200,
//       "delayStepSeconds": 0.4, "useUnscaledTime": true }
// RewardEmitterConfig
//     { "maxProjectiles": 5 (0 to MaxProjectiles), "delayStep": 0.05, "riseYOffset": 100,
//       "sideJitter": 50, "riseDuration": 0.25, "riseEase": "OutQuad", "flyDuration": 0.55,
//       "flyEase": "InOutQuad", "useUnscaledTime": true }
// ResourceViewConfig
//     { "chestIconKey": "chest", "rewardPreviewPopoverPrefab": "<template>" | null,
//       "rewardPreviewPopoverRoot": "PopoversRoot" | "OverlayRoot" | "ModalsRoot" | "ScreensRoot" }
// ResourceViewsRegistry
//     { "Entries": [ { "Key": "coins", "Prefab": "<template>" }, ... ] }
//     An entry without a Prefab has none (GetPrefab answers none for its key).
// ScrollViewPrefabsRegistry
//     { "entries": [ { "Key": "offer", "Prefab": "<template>" }, null, ... ] }
//     Each template is built once, inactive, under an object that survives scene loads, and the
//     rows are copies of it. A null entry, or one without a Prefab, is left for the registry to
//     refuse at its first lookup, as it does for one a designer left blank.
// ResourceAccumulationEventData
//     { "EventName": "stars-event", "ResourceKey": "stars",
//       "Intervals": [ { "AccumulationAmount": 10,
//                        "Rewards": [ <RewardEntry>, ... ],
//                        "Signals": [ { "Key": "badge", "Amount": 1, "Payload": "" }, ... ] }, ... ] }
// RewardBundle
//     { "title": "Daily chest", "entries": [ <RewardEntry>, ... ] }
// RewardEntry
//     { "Key": "coins", "Amount": 25, "DurationSeconds": 0 }
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/Json/ReadResult.h"
#include "vantelle/Runtime/Config/ResourceViewConfig.h"
#include "vantelle/Runtime/Config/ResourceViewsRegistry.h"
#include "vantelle/Runtime/Config/RewardBundle.h"
#include "vantelle/Runtime/Config/VantelleConfig.h"
#include "vantelle/Runtime/Modules/Rewards/ResourceAccumulationEventData.h"
#include "vantelle/Runtime/Modules/Rewards/RewardEmitterConfig.h"
#include "vantelle/Runtime/Modules/Rewards/RewardPopupConfig.h"
#include "vantelle/Runtime/Modules/ScrollView/ScrollViewPrefabsRegistry.h"

namespace Marrowfen::Vantelle::Config {

template <class T>
concept ConfigAsset = std::is_same_v<T, VantelleConfig> || std::is_same_v<T, Rewards::RewardPopupConfig> ||
    std::is_same_v<T, Rewards::RewardEmitterConfig> || std::is_same_v<T, ResourceViewConfig> ||
    std::is_same_v<T, ResourceViewsRegistry> || std::is_same_v<T, ScrollView::ScrollViewPrefabsRegistry> ||
    std::is_same_v<T, Rewards::ResourceAccumulationEventData> || std::is_same_v<T, RewardBundle>;

class ConfigAssetReader {
public:
    template <class Asset> using Result = Platform::Json::ReadResult<std::shared_ptr<Asset>>;

    static constexpr std::size_t MaxListLength = 10000;
    static constexpr int MaxProjectiles = 1000;

    ConfigAssetReader() = delete;

    // One asset from JSON text.
    template <ConfigAsset Asset> static Result<Asset> Read(std::string_view json);

    // One asset from the text resource of that name (Platform::Engine::Resources::LoadText); the
    // reason names the resource too.
    template <ConfigAsset Asset> static Result<Asset> Load(std::string_view resourceName);
};

} // namespace Marrowfen::Vantelle::Config
