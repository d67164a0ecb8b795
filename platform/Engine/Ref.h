#pragma once
// Ref<T>: a non-owning handle to a scene object, a component or anything that implements an
// interface on one. It is missing when empty or when its target has been destroyed; every
// "when present" test goes through it. A raw pointer to a scene thing never outlives one call.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/Core/Errors.h"
#include "platform/Engine/EngineObject.h"

namespace Platform::Engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                        // NOLINT: a null handle converts implicitly
    Ref(T* target) : ptr_(target) { life_ = LivenessOf(target); } // NOLINT
    Ref(T& target) : Ref(&target) {}                              // NOLINT

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.Get()), life_(other.ptr_ ? other.life_ : nullptr) {} // NOLINT

    // Empty, or the target has been destroyed. A target that is not an engine object is only missing when
    // empty.
    bool IsMissing() const { return ptr_ == nullptr || (life_ && !life_->alive); }
    explicit operator bool() const { return !IsMissing(); }

    T* Get() const { return IsMissing() ? nullptr : ptr_; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // The same target under another type (found with dynamic_cast); missing when it is not one.
    template <class U> Ref<U> As() const {
        if (IsMissing())
            return {};
        return Ref<U>(dynamic_cast<U*>(ptr_));
    }

    // Two missing handles are equal, as are two handles to the same live target.
    template <class U> bool operator==(const Ref<U>& other) const {
        if (IsMissing() || other.IsMissing())
            return IsMissing() && other.IsMissing();
        return static_cast<const void*>(Identity(ptr_)) ==
               static_cast<const void*>(Ref<U>::Identity(other.ptr_));
    }
    bool operator==(std::nullptr_t) const { return IsMissing(); }

private:
    template <class> friend class Ref;

    static std::shared_ptr<const Detail::Liveness> LivenessOf(T* target) {
        if (target == nullptr)
            return nullptr;
        if constexpr (std::is_base_of_v<EngineObject, T>) {
            return static_cast<const EngineObject*>(target)->Liveness();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* obj = dynamic_cast<const EngineObject*>(target))
                return obj->Liveness();
            return nullptr;
        } else {
            return nullptr;
        }
    }
    // The most-derived address, so handles through different interfaces compare equal.
    static const void* Identity(T* p) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(p);
        else
            return p;
    }
    T& Checked() const {
        if (IsMissing())
            throw InvalidOperationError("The referenced scene object or component is missing.");
        return *ptr_;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<const Detail::Liveness> life_;
};

} // namespace Platform::Engine
