#pragma once
// Transform: the position, rotation and scale of a scene object relative to its parent, and the
// hierarchy seen from the transform side. Every object has exactly one (a UIRect for UI objects).
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Engine/EngineObject.h"
#include "platform/Engine/Math.h"

namespace Platform::Engine {

class SceneObject;

namespace Detail {
class World;
}

class Transform : public EngineObject {
public:
    ~Transform() override;

    SceneObject& Object() const { return *owner_; }

    // Hierarchy. worldPositionStays keeps the world position, rotation and scale (as far as
    // an affine parent allows); otherwise the local values are kept. Null makes it a root of its scene.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    std::size_t ChildCount() const;
    Transform* GetChild(std::size_t index) const;      // throws ArgumentOutOfRangeError
    Transform* Find(std::string_view childName) const; // a direct child by name, or null
    bool IsChildOf(const Transform& ancestor) const;   // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index); // clamped into range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Local values.
    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    // World values.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;

    Matrix4x4 LocalMatrix() const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return WorldToLocalMatrix().MultiplyPoint(point); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }
    Vector3 TransformVector(Vector3 v) const { return LocalToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return WorldToLocalMatrix().MultiplyVector(v); }
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }

protected:
    friend class SceneObject;
    friend class Detail::World;
    explicit Transform(SceneObject& owner);
    void CopyLocalFrom(const Transform& other);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};

private:
    static std::vector<std::unique_ptr<SceneObject>>& SiblingList(SceneObject& object);
    SceneObject* owner_;
};

} // namespace Platform::Engine
