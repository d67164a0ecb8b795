#include "platform/Engine/Detail/World.h"

#include <algorithm>
#include <array>
#include <exception>

#include "platform/Core/Log.h"
#include "platform/Engine/Application.h"
#include "platform/Engine/SceneManager.h"

namespace Platform::Engine::Detail {

namespace {
const char* const kPersistentSceneName = "DontDestroyOnLoad";
}

void Guarded(Component& component, const char* callback, void (Component::*fn)()) {
    try {
        (component.*fn)();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + callback + " of '" + component.Name() + "': " + e.what());
    }
}

World& World::Get() {
    static World world;
    return world;
}

World::World() {
    active_ = std::make_unique<Scene>("", nextHandle_++);
    persistent_ = std::make_unique<Scene>(kPersistentSceneName, nextHandle_++);
}

World::~World() {
    // Scenes go while the update list still exists: component destructors unregister from it.
    unloading_.clear();
    active_.reset();
    persistent_.reset();
}

void World::CopyLayout(SceneObject& to, const SceneObject& from) {
    UIRect* toRect = to.GetUIRect();
    const UIRect* fromRect = from.GetUIRect();
    if (toRect != nullptr && fromRect != nullptr) {
        toRect->SetAnchors(fromRect->AnchorMin(), fromRect->AnchorMax());
        toRect->SetPivot(fromRect->Pivot());
        toRect->SetSizeDelta(fromRect->SizeDelta());
        if (fromRect->rootSize_)
            toRect->SetRootSize(*fromRect->rootSize_);
    }
    to.transform_->localRotation_ = from.transform_->localRotation_;
    to.transform_->localScale_ = from.transform_->localScale_;
    if (toRect != nullptr && fromRect != nullptr) {
        toRect->SetAnchoredPosition(fromRect->AnchoredPosition());
        toRect->localPosition_.z = fromRect->localPosition_.z;
    } else {
        to.transform_->SetLocalPosition(from.transform_->LocalPosition());
    }
}

void World::Register(Component& component) {
    component.slot_ = components_.size();
    components_.push_back(&component);
}

void World::Unregister(Component& component) {
    if (component.slot_ < components_.size() && components_[component.slot_] == &component)
        components_[component.slot_] = nullptr;
}

void World::Compact() {
    std::size_t out = 0;
    for (Component* c : components_) {
        if (c == nullptr)
            continue;
        c->slot_ = out;
        components_[out++] = c;
    }
    components_.resize(out);
}

void World::WakeComponent(Component& component) {
    Ref<Component> ref(component);
    SceneObject& object = component.Object();
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    if (!ref || !object.ActiveInHierarchy())
        return;
    if (component.enabled_ && !component.enableCalled_) {
        component.enableCalled_ = true;
        component.OnEnable();
    }
}

namespace {

// Handles to an object's components or children, taken before their callbacks run (a callback may
// change the lists). Up to eight stay on the stack, so that switching a small object on or off,
// as a list does with the rows it reuses, allocates nothing.
template <class T> class Handles {
public:
    template <class Owned> explicit Handles(const std::vector<std::unique_ptr<Owned>>& items) {
        if (items.size() > inline_.size())
            heap_.reserve(items.size());
        for (const auto& item : items) {
            if (items.size() > inline_.size())
                heap_.emplace_back(item.get());
            else
                inline_[count_++] = Ref<T>(item.get());
        }
    }
    Ref<T>* begin() { return heap_.empty() ? inline_.data() : heap_.data(); }
    Ref<T>* end() { return heap_.empty() ? inline_.data() + count_ : heap_.data() + heap_.size(); }

private:
    std::array<Ref<T>, 8> inline_{};
    std::size_t count_ = 0;
    std::vector<Ref<T>> heap_;
};

} // namespace

void World::Wake(SceneObject& object) {
    Ref<SceneObject> self(object);
    Handles<Component> components(object.components_);
    for (auto& c : components) {
        if (!self || !object.ActiveInHierarchy())
            return; // a callback put it to sleep again; the next activation carries on
        if (Component* live = c.Get())
            WakeComponent(*live);
    }
    Handles<SceneObject> children(object.children_);
    for (auto& child : children) {
        if (!self || !object.ActiveInHierarchy())
            return;
        if (SceneObject* live = child.Get(); live != nullptr && live->ActiveInHierarchy())
            Wake(*live);
    }
}

void World::Sleep(SceneObject& object) {
    Ref<SceneObject> self(object);
    Handles<Component> components(object.components_);
    for (auto& c : components) {
        Component* live = c.Get();
        if (live != nullptr && live->enableCalled_) {
            live->enableCalled_ = false;
            live->OnDisable();
        }
    }
    Handles<SceneObject> children(object.children_);
    for (auto& child : children)
        if (SceneObject* live = child.Get())
            Sleep(*live);
}

void World::MarkSubtree(SceneObject& object) {
    object.MarkDestroyed();
    object.transform_->MarkDestroyed();
    for (auto& c : object.components_)
        c->MarkDestroyed();
    for (auto& child : object.children_)
        MarkSubtree(*child);
}

void World::SetSceneOfSubtree(SceneObject& object, Scene& scene) {
    object.scene_ = &scene;
    for (auto& child : object.children_)
        SetSceneOfSubtree(*child, scene);
}

void World::RequestDestroy(SceneObject& object) {
    if (object.IsDestroyed())
        return;
    if (!Application::IsPlaying()) {
        DestroyNow(object);
        return;
    }
    MarkSubtree(object);
    pending_.push_back({&object, object.Liveness(), true});
}

