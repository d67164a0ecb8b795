#pragma once
// The handle a ScopeBuilder returns for one registration: chooses the types it answers for.
// Without As or AsSelf a registration answers for its own type; once either is called it answers
// for exactly the types named. Every type of one registration resolves to the same object.
#include <type_traits>

#include "platform/DI/Detail/Registration.h"

namespace Platform::DI {

template <class T> class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Detail::Registration& registration) : registration_(&registration) {}

    template <class... I> RegistrationBuilder& As() {
        (Expose<I>(), ...);
        return *this;
    }
    RegistrationBuilder& AsSelf() {
        Expose<T>();
        return *this;
    }

private:
    template <class I> void Expose() {
        static_assert(std::is_convertible_v<T*, I*>, "As<I>: the registered type must derive from I");
        registration_->Expose(TypeOf<I>(), &Detail::CastTo<T, I>);
    }

    Detail::Registration* registration_;
};

} // namespace Platform::DI
