/*
 * Ties a service container to the life of a scene object. Awake or an explicit Build leads to
 * BuildNow, which builds an unbuilt parent first, gathers registrations, creates the resolver,
 * injects the listed objects and runs the build callbacks. Entry points start at once or wait for
 * Start, and OnDestroy disposes the resolver.
 */
#include "platform/DI/ContainerScope.h"

#include "platform/DI/ScopeBuilder.h"
#include "platform/Engine/SceneObject.h"

namespace Platform::DI {

ContainerScope::ContainerScope() = default;

ContainerScope::~ContainerScope() {
    // A scope destroyed before it woke never reached OnDestroy.
    if (resolver_ && !resolver_->IsDisposed()) {
        // An exception leaving a destructor would end the program, so it is logged instead.
        try {
            resolver_->Dispose();
        } catch (...) {
            ServiceResolver::LogDisposeFailure(std::current_exception());
        }
    }
}

void ContainerScope::SetParentScope(Engine::Ref<ContainerScope> parent) {
    // Read before the move on the next line empties the argument.
    parentSet_ = !parent.IsMissing();
    parent_ = std::move(parent);
    parentFinder_ = nullptr;
    parentTypeName_.clear();
}

void ContainerScope::Configure(ScopeBuilder&) {}

void ContainerScope::Awake() {
    // A child's build may already have built this scope, so Awake skips it, whereas Build throws
    // in that case.
    if (autoBuild_ && !IsBuilt() && !building_)
        BuildNow(false);
}

void ContainerScope::Start() {
    if (entryPointsPending_) {
        entryPointsPending_ = false;
        resolver_->StartEntryPoints();
    }
}

void ContainerScope::OnDestroy() {
    // Cleared first, so a later Start cannot run entry points on a disposed resolver.
    entryPointsPending_ = false;
    if (resolver_)
        resolver_->Dispose();
}

void ContainerScope::Build() {
    if (IsBuilt() || building_)
        throw InvalidOperationError("The scope '" + Name() + "' is already built.");
    BuildNow(true);
}

std::shared_ptr<ServiceResolver> ContainerScope::Resolver() const {
    if (!resolver_)
        throw InvalidOperationError("The scope '" + Name() + "' is not built yet.");
    return resolver_;
}

// A finder takes precedence over a set parent. A parent that was set but has since gone missing is
// an error, so the scope is not silently built without it.
ContainerScope* ContainerScope::FindParent() const {
    if (parentFinder_) {
        ContainerScope* found = parentFinder_();
        if (found == nullptr || found == this)
            throw InvalidOperationError("The parent scope " + parentTypeName_ + " of '" + Name() +
                                        "' was not found.");
        return found;
    }
    if (parentSet_ && parent_.IsMissing())
        throw InvalidOperationError("The parent scope of '" + Name() + "' is missing.");
    return parent_.Get();
}

void ContainerScope::BuildNow(bool startAtOnce) {
    if (IsDestroyed())
        throw InvalidOperationError("The scope '" + Name() + "' has been destroyed.");
    building_ = true;
    // Clears the flag on each way out, including exceptions, so a failed build can be tried again.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{building_};

    std::shared_ptr<ServiceResolver> parentResolver;
    if (ContainerScope* parent = FindParent()) {
        if (!parent->IsBuilt()) {
            // A parent still configuring has no container to build under (a cycle of parents ends here too).
            if (parent->building_)
                throw InvalidOperationError("The parent scope of '" + Name() + "' is still being built.");
            // Passing false leaves the parent's entry points to its own Start, unless it has
            // already started.
            parent->BuildNow(false);
        }
        parentResolver = parent->resolver_;
        builtParent_ = Engine::Ref<ContainerScope>(parent);
    }

    ScopeBuilder builder;
    Configure(builder);
    for (const auto& installer : installers_)
        if (installer)
            installer->Install(builder);

    // Stored before injection and the callbacks, so Resolver() already answers while they run.
    resolver_ = ServiceResolver::Create(std::move(builder), parentResolver);
    for (const auto& object : autoInjectObjects_)
        if (object)
            resolver_->Inject(*object);
    resolver_->RunBuildCallbacks();
    // Once Start has run nothing would pick up the pending flag, so a late build starts its entry
    // points here.
    if (startAtOnce || HasStarted())
        resolver_->StartEntryPoints();
    else
        entryPointsPending_ = true;
}

} // namespace Platform::DI
