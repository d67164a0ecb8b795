#pragma once
// Component: behaviour attached to one scene object. Callbacks, in order:
//   Awake       once, when the object is first active in the hierarchy (inside AddComponent
//               on an active object, or when an inactive object is first activated);
//   OnEnable    each time it becomes enabled while its object is active;
//   Start       once, before its first Update;
//   Update, LateUpdate   every frame while active and enabled;
//   OnDisable   each time it stops being enabled and active (also before destruction);
//   OnDestroy   once, when it is destroyed (at the end of the frame while playing), if it woke;
//   OnApplicationQuit    when the application quits.
// A destroyed component is missing at once; its DestroyToken is cancelled right before OnDestroy.
// A constructor cannot reach its object yet: use Awake for that.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Async/StopToken.h"
#include "platform/Engine/EngineObject.h"

namespace Platform::Engine {

class Application;
class SceneObject;
class Transform;

namespace Detail {
class World;
}

class Component : public EngineObject {
public:
    Component();
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    SceneObject& Object() const;
    Transform& GetTransform() const;
    const std::string& Name() const; // the object's name

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, not destroyed, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

    // Cancelled when this component is destroyed.
    Async::StopToken DestroyToken() const { return destroySource_.Token(); }

    // Shortcuts to the object's finders (defined in SceneObject.h).
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

private:
    friend class SceneObject;
    friend class Application;
    friend class Detail::World;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false; // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool destroyCalled_ = false;
    std::size_t slot_ = 0; // index in the world's update list
    Async::StopSource destroySource_;
};

} // namespace Platform::Engine

#include "platform/Engine/SceneObject.h"
