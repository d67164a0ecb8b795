#pragma once
// ServiceResolver: a built container. It resolves what its scope and the scopes above it registered,
// injects objects, instantiates templates with injection, and makes child scopes.
//
// Lifetimes: a Singleton is created by the scope that registered it and shared with its children;
// a Scoped registration gives each resolving scope its own instance; a Transient one gives a new
// instance per request. A factory receives the scope that owns what it creates (the registering
// scope for a Singleton, the resolving scope otherwise).
//
// Building a scope creates every Singleton and Scoped registration of that scope in registration
// order, then its entry points, so a missing registration or a failing constructor shows at build
// (with the type's name), not at first use. Transient registrations and the Scoped registrations
// of parent scopes are created on request.
//
// Disposal: a scope disposes its children first (newest first), then the IDisposable objects it
// created, newest first, and then drops them. Transients are disposed only if still alive. Instances
// and scene components handed to the builder are not disposed. After Dispose every call but
// Dispose fails with ObjectDisposedError.
//
// Main thread only.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/Core/Errors.h"
#include "platform/DI/Detail/Registration.h"
#include "platform/DI/IInjectable.h"
#include "platform/DI/IStartupEntry.h"
#include "platform/DI/TypeName.h"
#include "platform/Engine/Math.h"

namespace Platform::Engine {
class SceneObject;
struct Template;
struct InstantiateOptions;
} // namespace Platform::Engine

namespace Platform::DI {

class ScopeBuilder;
class ContainerScope;

namespace Detail {
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
} // namespace Detail

class ServiceResolver : public std::enable_shared_from_this<ServiceResolver> {
    struct Key {
        explicit Key() = default;
    };

public:
    ServiceResolver(Key, std::shared_ptr<ServiceResolver> parent);
    ~ServiceResolver();
    ServiceResolver(const ServiceResolver&) = delete;
    ServiceResolver& operator=(const ServiceResolver&) = delete;

    // The object registered for T here or in a parent scope. Fails with InvalidOperationError naming T
    // when nothing is registered (or the registered scene component is destroyed). Resolving
    // ServiceResolver gives this resolver.
    template <class T> std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveErased(TypeOf<T>(), &TypeName<T>, true));
    }
    // The same, but null where Resolve would report that nothing is registered. Failures while
    // creating a registered object still propagate.
    template <class T> std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveErased(TypeOf<T>(), &TypeName<T>, false));
    }
    template <class T> bool IsRegistered() const { return IsRegistered(TypeOf<T>()); }

    // Runs the object's injection method; an object without one is left as it is.
    template <class T>
    requires(!Detail::IsSharedPtr<std::remove_cv_t<T>>::value) void Inject(T& target);
    template <class T> void Inject(const std::shared_ptr<T>& target) {
        if (!target)
            throw ArgumentNullError("target");
        Inject(*target);
    }
    // Injects every IInjectable component of the object and its descendants, inactive ones included,
    // in hierarchy order.
    void Inject(Engine::SceneObject& root);

    // Instantiates the template and injects every component of the copy before it wakes, so Awake
    // and OnEnable already see their collaborators. When injection fails the copy is destroyed and
    // the failure propagates.
    Engine::SceneObject& Instantiate(const Engine::Template& source, Engine::SceneObject* parent = nullptr);
    Engine::SceneObject& Instantiate(const Engine::Template& source, Engine::SceneObject* parent,
                                     Engine::Vector3 position,
                                     Engine::Quaternion rotation = Engine::Quaternion::Identity());
    // A copy of an object that came from a template (see Engine::Instantiate).
    Engine::SceneObject& Instantiate(const Engine::SceneObject& original,
                                     Engine::SceneObject* parent = nullptr);

    // A child scope: configure writes its registrations. The child is built, its build callbacks
    // run and its entry points start before this returns. The parent disposes it at the latest
    // when the parent is disposed.
    std::shared_ptr<ServiceResolver> CreateChild(const std::function<void(ScopeBuilder&)>& configure = {});

    // Null for a root.
    const std::shared_ptr<ServiceResolver>& Parent() const { return parent_; }

    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    friend class ScopeBuilder;
    friend class ContainerScope;

    struct Entry {
        const Detail::Registration* registration;
        Detail::Caster cast;
    };
    // What this scope must dispose, in creation order. Transients are held weakly.
    struct Owned {
        std::shared_ptr<void> strong;
        std::weak_ptr<void> weak;
        IDisposable* disposable = nullptr;
    };
    struct Child {
        ServiceResolver* raw;
        std::weak_ptr<ServiceResolver> weak;
    };
    using NameOf = std::string (*)();

    // Builds a scope from the builder's registrations: creates its shared instances and entry points.
    // On failure the half-built scope is disposed and the failure propagates.
    static std::shared_ptr<ServiceResolver> Create(ScopeBuilder&& builder,
                                                   std::shared_ptr<ServiceResolver> parent);
    void RunBuildCallbacks();
    void StartEntryPoints();

    std::shared_ptr<void> ResolveErased(TypeId type, NameOf name, bool required);
    bool IsRegistered(TypeId type) const;
    std::shared_ptr<void> Obtain(const Detail::Registration& registration, ServiceResolver& holder,
                                 bool required);
    const Detail::Built& Shared(const Detail::Registration& registration);
    Detail::Built Construct(const Detail::Registration& registration);
    void InjectOne(IInjectable& target);
    Engine::InstantiateOptions InjectingOptions();
    void ThrowIfDisposed() const;
    static void LogDisposeFailure(const std::exception_ptr& failure);
    void RemoveChild(const ServiceResolver* child);
    std::string Requester() const;

    std::shared_ptr<ServiceResolver> parent_;
    std::vector<Child> children_;
    std::vector<std::shared_ptr<Detail::Registration>> registrations_;
    std::unordered_map<TypeId, Entry> lookup_;
    std::unordered_map<const Detail::Registration*, Detail::Built> shared_;
    std::vector<Owned> owned_;
    std::vector<const Detail::Registration*> constructing_;
    std::vector<std::function<void(ServiceResolver&)>> buildCallbacks_;
    std::vector<IStartupEntry*> entryPoints_;
    bool callbacksRun_ = false;
    bool entryPointsStarted_ = false;
    bool disposed_ = false;
};

// ---- templates ----

template <class T>
requires(!Detail::IsSharedPtr<std::remove_cv_t<T>>::value) void ServiceResolver::Inject(T& target) {
    static_assert(!std::is_base_of_v<Engine::SceneObject, T>, "use Inject(SceneObject&)");
    if constexpr (std::is_base_of_v<IInjectable, T>) {
        InjectOne(static_cast<IInjectable&>(target));
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (auto* injectable = dynamic_cast<IInjectable*>(&target))
            InjectOne(*injectable);
        else
            ThrowIfDisposed();
    } else {
        ThrowIfDisposed();
    }
}

} // namespace Platform::DI
