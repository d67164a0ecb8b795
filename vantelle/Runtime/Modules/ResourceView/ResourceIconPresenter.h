#pragma once
#include <memory>
#include <string>

#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Modules/ResourceView/IResourceView.h"

namespace Platform::UI {
class Image;
}
namespace Marrowfen::Vantelle::Integration {
class IViewPrefabRegistry;
}

namespace Marrowfen::Vantelle::ResourceView {

// Places the icon template of the shown resource, or of the container for several rewards.
class ResourceIconPresenter final : public Platform::Engine::Component {
public:
    static constexpr const char* DefaultContainerKey = "chest";

    Platform::Engine::Ref<Platform::Engine::Transform> root;

    // A missing icon root keeps the current one.
    void Configure(std::shared_ptr<Integration::IViewPrefabRegistry> prefabRegistry,
                   Platform::Engine::Ref<IResourceView> resourceView,
                   Platform::Engine::Ref<Platform::Engine::Transform> iconRoot);
    void Refresh(const std::string& resourceKey, bool hasMultipleRewards, const std::string& chestIconKey);
    Platform::Engine::Ref<Platform::UI::Image> IconImage() const { return iconImage_; }

private:
    std::shared_ptr<Integration::IViewPrefabRegistry> prefabRegistry_;
    Platform::Engine::Ref<IResourceView> resourceView_;
    Platform::Engine::Ref<Platform::UI::Image> iconImage_;
};

} // namespace Marrowfen::Vantelle::ResourceView
