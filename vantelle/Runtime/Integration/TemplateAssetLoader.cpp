/*
 * Builds a template copy during the call itself, so the handle it returns is already done, whether
 * the load succeeded or failed.
 */
#include "vantelle/Runtime/Integration/TemplateAssetLoader.h"

#include "platform/Engine/Resources.h"
#include "platform/Engine/Template.h"

namespace Marrowfen::Vantelle::Integration {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;

SceneObject& TemplateAssetLoader::Holder() {
    // Covers the first load as well as a holder that has since gone missing.
    if (holder_.IsMissing()) {
        SceneObject& holder = SceneObject::Create("[Vantelle] LoadedTemplates");
        // Deactivated before anything is parented to it, so copies created below are never active
        // in the hierarchy.
        holder.SetActive(false);
        Platform::Engine::DontDestroyOnLoad(holder);
        holder_ = holder;
    }
    return *holder_;
}

AssetLoadHandle TemplateAssetLoader::LoadTemplateAsync(const std::string& address) {
    // The release callback is needed before the object exists, so both share this cell. After a
    // failed load it stays empty and release destroys nothing.
    auto loaded = std::make_shared<Ref<SceneObject>>();
    AssetLoadHandle handle = AssetLoadHandle::Start([loaded] {
        if (!loaded->IsMissing())
            Platform::Engine::Destroy(loaded->Get());
    });
    const auto source = Platform::Engine::Resources::LoadTemplate(address);
    if (!source || source->IsEmpty()) {
        handle.Fail();
        return handle;
    }
    SceneObject& object = Platform::Engine::Instantiate(*source, &Holder());
    object.SetName(source->name);
    object.SetSourceTemplate(*source);
    *loaded = object;
    handle.Succeed(object);
    return handle;
}

} // namespace Marrowfen::Vantelle::Integration
