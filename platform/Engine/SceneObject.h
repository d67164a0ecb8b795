#pragma once
// SceneObject: a named node of a scene's hierarchy with its transform, children and components.
// Objects are owned by their parent or, at the root, by their scene; callers get references
// (valid for the call) and keep Ref<SceneObject> across frames.
//
// Active flags: ActiveSelf is the object's own switch; ActiveInHierarchy also needs every
// ancestor active. Components only wake and run on objects active in the hierarchy.
//
// Destruction (Destroy): the object, its children and components are missing at once and are
// skipped by every finder and by Children(); OnDisable and OnDestroy run, and the memory goes,
// at the end of the frame while playing, immediately in edit mode.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Core/Errors.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/EngineObject.h"
#include "platform/Engine/Ref.h"
#include "platform/Engine/Transform.h"
#include "platform/Engine/UIRect.h"

namespace Platform::Engine {

class Scene;
struct Template;

class SceneObject : public EngineObject {
    struct Key {
        explicit Key() = default;
    };

public:
    // A new active object, a child of parent or a root of the active scene. A child created under
    // an object that is being built (instantiated or part of a loading scene) wakes with it.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    // The same with a UIRect in place of a plain Transform.
    static SceneObject& CreateUI(std::string name, SceneObject* parent = nullptr);
    // The first object active in the hierarchy with this name, in the loaded scenes, or null.
    static SceneObject* Find(std::string_view name);

    SceneObject(Key, std::string name, Scene& scene, bool ui);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;

    SceneObject* Parent() const { return parent_; }
    // Null makes it a root of its own scene. Throws InvalidArgumentError for a cycle.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    // Live children in sibling order (a snapshot: safe to destroy or add while walking it).
    std::vector<SceneObject*> Children() const;
    std::size_t ChildCount() const;
    SceneObject* GetChild(std::size_t index) const; // throws ArgumentOutOfRangeError

    Transform& GetTransform() const { return *transform_; }
    UIRect* GetUIRect() const { return dynamic_cast<UIRect*>(transform_.get()); }
    // Swaps a plain Transform for a UIRect that keeps the local position, rotation and scale.
    UIRect& EnsureUIRect();

    Scene& GetScene() const { return *scene_; }

    // Adds a T built from args. On an object active in the hierarchy, Awake and OnEnable run
    // inside this call. Throws InvalidOperationError on a destroyed object.
    template <class T, class... Args> T& AddComponent(Args&&... args);

    // T may be any base or interface (found with dynamic_cast); Transform and UIRect find the transform.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Self first, then the children depth-first. Inactive objects only when includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then the ancestors.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    // Live components in the order they were added.
    std::vector<Component*> Components() const;

    // The template that built this object, when it was instantiated from one (or its builder
    // registered it): such an object can itself serve as a template.
    const Template* SourceTemplate() const { return sourceTemplate_.get(); }
    void SetSourceTemplate(const Template& source);

private:
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Detail::World;

    static SceneObject& CreateImpl(std::string name, SceneObject* parent, bool ui);
    void AttachComponent(std::unique_ptr<Component> component);
    template <class T> static T* Match(Component* c) {
        if constexpr (std::is_same_v<T, Component>)
            return c;
        else
            return dynamic_cast<T*>(c);
    }
    template <class T> T* TransformAs() const {
        if constexpr (std::is_base_of_v<Transform, T>)
            return dynamic_cast<T*>(transform_.get());
        else
            return nullptr;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    bool activeSelf_ = true;
    int building_ = 0; // while above zero the subtree is not active in the hierarchy
    SceneObject* parent_ = nullptr;
    Scene* scene_;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const Template> sourceTemplate_;
};

// Destroys the object (with its children) or the component; null and already destroyed are ignored.
void Destroy(SceneObject* object);
void Destroy(SceneObject& object);
void Destroy(Component* component);
void Destroy(Component& component);
// Destroys now, with the callbacks, even while playing. Not from inside the target's own callbacks.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);
// Moves a root object to the scene that survives loads. Logs a warning and does nothing for a child.
void DontDestroyOnLoad(SceneObject& object);

// Components of type T in every loaded scene (the active scene, then the one that survives loads).
template <class T> T* FindObjectOfType(bool includeInactive = false);
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

namespace Detail {
// Root objects of the loaded scenes, live only, in scene order.
std::vector<SceneObject*> LoadedRootObjects();
} // namespace Detail

// ---- templates ----

template <class T, class... Args> T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if (IsDestroyed())
        throw InvalidOperationError("Cannot add a component to the destroyed object '" + name_ + "'.");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
}

template <class T> T* SceneObject::GetComponent() const {
    if (IsDestroyed())
        return nullptr;
    if (T* t = TransformAs<T>())
        return t;
    if constexpr (!std::is_base_of_v<Transform, T>) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->IsDestroyed())
                continue;
            if (T* t = Match<T>(c))
                return t;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    if (IsDestroyed())
        return out;
    if (T* t = TransformAs<T>())
        out.push_back(t);
    if constexpr (!std::is_base_of_v<Transform, T>) {
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if (T* t = Match<T>(c.get()))
                    out.push_back(t);
    }
    return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (IsDestroyed() || (!includeInactive && !ActiveInHierarchy()))
        return;
    for (T* t : GetComponents<T>()) {
        out.push_back(t);
        if (firstOnly)
            return;
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty())
            return;
    }
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T> T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (o->IsDestroyed() || (!includeInactive && !o->ActiveInHierarchy()))
            continue;
        if (T* t = o->GetComponent<T>())
            return t;
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const {
    return Object().GetComponent<T>();
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return Object().GetComponents<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return Object().GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return Object().GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return Object().GetComponentInParent<T>(includeInactive);
}

template <class T> T* FindObjectOfType(bool includeInactive) {
    for (SceneObject* root : Detail::LoadedRootObjects())
        if (T* t = root->GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (SceneObject* root : Detail::LoadedRootObjects())
        for (T* t : root->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

} // namespace Platform::Engine
