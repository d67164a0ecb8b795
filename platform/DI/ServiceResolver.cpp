/*
 * Turns a builder's registrations into live objects and tears them down again. A request walks
 * from the asking scope up through its parents to the nearest registration, whose object is then
 * handed over as it is, taken from a scope's cache, or constructed and injected. Shared objects
 * are recorded in creation order, and disposal walks that record backwards. A child holds its
 * parent strongly while the parent holds the child weakly, so whoever creates a child must keep
 * it.
 */
#include "platform/DI/ServiceResolver.h"

#include <algorithm>
#include <utility>

#include "platform/Core/Log.h"
#include "platform/DI/ScopeBuilder.h"
#include "platform/Engine/SceneObject.h"
#include "platform/Engine/Template.h"

namespace Platform::DI {

namespace {

// Keeps a registration on the stack of objects under construction while its factory and its
// injection run, so a dependency cycle is reported instead of recursing without end.
class ConstructionGuard {
public:
    ConstructionGuard(std::vector<const Detail::Registration*>& stack,
                      const Detail::Registration& registration)
        : stack_(stack) {
        stack_.push_back(&registration);
    }
    // Runs on exceptions too, so a failed factory leaves no stale entry that a later attempt would
    // mistake for a cycle.
    ~ConstructionGuard() { stack_.pop_back(); }
    ConstructionGuard(const ConstructionGuard&) = delete;
    ConstructionGuard& operator=(const ConstructionGuard&) = delete;

private:
    std::vector<const Detail::Registration*>& stack_;
};

} // namespace

ServiceResolver::ServiceResolver(Key, std::shared_ptr<ServiceResolver> parent) : parent_(std::move(parent)) {}

ServiceResolver::~ServiceResolver() {
    try {
        Dispose();
    } catch (...) {
        LogDisposeFailure(std::current_exception());
    }
}

void ServiceResolver::LogDisposeFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Log::Error(std::string("[ServiceResolver] Dispose failed: ") + e.what());
    } catch (...) {
        Log::Error("[ServiceResolver] Dispose failed.");
    }
}

std::shared_ptr<ServiceResolver> ServiceResolver::Create(ScopeBuilder&& builder,
                                                         std::shared_ptr<ServiceResolver> parent) {
    if (parent)
        parent->ThrowIfDisposed();
    // Owned by a shared pointer before any factory runs, because factories may resolve
    // ServiceResolver or create child scopes, and both need shared_from_this.
    auto resolver = std::make_shared<ServiceResolver>(Key{}, parent);
    resolver->registrations_ = std::move(builder.registrations_);
    resolver->buildCallbacks_ = std::move(builder.buildCallbacks_);
    builder.registrations_.clear();
    builder.buildCallbacks_.clear();
    // Replacing affects lookup only: of two singleton factories for the same type, the second
    // answers requests, yet both are constructed below.
    for (const auto& registration : resolver->registrations_)
        for (const auto& exposure : registration->EffectiveExposures())
            resolver->lookup_.insert_or_assign(exposure.type, Entry{registration.get(), exposure.cast});
    if (parent)
        parent->children_.push_back({resolver.get(), resolver});

    try {
        for (const auto& registration : resolver->registrations_) {
            if (registration->source != Detail::Source::Factory)
                continue;
            if (registration->lifetime != ServiceLifetime::Transient) {
                // An earlier factory may already have pulled this one in, and then the cached
                // object comes back. Entry points are listed in registration order either way.
                const Detail::Built& built = resolver->Shared(*registration);
                if (registration->entryPoint)
                    resolver->entryPoints_.push_back(built.entry);
            } else if (registration->entryPoint) {
                // The scope holds the one transient entry point it starts.
                Detail::Built built = resolver->Construct(*registration);
                resolver->owned_.push_back({built.object, {}, built.disposable});
                resolver->entryPoints_.push_back(built.entry);
            }
        }
    } catch (...) {
        try {
            resolver->Dispose();
        } catch (...) {
            LogDisposeFailure(std::current_exception()); // the build failure is the one to report
        }
        throw;
    }
    return resolver;
}

