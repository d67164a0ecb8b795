#pragma once
#include "platform/Engine/Ref.h"
#include "platform/Engine/SceneObject.h"
#include "vantelle/Runtime/Integration/IAssetLoader.h"

namespace Marrowfen::Vantelle::Integration {

// Addresses are the names of the engine's registered templates. A loaded template is built once
// under an inactive holder that survives scene loads, named like its template (so that its copies
// carry the engine's copy suffix), and destroyed when its handle is released.
class TemplateAssetLoader : public IAssetLoader {
public:
    std::string Name() const override { return "TemplateAssetLoader"; }
    AssetLoadHandle LoadTemplateAsync(const std::string& address) override;

private:
    Platform::Engine::SceneObject& Holder();
    Platform::Engine::Ref<Platform::Engine::SceneObject> holder_;
};

} // namespace Marrowfen::Vantelle::Integration
