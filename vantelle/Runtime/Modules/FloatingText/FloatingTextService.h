#pragma once
#include <memory>

#include "platform/DI/ServiceResolver.h"
#include "vantelle/Runtime/Core/IUIRoot.h"
#include "vantelle/Runtime/Modules/FloatingText/FloatingTextConfig.h"
#include "vantelle/Runtime/Modules/FloatingText/IFloatingTextService.h"

namespace Marrowfen::Vantelle::FloatingText {

// Instantiates a fresh view per message under the UI root's overlay layer (else the projectiles
// layer) and starts it. It keeps no list of views.
class FloatingTextService : public IFloatingTextService {
public:
    FloatingTextService(const std::shared_ptr<Platform::DI::ServiceResolver>& resolver,
                        std::shared_ptr<Core::IUIRoot> uiRoot, std::shared_ptr<FloatingTextConfig> config);

    void Show(const std::string& message) override;

private:
    // Weak: the service lives in the scope it would otherwise keep alive.
    std::weak_ptr<Platform::DI::ServiceResolver> resolver_;
    std::shared_ptr<Core::IUIRoot> uiRoot_;
    std::shared_ptr<FloatingTextConfig> config_;
};

} // namespace Marrowfen::Vantelle::FloatingText
