/*
 * Keeps scene objects by name for hosts to look up. Registration, lookup and removal ignore a
 * blank name and trim the others, so " hud " and "hud" reach the same entry.
 */
#include "vantelle/Runtime/Core/ViewRegistry.h"

#include "vantelle/Runtime/Utils/TextUtils.h"

namespace Marrowfen::Vantelle {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Utils::IsBlank;
using Utils::Trim;

void ViewRegistry::RegisterView(std::string_view viewName, Ref<SceneObject> view) {
    if (IsBlank(viewName) || view.IsMissing())
        return;
    auto [it, inserted] = views_.try_emplace(std::string(Trim(viewName)), view);
    if (!inserted && it->second.IsMissing())
        it->second = view;
}

bool ViewRegistry::TryGetView(std::string_view viewName, Ref<SceneObject>& view) {
    // Cleared first, so a caller that ignores a false result does not go on with an older object.
    view.Reset();
    if (IsBlank(viewName))
        return false;
    const auto it = views_.find(Trim(viewName));
    if (it == views_.end())
        return false;
    if (it->second.IsMissing()) {
        views_.erase(it);
        return false;
    }
    view = it->second;
    return true;
}

bool ViewRegistry::UnregisterView(std::string_view viewName) {
    if (IsBlank(viewName))
        return false;
    const auto it = views_.find(Trim(viewName));
    if (it == views_.end())
        return false;
    views_.erase(it);
    return true;
}

bool ViewRegistry::UnregisterView(std::string_view viewName, Ref<SceneObject> view) {
    if (IsBlank(viewName))
        return false;
    const auto it = views_.find(Trim(viewName));
    if (it == views_.end())
        return false;
    // A live entry goes only when the views match, so late cleanup for an old object cannot drop
    // the one that took over its name.
    if (!it->second.IsMissing() && !(it->second == view))
        return false;
    views_.erase(it);
    return true;
}

} // namespace Marrowfen::Vantelle
