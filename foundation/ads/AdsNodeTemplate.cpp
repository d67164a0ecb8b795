/*
 * Builds the ad node's object from code and registers that recipe by name. The build function runs
 * for each instance and owns a copy of addEnvironment, so the caller's function need not outlive
 * the call.
 */
#include "foundation/ads/AdsNodeTemplate.h"

#include "foundation/ads/AdsNode.h"
#include "foundation/ads/Yodo1Mas/Yodo1MasAdapter.h"
#include "platform/Engine/Resources.h"

namespace Ads {

Platform::Engine::Template
AdsNodeTemplate::Make(std::function<void(Platform::Engine::SceneObject&)> addEnvironment) {
    Platform::Engine::Template source;
    source.name = Name;
    source.build = [addEnvironment](Platform::Engine::SceneObject& root) {
        auto& adapter = root.AddComponent<Yodo1Mas::Yodo1MasAdapter>();
        adapter.enableBanners = true;
        // No consent is claimed on the player's behalf.
        adapter.gdprUserConsent = false;
        if (addEnvironment)
            addEnvironment(root);
        // Added after the adapter and the host's environment, so the components the node looks for
        // on its object already exist.
        auto& node = root.AddComponent<AdsNode>();
        node.yodo1MasAdapter = Platform::Engine::Ref<Platform::Engine::Component>(adapter);
    };
    return source;
}

void AdsNodeTemplate::Register(std::function<void(Platform::Engine::SceneObject&)> addEnvironment) {
    Platform::Engine::Resources::RegisterTemplate(Name, Make(std::move(addEnvironment)));
}

} // namespace Ads
