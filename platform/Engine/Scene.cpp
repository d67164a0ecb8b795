/*
 * Builds a scene and gives views of its root objects that leave out destroyed ones still waiting
 * in roots_ to be freed.
 */
#include "platform/Engine/Scene.h"

#include "platform/Engine/SceneObject.h"

namespace Platform::Engine {

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

// Defaulted here because deleting the roots needs the full SceneObject type, which the header only
// declares.
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_)
        if (!r->IsDestroyed())
            out.push_back(r.get());
    return out;
}

std::size_t Scene::RootCount() const {
    std::size_t n = 0;
    for (const auto& r : roots_)
        if (!r->IsDestroyed())
            ++n;
    return n;
}

} // namespace Platform::Engine
