/*
 * Builds and rearranges the object tree, and tells the world when objects or components must wake,
 * sleep or be destroyed. An object sits in one owning list, its parent's children_ or its scene's
 * roots_, and parent_ and scene_ must agree with that list. SetActive and SetParent compare
 * ActiveInHierarchy before and after, and call Wake or Sleep on a real change. Destroyed objects
 * can stay in the lists for a while, so the lookups skip them.
 */
#include "platform/Engine/SceneObject.h"

#include <algorithm>
#include <functional>

#include "platform/Core/Log.h"
#include "platform/Engine/Detail/World.h"
#include "platform/Engine/Scene.h"
#include "platform/Engine/Template.h"

namespace Platform::Engine {

using Detail::World;

SceneObject::SceneObject(Key, std::string name, Scene& scene, bool ui)
    : name_(std::move(name)), scene_(&scene) {
    // Transform constructors are kept to the object; they are never made on their own.
    if (ui)
        transform_ = std::unique_ptr<Transform>(new UIRect(*this));
    else
        transform_ = std::unique_ptr<Transform>(new Transform(*this));
}

// Left to the members' reverse order, components would be destroyed before children; clearing by
// hand turns that around while the transform still exists.
SceneObject::~SceneObject() {
    // Children and components go first, so none outlives its object.
    children_.clear();
    components_.clear();
}

SceneObject& SceneObject::CreateImpl(std::string name, SceneObject* parent, bool ui) {
    if (parent != nullptr && parent->IsDestroyed())
        throw InvalidOperationError("Cannot create '" + name + "' under the destroyed object '" +
                                    parent->name_ + "'.");
    Scene& scene = parent != nullptr ? *parent->scene_ : World::Get().ActiveScene();
    auto owned = std::make_unique<SceneObject>(Key{}, std::move(name), scene, ui);
    SceneObject& ref = *owned;
    ref.parent_ = parent;
    if (parent != nullptr)
        parent->children_.push_back(std::move(owned));
    else
        scene.roots_.push_back(std::move(owned));
    return ref;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return CreateImpl(std::move(name), parent, false);
}

SceneObject& SceneObject::CreateUI(std::string name, SceneObject* parent) {
    return CreateImpl(std::move(name), parent, true);
}

SceneObject* SceneObject::Find(std::string_view name) {
    // Depth-first, parent before children. An inactive object ends the walk of its branch, since
    // nothing below it can be active.
    std::function<SceneObject*(SceneObject&)> walk = [&](SceneObject& o) -> SceneObject* {
        if (o.IsDestroyed() || !o.ActiveInHierarchy())
            return nullptr;
        if (o.name_ == name)
            return &o;
        for (auto& child : o.children_)
            if (SceneObject* found = walk(*child))
                return found;
        return nullptr;
    };
    for (SceneObject* root : Detail::LoadedRootObjects())
        if (SceneObject* found = walk(*root))
            return found;
    return nullptr;
}

// An ancestor that is switched off or being built makes its whole branch inactive, and so does a
// scene whose builder is still running.
bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_)
        if (!o->activeSelf_ || o->building_ > 0)
            return false;
    return !scene_->building_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Switching on a child of an inactive parent changes the flag but wakes nothing, since before
    // and after are both false.
    bool before = ActiveInHierarchy();
    activeSelf_ = active;
    if (IsDestroyed())
        return;
    bool after = ActiveInHierarchy();
    if (!before && after)
        World::Get().Wake(*this);
    else if (before && !after)
        World::Get().Sleep(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    if (IsDestroyed())
        return;
    if (parent != nullptr && parent->IsDestroyed())
        throw InvalidOperationError("Cannot move '" + name_ + "' under the destroyed object '" +
                                    parent->name_ + "'.");
    // Walks up from the new parent, so it also catches parent == this. It runs before any change,
    // so a throw leaves the tree as it was.
    for (const SceneObject* a = parent; a != nullptr; a = a->parent_)
        if (a == this)
            throw InvalidArgumentError("An object cannot become a child of itself or of its descendants.",
                                       "parent");
    // The world pose and activity depend on the ancestors, so they are read before the links
    // change.
    Vector3 position = transform_->Position();
    Quaternion rotation = transform_->Rotation();
    Vector3 scale = transform_->LossyScale();
    bool before = ActiveInHierarchy();

    auto& from = parent_ != nullptr ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is taken out first; erasing a pointer that still owned this object would delete it
    // in the middle of the call.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    from.erase(it);
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(std::move(owned));
        if (parent->scene_ != scene_) {
            // scene_ is stored in each object, so the whole branch has to be updated, destroyed
            // children included.
            std::function<void(SceneObject&)> setScene = [&](SceneObject& o) {
                o.scene_ = parent->scene_;
                for (auto& c : o.children_)
                    setScene(*c);
            };
            setScene(*this);
        }
    } else {
        scene_->roots_.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        transform_->SetRotation(rotation);
        Vector3 parentScale = parent != nullptr ? parent->transform_->LossyScale() : Vector3::One();
        // World scale 2 under a parent of scale 4 becomes local 0.5. Under a zero parent scale no
        // local value can restore the size, so that axis becomes 0.
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        transform_->SetLocalScale(
            {div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
        transform_->SetPosition(position);
    }

    // Moving between two active parents leaves both values true, so the object neither sleeps nor
    // wakes.
    bool after = ActiveInHierarchy();
    if (!before && after)
        World::Get().Wake(*this);
    else if (before && !after)
        World::Get().Sleep(*this);
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        if (!c->IsDestroyed())
            out.push_back(c.get());
    return out;
}

std::size_t SceneObject::ChildCount() const {
    return static_cast<std::size_t>(
        std::count_if(children_.begin(), children_.end(), [](const auto& c) { return !c->IsDestroyed(); }));
}

// The index counts live children: with A destroyed before B and C, index 0 gives B and index 2
// throws.
SceneObject* SceneObject::GetChild(std::size_t index) const {
    std::size_t n = 0;
    for (const auto& c : children_) {
        if (c->IsDestroyed())
            continue;
        if (n++ == index)
            return c.get();
    }
    throw ArgumentOutOfRangeError("index", "Child index out of range.");
}

UIRect& SceneObject::EnsureUIRect() {
    if (UIRect* rect = GetUIRect())
        return *rect;
    auto rect = std::unique_ptr<UIRect>(new UIRect(*this));
    rect->localRotation_ = transform_->localRotation_;
    rect->localScale_ = transform_->localScale_;
    rect->SetLocalPosition(transform_->LocalPosition());
    // Marked before the assignment below deletes it. References to the old Transform are invalid
    // after that, so callers must fetch it again.
    transform_->MarkDestroyed();
    UIRect& ref = *rect;
    transform_ = std::move(rect);
    return ref;
}

std::vector<Component*> SceneObject::Components() const {
    std::vector<Component*> out;
    for (const auto& c : components_)
        if (!c->IsDestroyed())
            out.push_back(c.get());
    return out;
}

// Keeps its own copy, so later changes to source don't reach this object.
void SceneObject::SetSourceTemplate(const Template& source) {
    sourceTemplate_ = std::make_shared<Template>(source);
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    // Owner, list and registration are set before waking, so Awake can already find this component
    // on its object. On an inactive object no wake happens here.
    ref.owner_ = this;
    components_.push_back(std::move(component));
    World::Get().Register(ref);
    if (ActiveInHierarchy())
        World::Get().WakeComponent(ref);
}

void Destroy(SceneObject* object) {
    if (object != nullptr)
        World::Get().RequestDestroy(*object);
}

void Destroy(SceneObject& object) {
    World::Get().RequestDestroy(object);
}

void Destroy(Component* component) {
    if (component != nullptr)
        World::Get().RequestDestroy(*component);
}

void Destroy(Component& component) {
    World::Get().RequestDestroy(component);
}

void DestroyImmediate(SceneObject& object) {
    World::Get().DestroyNow(object);
}

void DestroyImmediate(Component& component) {
    World::Get().DestroyNow(component);
}

void DontDestroyOnLoad(SceneObject& object) {
    if (object.IsDestroyed())
        return;
    if (object.Parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object.Name() + "'");
        return;
    }
    World::Get().MoveToPersistent(object);
}

namespace Detail {
// The active scene comes first, so on equal names Find prefers an object there over a persistent
// one.
std::vector<SceneObject*> LoadedRootObjects() {
    std::vector<SceneObject*> out = World::Get().ActiveScene().GetRootObjects();
    for (SceneObject* r : World::Get().PersistentScene().GetRootObjects())
        out.push_back(r);
    return out;
}
} // namespace Detail

} // namespace Platform::Engine
