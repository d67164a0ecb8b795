#pragma once
// ScopeBuilder: the registrations of one scope, written by its configuration and its installers.
//
//   builder.Register<Loader>(ServiceLifetime::Singleton, [](ServiceResolver& r) {
//       return std::make_shared<Loader>(r.Resolve<ISettings>());
//   }).As<ILoader>();
//   builder.Register<Progress>(ServiceLifetime::Singleton);   // default-constructed
//   builder.RegisterInstance(config);
//   builder.RegisterComponent(manager).As<IManager, ILookup>(); // one object under two interfaces
//   builder.RegisterEntryPoint<Startup>();
//   builder.RegisterBuildCallback([](ServiceResolver& r) { ... });
//
// Objects the container creates (factory and default registrations, entry points) get their
// IInjectable::Inject call right after construction. Instances and scene components are handed in
// ready and are not injected. A later registration of the same type in one scope replaces the
// earlier one; a registration in a child scope hides its parent's.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/Core/Errors.h"
#include "platform/DI/Detail/Registration.h"
#include "platform/DI/RegistrationBuilder.h"
#include "platform/Engine/Ref.h"

namespace Platform::DI {

class ServiceResolver;

class ScopeBuilder {
public:
    ScopeBuilder();
    ~ScopeBuilder();
    ScopeBuilder(ScopeBuilder&&) noexcept;
    ScopeBuilder& operator=(ScopeBuilder&&) noexcept;
    ScopeBuilder(const ScopeBuilder&) = delete;
    ScopeBuilder& operator=(const ScopeBuilder&) = delete;

    // A type built by factory(resolver), which returns a std::shared_ptr to T or to a type derived from T.
    template <class T, class F>
    requires std::invocable<F&, ServiceResolver&> RegistrationBuilder<T> Register(ServiceLifetime lifetime,
                                                                                  F factory);

    // A default-constructible type; it takes its collaborators through IInjectable.
    template <class T> RegistrationBuilder<T> Register(ServiceLifetime lifetime);

    // An existing object, shared as it is. The scope keeps it alive but does not dispose it.
    template <class T> RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance);

    // A scene component. The hierarchy owns it: the scope holds it without owning it, resolving hands
    // out a non-owning pointer, and once the component is destroyed Resolve fails and TryResolve
    // gives null. Keep what you resolve no longer than the scene (or hold a Ref).
    template <class T> RegistrationBuilder<T> RegisterComponent(T& component);

    // An entry point, created when the scope is built and started once after that. It answers for
    // no type unless As or AsSelf says so.
    template <class T, class F>
    requires std::invocable<F&, ServiceResolver&> RegistrationBuilder<T>
    RegisterEntryPoint(ServiceLifetime lifetime, F factory);
    template <class T, class F>
    requires std::invocable<F&, ServiceResolver&> RegistrationBuilder<T> RegisterEntryPoint(F factory) {
        return RegisterEntryPoint<T>(ServiceLifetime::Singleton, std::move(factory));
    }
    template <class T>
    RegistrationBuilder<T> RegisterEntryPoint(ServiceLifetime lifetime = ServiceLifetime::Singleton);

    // Runs once the scope is built, after every shared instance exists, before the entry points start.
    void RegisterBuildCallback(std::function<void(ServiceResolver&)> callback);

    // True when a registration of this builder answers for T (parents are not asked).
    template <class T> bool IsRegistered() const { return IsRegistered(TypeOf<T>()); }

    // Builds a root container outside any scene: creates the shared instances, runs the build
    // callbacks, starts the entry points. The builder is left empty.
    std::shared_ptr<ServiceResolver> Build();

private:
    friend class ServiceResolver;

    template <class T> Detail::Registration& Add(Detail::Source source, ServiceLifetime lifetime) {
        registrations_.push_back(std::make_shared<Detail::Registration>(
            source, lifetime, TypeOf<T>(), TypeName<T>(), &Detail::CastTo<T, T>));
        return *registrations_.back();
    }
    bool IsRegistered(TypeId type) const;

    std::vector<std::shared_ptr<Detail::Registration>> registrations_;
    std::vector<std::function<void(ServiceResolver&)>> buildCallbacks_;
};

// ---- templates ----

template <class T, class F>
requires std::invocable<F&, ServiceResolver&> RegistrationBuilder<T>
ScopeBuilder::Register(ServiceLifetime lifetime, F factory) {
    using Result = std::invoke_result_t<F&, ServiceResolver&>;
    static_assert(std::is_convertible_v<Result, std::shared_ptr<T>>,
                  "Register<T>: the factory must return a std::shared_ptr to T or to a type derived from it");
    auto& registration = Add<T>(Detail::Source::Factory, lifetime);
    registration.create = [factory = std::move(factory)](ServiceResolver& resolver) mutable {
        std::shared_ptr<T> object = factory(resolver);
        if (!object)
            throw InvalidOperationError("The factory of " + TypeName<T>() + " returned null.");
        return Detail::Describe<T>(std::move(object));
    };
    return RegistrationBuilder<T>(registration);
}

template <class T> RegistrationBuilder<T> ScopeBuilder::Register(ServiceLifetime lifetime) {
    static_assert(std::is_default_constructible_v<T>,
                  "Register<T>(lifetime) needs a default-constructible T; pass a factory otherwise");
    return Register<T>(lifetime, [](ServiceResolver&) { return std::make_shared<T>(); });
}

template <class T> RegistrationBuilder<T> ScopeBuilder::RegisterInstance(std::shared_ptr<T> instance) {
    if (!instance)
        throw ArgumentNullError("instance");
    auto& registration = Add<T>(Detail::Source::Instance, ServiceLifetime::Singleton);
    registration.instance.object = std::move(instance);
    return RegistrationBuilder<T>(registration);
}

template <class T> RegistrationBuilder<T> ScopeBuilder::RegisterComponent(T& component) {
    Engine::Ref<T> ref(component);
    if (ref.IsMissing())
        throw ArgumentNullError("component");
    auto& registration = Add<T>(Detail::Source::Component, ServiceLifetime::Singleton);
    // Aliasing an empty owner: a usable pointer that keeps nothing alive.
    registration.instance.object =
        std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(&component));
    registration.present = [ref] { return !ref.IsMissing(); };
    return RegistrationBuilder<T>(registration);
}

template <class T, class F>
requires std::invocable<F&, ServiceResolver&> RegistrationBuilder<T>
ScopeBuilder::RegisterEntryPoint(ServiceLifetime lifetime, F factory) {
    static_assert(std::is_base_of_v<IStartupEntry, T>,
                  "RegisterEntryPoint<T>: T must implement IStartupEntry");
    auto builder = Register<T>(lifetime, std::move(factory));
    auto& registration = *registrations_.back();
    registration.entryPoint = true;
    registration.exposuresSet = true;
    return builder;
}

template <class T> RegistrationBuilder<T> ScopeBuilder::RegisterEntryPoint(ServiceLifetime lifetime) {
    static_assert(
        std::is_default_constructible_v<T>,
        "RegisterEntryPoint<T>(lifetime) needs a default-constructible T; pass a factory otherwise");
    return RegisterEntryPoint<T>(lifetime, [](ServiceResolver&) { return std::make_shared<T>(); });
}

} // namespace Platform::DI
