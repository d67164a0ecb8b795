#pragma once
// What a ScopeBuilder records and a ServiceResolver reads. Internal to the container.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/DI/IDisposable.h"
#include "platform/DI/IInjectable.h"
#include "platform/DI/IStartupEntry.h"
#include "platform/DI/ServiceLifetime.h"
#include "platform/DI/TypeName.h"

namespace Platform::DI {
class ServiceResolver;
}

namespace Platform::DI::Detail {

// One object the container holds: a pointer at the registered type, and the roles it plays.
struct Built {
    std::shared_ptr<void> object;
    IInjectable* injectable = nullptr;
    IDisposable* disposable = nullptr;
    IStartupEntry* entry = nullptr;
};

template <class T> Built Describe(std::shared_ptr<T> object) {
    Built built;
    if constexpr (std::is_polymorphic_v<T>) {
        built.injectable = dynamic_cast<IInjectable*>(object.get());
        built.disposable = dynamic_cast<IDisposable*>(object.get());
        built.entry = dynamic_cast<IStartupEntry*>(object.get());
    }
    built.object = std::move(object);
    return built;
}

// Turns a pointer at the registered type into a pointer at one of its interfaces. Going through the
// concrete type keeps the adjustment right under multiple inheritance.
using Caster = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

template <class From, class To> std::shared_ptr<void> CastTo(const std::shared_ptr<void>& object) {
    return std::static_pointer_cast<To>(std::static_pointer_cast<From>(object));
}

struct Exposure {
    TypeId type;
    Caster cast;
};

enum class Source { Factory, Instance, Component };

struct Registration {
    Registration(Source source, ServiceLifetime lifetime, TypeId selfType, std::string name, Caster selfCast)
        : source(source), lifetime(lifetime), selfType(selfType), name(std::move(name)), selfCast(selfCast) {}

    void Expose(TypeId type, Caster cast) {
        exposuresSet = true;
        for (const auto& e : exposures)
            if (e.type == type)
                return;
        exposures.push_back({type, cast});
    }
    // Without As/AsSelf a registration answers for its own type; an entry point answers for nothing.
    std::vector<Exposure> EffectiveExposures() const {
        if (exposuresSet)
            return exposures;
        return {{selfType, selfCast}};
    }

    Source source;
    ServiceLifetime lifetime;
    TypeId selfType;
    std::string name;
    Caster selfCast;
    std::function<Built(ServiceResolver&)> create; // Source::Factory
    Built instance;                                // Source::Instance and Source::Component
    std::function<bool()> present;                 // Source::Component: false once it is destroyed
    std::vector<Exposure> exposures;
    bool exposuresSet = false;
    bool entryPoint = false;
};

} // namespace Platform::DI::Detail
