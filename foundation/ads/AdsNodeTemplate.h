#pragma once
// The "AdsNode" template: the ad node with the mediation adapter beside it, as shipped. The
// host adds its IAdsEnvironment component to the same object through addEnvironment.
#include <functional>

#include "platform/Engine/Template.h"

namespace Ads {

class AdsNodeTemplate {
public:
    static constexpr const char* Name = "AdsNode";

    static Platform::Engine::Template
    Make(std::function<void(Platform::Engine::SceneObject&)> addEnvironment = {});
    // Registers it with Resources under "AdsNode", replacing an earlier registration.
    static void Register(std::function<void(Platform::Engine::SceneObject&)> addEnvironment = {});
};

} // namespace Ads
