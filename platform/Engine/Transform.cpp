/*
 * Gives a scene object its place in space and a transform view of its hierarchy. Parent and child
 * links live in SceneObject, so the hierarchy calls forward to the owner or reorder the list that
 * owns it. Only local values are stored; world values are worked out up the parent chain at each
 * call, and the world setters convert into the parent's space and store a local value.
 */
#include "platform/Engine/Transform.h"

#include <algorithm>

#include "platform/Core/Errors.h"
#include "platform/Engine/Scene.h"
#include "platform/Engine/SceneObject.h"

namespace Platform::Engine {

Transform::Transform(SceneObject& owner) : owner_(&owner) {}

Transform::~Transform() = default;

Transform* Transform::Parent() const {
    SceneObject* p = owner_->Parent();
    return p != nullptr ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent != nullptr ? &parent->Object() : nullptr, worldPositionStays);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (Transform* p = t->Parent())
        t = p;
    return *t;
}

std::size_t Transform::ChildCount() const {
    return owner_->ChildCount();
}

Transform* Transform::GetChild(std::size_t index) const {
    return &owner_->GetChild(index)->GetTransform();
}

Transform* Transform::Find(std::string_view childName) const {
    for (SceneObject* c : owner_->Children())
        if (c->Name() == childName)
            return &c->GetTransform();
    return nullptr;
}

// The walk starts at this transform, which is why it counts as its own child.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->Parent())
        if (t == &ancestor)
            return true;
    return false;
}

// Returns the owning list itself, the parent's children or the scene's roots, so moving an entry
// in it changes the real order.
std::vector<std::unique_ptr<SceneObject>>& Transform::SiblingList(SceneObject& o) {
    return o.Parent() != nullptr ? o.Parent()->children_ : o.GetScene().roots_;
}

int Transform::GetSiblingIndex() const {
    int index = 0;
    for (const auto& s : SiblingList(*owner_)) {
        if (s.get() == owner_)
            return index;
        // Destroyed siblings still in the list are skipped, which matches how SetSiblingIndex
        // counts.
        if (!s->IsDestroyed())
            ++index;
    }
    return index;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList(*owner_);
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == owner_; });
    if (it == list.end())
        return;
    // Ownership is moved out first, since erasing a slot that still held the object would delete
    // it. The emptied slot must then go before the loop below, which dereferences each entry.
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    // The index counts live siblings; destroyed ones awaiting the end of the frame do not take a place.
    int live = 0;
    // With A, a destroyed X, B and C, moving C to index 1 stops at B and gives A, X, C, B. A
    // negative index acts as 0, and one past the end appends.
    auto pos = list.begin();
    for (; pos != list.end(); ++pos) {
        if ((*pos)->IsDestroyed())
            continue;
        if (live == std::max(index, 0))
            break;
        ++live;
    }
    list.insert(pos, std::move(self));
}

void Transform::SetAsLastSibling() {
    auto& list = SiblingList(*owner_);
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == owner_; });
    if (it == list.end())
        return;
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    list.push_back(std::move(self));
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation.Normalized();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
}

Matrix4x4 Transform::LocalMatrix() const {
    // The position comes from the virtual LocalPosition, so a UIRect's anchors reach the matrix
    // and the world values built on it.
    return Matrix4x4::TRS(LocalPosition(), localRotation_, localScale_);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Transform* p = Parent();
    return p != nullptr ? p->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::Position() const {
    return LocalToWorldMatrix().GetPosition();
}

void Transform::SetPosition(Vector3 position) {
    Transform* p = Parent();
    // Under an unrotated parent at x 10 with scale 2, world x 14 is stored as local x 2.
    SetLocalPosition(p != nullptr ? p->WorldToLocalMatrix().MultiplyPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    Transform* p = Parent();
    return p != nullptr ? (p->Rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* p = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left; swapping the
    // factors would give another rotation.
    SetLocalRotation(p != nullptr ? p->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    Transform* p = Parent();
    // Multiplies scales axis by axis and ignores rotation between levels, so it can differ from
    // the matrix under a rotated, unevenly scaled parent.
    return p != nullptr ? Vector3::Scale(p->LossyScale(), localScale_) : localScale_;
}

void Transform::CopyLocalFrom(const Transform& other) {
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    // A UIRect converts this position using its current anchors and pivot, so those must be set
    // beforehand.
    SetLocalPosition(other.LocalPosition());
}

} // namespace Platform::Engine
