#pragma once
// ContainerScope: the scene component that owns one container.
//
// When it wakes (or when Build is called, for a scope made with AutoBuild off) it:
//   1. finds its parent scope, building the parent first when it has not been built yet;
//   2. calls Configure, then each installer in order, on a fresh ScopeBuilder;
//   3. builds the container under the parent's (creating its shared instances, see ServiceResolver);
//   4. injects every IInjectable component in the hierarchies of its AutoInjectObjects;
//   5. runs the build callbacks;
//   6. starts its entry points once: at its own Start when it was built on waking, so that every
//      object of the scene being loaded is awake and every scope of it built first; at once when
//      Build is called by hand.
// Destroying it disposes its container, and with it the containers of its child scopes first.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/DI/ServiceInstaller.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/DI/TypeName.h"
#include "platform/Engine/Component.h"
#include "platform/Engine/Ref.h"

namespace Platform::DI {

class ScopeBuilder;

class ContainerScope : public Engine::Component {
public:
    ContainerScope();
    ~ContainerScope() override;

    // The parent scope: a scope of the scene, or found by type in the loaded scenes when this scope
    // builds (for a parent that comes to life with the scene, such as an instantiated root). A set
    // parent that is missing at build time is an InvalidOperationError. Without one this is a root.
    void SetParentScope(Engine::Ref<ContainerScope> parent);
    template <class T> void SetParentScopeType() {
        static_assert(std::is_base_of_v<ContainerScope, T>, "the parent scope type must be a ContainerScope");
        parent_.Reset();
        parentSet_ = false;
        parentFinder_ = [] { return static_cast<ContainerScope*>(Engine::FindObjectOfType<T>(true)); };
        parentTypeName_ = TypeName<T>();
    }
    // The parent this scope was built under, or missing.
    Engine::Ref<ContainerScope> ParentScope() const { return builtParent_; }

    // Installers run after Configure, in order.
    std::vector<std::shared_ptr<ServiceInstaller>>& Installers() { return installers_; }
    // Scene objects whose IInjectable components are injected once the container is built.
    std::vector<Engine::Ref<Engine::SceneObject>>& AutoInjectObjects() { return autoInjectObjects_; }

    // On by default: the scope builds when it wakes.
    bool AutoBuild() const { return autoBuild_; }
    void SetAutoBuild(bool autoBuild) { autoBuild_ = autoBuild; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Builds the scope now. Fails with InvalidOperationError when it is built already.
    void Build();
    bool IsBuilt() const { return resolver_ != nullptr; }
    // The built container; InvalidOperationError before the scope is built.
    std::shared_ptr<ServiceResolver> Resolver() const;

protected:
    virtual void Configure(ScopeBuilder& builder);

private:
    void BuildNow(bool startAtOnce);
    ContainerScope* FindParent() const;

    Engine::Ref<ContainerScope> parent_;
    bool parentSet_ = false;
    std::function<ContainerScope*()> parentFinder_;
    std::string parentTypeName_;
    std::vector<std::shared_ptr<ServiceInstaller>> installers_;
    std::vector<Engine::Ref<Engine::SceneObject>> autoInjectObjects_;
    bool autoBuild_ = true;

    std::shared_ptr<ServiceResolver> resolver_;
    Engine::Ref<ContainerScope> builtParent_;
    bool building_ = false;
    bool entryPointsPending_ = false;
};

} // namespace Platform::DI