void ServiceResolver::RunBuildCallbacks() {
    ThrowIfDisposed();
    if (callbacksRun_)
        return;
    callbacksRun_ = true;
    // Moved to a local because a callback may dispose the scope, which clears the member during
    // the loop.
    auto callbacks = std::move(buildCallbacks_);
    buildCallbacks_.clear();
    for (auto& callback : callbacks)
        callback(*this);
}

void ServiceResolver::StartEntryPoints() {
    ThrowIfDisposed();
    if (entryPointsStarted_)
        return;
    entryPointsStarted_ = true;
    auto entries = entryPoints_;
    for (IStartupEntry* entry : entries) {
        if (disposed_)
            return; // an entry point may end its own scope
        entry->Start();
    }
}

std::shared_ptr<void> ServiceResolver::ResolveErased(TypeId type, NameOf name, bool required) {
    ThrowIfDisposed();
    if (type == TypeOf<ServiceResolver>())
        return shared_from_this();
    for (ServiceResolver* scope = this; scope != nullptr; scope = scope->parent_.get()) {
        auto it = scope->lookup_.find(type);
        if (it == scope->lookup_.end())
            continue;
        // The nearest registration decides: if it is a destroyed scene component, the search does
        // not go on to a parent's registration.
        std::shared_ptr<void> object = Obtain(*it->second.registration, *scope, required);
        return object ? it->second.cast(object) : nullptr;
    }
    if (!required)
        return nullptr;
    throw InvalidOperationError("No registration for " + name() + Requester() + ".");
}

// Constructs nothing and does not check presence, so a destroyed component still counts as
// registered although TryResolve gives null for it.
bool ServiceResolver::IsRegistered(TypeId type) const {
    ThrowIfDisposed();
    if (type == TypeOf<ServiceResolver>())
        return true;
    for (const ServiceResolver* scope = this; scope != nullptr; scope = scope->parent_.get())
        if (scope->lookup_.contains(type))
            return true;
    return false;
}

// Runs on the asking scope, with holder being the scope whose registration matched. If a child
// asks for a Singleton of the root, the root constructs and caches it, and its factory sees only
// what the root can resolve; a Scoped one is constructed and cached in the child.
std::shared_ptr<void> ServiceResolver::Obtain(const Detail::Registration& registration,
                                              ServiceResolver& holder, bool required) {
    switch (registration.source) {
    case Detail::Source::Instance:
        return registration.instance.object;
    case Detail::Source::Component:
        if (registration.present())
            return registration.instance.object;
        if (required)
            throw InvalidOperationError("The scene component registered as " + registration.name +
                                        " has been destroyed" + Requester() + ".");
        return nullptr;
    case Detail::Source::Factory:
        break;
    }
    switch (registration.lifetime) {
    case ServiceLifetime::Singleton:
        return holder.Shared(registration).object;
    case ServiceLifetime::Scoped:
        return Shared(registration).object;
    case ServiceLifetime::Transient:
        break;
    }
    Detail::Built built = Construct(registration);
    // Held weakly, so the scope does not prolong the life of an object its requester has dropped.
    if (built.disposable)
        owned_.push_back({{}, built.object, built.disposable});
    return built.object;
}

// The returned reference stays valid while other objects are added, since unordered_map does not
// move its elements, but not past Dispose. When construction throws nothing is cached, so the next
// request tries again.
const Detail::Built& ServiceResolver::Shared(const Detail::Registration& registration) {
    if (auto it = shared_.find(&registration); it != shared_.end())
        return it->second;
    Detail::Built built = Construct(registration);
    // Recorded only after construction, so dependencies come first: if A's factory is the first to
    // resolve B, owned_ holds B, then A, and Dispose takes A before B.
    owned_.push_back({built.object, {}, built.disposable});
    return shared_.emplace(&registration, std::move(built)).first->second;
}

// The stack holds unfinished objects only, so asking twice in turn for a transient passes, while A
// needing B needing A fails with "Circular dependency: A -> B -> A." The guard also covers Inject,
// so a cycle that closes there is caught too.
Detail::Built ServiceResolver::Construct(const Detail::Registration& registration) {
    if (std::find(constructing_.begin(), constructing_.end(), &registration) != constructing_.end()) {
        std::string chain;
        for (const auto* r : constructing_)
            chain += r->name + " -> ";
        throw InvalidOperationError("Circular dependency: " + chain + registration.name + ".");
    }
    ConstructionGuard guard(constructing_, registration);
    Detail::Built built = registration.create(*this);
    if (built.injectable)
        built.injectable->Inject(*this);
    return built;
}

