#pragma once
// InGameBoostersView: fills a row with one live booster counter per listed resource key that has
// a template in the resource views registry. It builds the row each time the container injects it.
#include <memory>
#include <string>
#include <vector>

#include "platform/DI/IInjectable.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Transform.h"
#include "vantelle/Runtime/Config/ResourceViewsRegistry.h"
#include "vantelle/Runtime/Modules/ResourceView/AnimatedResourceView.h"

namespace Marrowfen::Vantelle {

class InGameBoostersView : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    std::shared_ptr<Config::ResourceViewsRegistry> resourceViewsRegistry;
    Platform::Engine::Ref<Platform::Engine::Transform> resourceViewsContainer;
    std::vector<std::string> resourceKeys;                                 // display order
    Platform::Engine::Ref<ResourceView::AnimatedResourceView> boosterView; // the counter template

    void Inject(Platform::DI::ServiceResolver& resolver) override;
    void Initialize();

private:
    std::shared_ptr<Platform::DI::ServiceResolver> container_;
};

} // namespace Marrowfen::Vantelle
