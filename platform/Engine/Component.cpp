#include "platform/Engine/Component.h"

#include "platform/Engine/Detail/World.h"

namespace Platform::Engine {

Component::Component() = default;

Component::~Component() {
    Detail::World::Get().Unregister(*this);
}

SceneObject& Component::Object() const {
    if (owner_ == nullptr)
        throw InvalidOperationError("The component is not attached to an object yet.");
    return *owner_;
}

Transform& Component::GetTransform() const {
    return Object().GetTransform();
}

const std::string& Component::Name() const {
    return Object().Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (owner_ == nullptr || IsDestroyed() || !awoken_)
        return;
    if (enabled && !enableCalled_ && owner_->ActiveInHierarchy()) {
        enableCalled_ = true;
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ != nullptr && !IsDestroyed() && owner_->ActiveInHierarchy();
}

} // namespace Platform::Engine