void ServiceResolver::Inject(Engine::SceneObject& root) {
    ThrowIfDisposed();
    for (IInjectable* target : root.GetComponentsInChildren<IInjectable>(true))
        target->Inject(*this);
}

// The target is not recorded in owned_, so the scope neither keeps it alive nor disposes it.
void ServiceResolver::InjectOne(IInjectable& target) {
    ThrowIfDisposed();
    target.Inject(*this);
}

Engine::InstantiateOptions ServiceResolver::InjectingOptions() {
    ThrowIfDisposed();
    Engine::InstantiateOptions options;
    // The engine destroys the copy when this throws.
    options.beforeWake = [this](Engine::SceneObject& root) { Inject(root); };
    return options;
}

Engine::SceneObject& ServiceResolver::Instantiate(const Engine::Template& source,
                                                  Engine::SceneObject* parent) {
    return Engine::Instantiate(source, parent, InjectingOptions());
}

Engine::SceneObject& ServiceResolver::Instantiate(const Engine::Template& source, Engine::SceneObject* parent,
                                                  Engine::Vector3 position, Engine::Quaternion rotation) {
    Engine::InstantiateOptions options = InjectingOptions();
    options.position = position;
    options.rotation = rotation;
    return Engine::Instantiate(source, parent, options);
}

Engine::SceneObject& ServiceResolver::Instantiate(const Engine::SceneObject& original,
                                                  Engine::SceneObject* parent) {
    return Engine::Instantiate(original, parent, InjectingOptions());
}

std::shared_ptr<ServiceResolver>
ServiceResolver::CreateChild(const std::function<void(ScopeBuilder&)>& configure) {
    ThrowIfDisposed();
    ScopeBuilder builder;
    if (configure)
        configure(builder);
    auto child = Create(std::move(builder), shared_from_this());
    child->RunBuildCallbacks();
    child->StartEntryPoints();
    return child;
}

void ServiceResolver::Dispose() {
    if (disposed_)
        return;
    // Set first, so a nested call returns at once and a service that tries to resolve from this
    // scope during its own Dispose gets ObjectDisposedError.
    disposed_ = true;
    // One failure does not stop the rest: the first is kept and rethrown once everything is
    // released, later ones are dropped.
    std::exception_ptr failure;
    // Each child calls RemoveChild on this scope while it is disposed; emptying the member first
    // keeps the list in this loop unchanged.
    auto children = std::move(children_);
    children_.clear();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto child = it->weak.lock()) {
            try {
                child->Dispose();
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
        }
    }
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) {
        if (!it->disposable)
            continue;
        // A transient that is gone has already been destroyed by its last holder.
        std::shared_ptr<void> alive = it->strong ? it->strong : it->weak.lock();
        if (!alive)
            continue;
        try {
            it->disposable->Dispose();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    entryPoints_.clear();
    // Cleared before owned_, so that the references popped below are the container's last ones to
    // these objects and set the order of release.
    shared_.clear();
    while (!owned_.empty())
        owned_.pop_back(); // newest first, as they were disposed
    lookup_.clear();
    buildCallbacks_.clear();
    registrations_.clear();
    if (parent_) {
        parent_->RemoveChild(this);
        parent_.reset();
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Compares addresses because a child being destroyed can no longer be locked through its weak
// pointer.
void ServiceResolver::RemoveChild(const ServiceResolver* child) {
    std::erase_if(children_, [child](const Child& c) { return c.raw == child; });
}

void ServiceResolver::ThrowIfDisposed() const {
    if (disposed_)
        throw ObjectDisposedError("ServiceResolver");
}

// Names the innermost object under construction in this scope: if the factory of Loader asks for
// an unregistered ISettings, the error ends with "(needed by Loader)." Outside construction it
// adds nothing.
std::string ServiceResolver::Requester() const {
    if (constructing_.empty())
        return {};
    return " (needed by " + constructing_.back()->name + ")";
}

} // namespace Platform::DI
