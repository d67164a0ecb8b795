/*
 * Passes each ad call to a single ad node, looked up at the moment of the call. The reference to
 * that node is static, so all gateways share it, and the first call that needs a node finds or
 * creates it.
 */
#include "game/Code/Core/Ads/AdsGateway.h"

#include <string>

#include "platform/Core/Errors.h"
#include "platform/Engine/Resources.h"
#include "platform/Engine/SceneObject.h"

namespace Marrowfen::Stickwright::Core::Ads {

using ::Ads::AdsNode;
using namespace Platform::Engine;

AdsNode& AdsGateway::Node() {
    // The node may have been destroyed since the last call; a missing reference falls through to a
    // new search.
    if (!node_.IsMissing())
        return *node_;
    if (auto* found = FindObjectOfType<AdsNode>()) {
        node_ = Ref<AdsNode>(found);
        return *found;
    }
    auto source = Resources::LoadTemplate(AdsNodeResourcePath);
    if (!source || source->IsEmpty())
        throw Platform::InvalidOperationError(std::string("AdsGateway: the resource template \"") +
                                              AdsNodeResourcePath + "\" is missing.");
    SceneObject& copy = Instantiate(*source);
    auto* node = copy.GetComponent<AdsNode>();
    if (node == nullptr) {
        // The copy is removed before the throw, or each failed call would leave another useless
        // object in the scene.
        Destroy(copy);
        throw Platform::InvalidOperationError(std::string("AdsGateway: the resource template \"") +
                                              AdsNodeResourcePath + "\" has no AdsNode component.");
    }
    node_ = Ref<AdsNode>(node);
    return *node;
}

void AdsGateway::Initialize() {
    Node().Initialize();
}

void AdsGateway::ShowBanner() {
    Node().ShowBanner();
}

void AdsGateway::EnsureInterstitialLoaded() {
    Node().CheckInterstitial();
}

void AdsGateway::ShowInterstitial() {
    Node().ShowInterstitial();
}

} // namespace Marrowfen::Stickwright::Core::Ads
