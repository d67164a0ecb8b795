#pragma once
// What the host keeps for the whole run, whichever scene is loaded and whichever scope is built:
// its economy, the window template registry over the template loader, the designer
// configurations (read from the JSON files under tests/host/Resources/Host) and the scene fade.
// Created before the first scene and dropped after the run.
#include <memory>

#include "tests/host/HostEntitlements.h"
#include "tests/host/HostStore.h"
#include "tests/host/HostTexts.h"
#include "tests/host/HostTimers.h"
#include "tests/host/HostWallet.h"
#include "tests/host/HostWindowId.h"

namespace Marrowfen::Vantelle::Config {
class ResourceViewConfig;
class ResourceViewsRegistry;
class RewardBundle;
class VantelleConfig;
} // namespace Marrowfen::Vantelle::Config
namespace Marrowfen::Vantelle::ScrollView {
class ScrollViewPrefabsRegistry;
}
namespace Marrowfen::Vantelle::Transitions {
class FadeSceneTransitionService;
}

namespace VantelleHost {

struct HostServices {
    std::shared_ptr<HostWallet> wallet;
    std::shared_ptr<HostTimers> timers;
    std::shared_ptr<HostEntitlements> entitlements;
    std::shared_ptr<HostStore> store;
    std::shared_ptr<HostTexts> texts;
    std::shared_ptr<HostWindowRegistry> windows;
    std::shared_ptr<Marrowfen::Vantelle::Config::VantelleConfig> vantelleConfig;
    std::shared_ptr<Marrowfen::Vantelle::Config::ResourceViewConfig> resourceViewConfig;
    std::shared_ptr<Marrowfen::Vantelle::Config::ResourceViewsRegistry> resourceViews;
    std::shared_ptr<Marrowfen::Vantelle::ScrollView::ScrollViewPrefabsRegistry> shopRows;
    std::shared_ptr<Marrowfen::Vantelle::Config::RewardBundle> chestRewards;
    std::shared_ptr<Marrowfen::Vantelle::Transitions::FadeSceneTransitionService> fade;

    // The run's services; InvalidOperationError outside Open and Close.
    static HostServices& Get();
    // Reads the configuration files; a bad one is an InvalidOperationError naming the file, the
    // value and what is wrong with it.
    static void Open();
    static void Close();
};

} // namespace VantelleHost