void World::RequestDestroy(Component& component) {
    if (component.IsDestroyed())
        return;
    if (!Application::IsPlaying()) {
        DestroyNow(component);
        return;
    }
    component.MarkDestroyed();
    pending_.push_back({&component, component.Liveness(), false});
}

void World::DestroyNow(SceneObject& object) {
    if (!object.Liveness()->allocated)
        return;
    MarkSubtree(object);
    if (teardownDepth_ > 0) {
        // Freeing inside another teardown could pull memory from under it; the outer flush takes it.
        pending_.push_back({&object, object.Liveness(), true});
        return;
    }
    ++teardownDepth_;
    std::vector<Component*> all;
    auto collect = [&all](auto& self, SceneObject& o) -> void {
        for (auto& c : o.components_)
            all.push_back(c.get());
        for (auto& child : o.children_)
            self(self, *child);
    };
    collect(collect, object);
    // Nothing in the subtree can be freed or gain components while it is torn down, so the
    // pointers stay good through the callbacks.
    for (Component* c : all)
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            Guarded(*c, "OnDisable", &Component::OnDisable);
        }
    for (Component* c : all)
        if (!c->destroyCalled_) {
            c->destroyCalled_ = true;
            c->destroySource_.Cancel();
            if (c->awoken_)
                Guarded(*c, "OnDestroy", &Component::OnDestroy);
        }
    std::unique_ptr<SceneObject> owned;
    auto& siblings = object.parent_ != nullptr ? object.parent_->children_ : object.scene_->roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != siblings.end()) {
        owned = std::move(*it);
        siblings.erase(it);
    }
    owned.reset();
    --teardownDepth_;
    if (teardownDepth_ == 0 && !inFrame && !pending_.empty())
        FlushDestroyed();
}

void World::DestroyNow(Component& component) {
    if (!component.Liveness()->allocated)
        return;
    component.MarkDestroyed();
    if (teardownDepth_ > 0) {
        pending_.push_back({&component, component.Liveness(), false});
        return;
    }
    ++teardownDepth_;
    if (component.enableCalled_) {
        component.enableCalled_ = false;
        Guarded(component, "OnDisable", &Component::OnDisable);
    }
    if (!component.destroyCalled_) {
        component.destroyCalled_ = true;
        component.destroySource_.Cancel();
        if (component.awoken_)
            Guarded(component, "OnDestroy", &Component::OnDestroy);
    }
    auto& list = component.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    std::unique_ptr<Component> owned;
    if (it != list.end()) {
        owned = std::move(*it);
        list.erase(it);
    }
    owned.reset();
    --teardownDepth_;
    if (teardownDepth_ == 0 && !inFrame && !pending_.empty())
        FlushDestroyed();
}

void World::FlushDestroyed() {
    if (teardownDepth_ > 0)
        return;
    // Destruction callbacks may destroy more; those join this flush.
    while (!pending_.empty()) {
        auto batch = std::move(pending_);
        pending_.clear();
        for (const Pending& p : batch) {
            if (!p.life->allocated)
                continue;
            if (p.isObject)
                DestroyNow(*static_cast<SceneObject*>(p.target));
            else
                DestroyNow(*static_cast<Component*>(p.target));
        }
    }
    ReleaseUnloadedScenes();
}

void World::ReleaseUnloadedScenes() {
    for (std::size_t i = 0; i < unloading_.size();) {
        if (unloading_[i]->roots_.empty()) {
            std::string name = unloading_[i]->name_;
            unloading_.erase(unloading_.begin() + static_cast<std::ptrdiff_t>(i));
            SceneManager::SceneUnloaded().Raise(name);
        } else {
            ++i;
        }
    }
}

std::unique_ptr<Scene> World::ReplaceActive(std::string name) {
    auto old = std::move(active_);
    active_ = std::make_unique<Scene>(std::move(name), nextHandle_++);
    return old;
}

void World::BeginUnload(std::unique_ptr<Scene> scene) {
    scene->loaded_ = false;
    std::vector<Ref<SceneObject>> roots;
    for (auto& r : scene->roots_)
        roots.emplace_back(r.get());
    unloading_.push_back(std::move(scene));
    for (auto& r : roots)
        if (SceneObject* live = r.Get())
            RequestDestroy(*live);
    if (!inFrame)
        FlushDestroyed();
}

void World::MoveToPersistent(SceneObject& root) {
    if (root.scene_ == persistent_.get())
        return;
    auto& roots = root.scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == roots.end())
        return;
    auto owned = std::move(*it);
    roots.erase(it);
    persistent_->roots_.push_back(std::move(owned));
    SetSceneOfSubtree(root, *persistent_);
}

void World::Reset() {
    // Tear everything down with callbacks so components can let go of what they hold.
    inFrame = false;
    for (int round = 0; round < 8; ++round) {
        bool any = false;
        auto drain = [&](Scene& scene) {
            while (!scene.roots_.empty()) {
                DestroyNow(*scene.roots_.front());
                any = true;
            }
        };
        drain(*active_);
        drain(*persistent_);
        for (auto& u : unloading_)
            drain(*u);
        FlushDestroyed();
        if (!any && pending_.empty())
            break;
    }
    pending_.clear();
    unloading_.clear();
    components_.clear();
    active_ = std::make_unique<Scene>("", nextHandle_++);
    persistent_ = std::make_unique<Scene>(kPersistentSceneName, nextHandle_++);
}

} // namespace Platform::Engine::Detail
