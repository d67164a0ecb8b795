#pragma once
// ServiceLocator: a static registry by (type, key) for the few objects that cannot take injection
// (level pages made by the page slider, the debug console's page, the navigation service showing a
// screen of the current scene). The scopes fill it when they are built.
//
// Resolvers are kept as a chain per key: the newest one that is not disposed is handed out, so once
// a scene scope is destroyed the entry falls back to the scope registered before it (the root's)
// and nothing resolves through a disposed container.
//
// Scene components are held without owning them; once destroyed they read as null.
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Core/Errors.h"
#include "platform/DI/ServiceResolver.h"
#include "platform/DI/TypeName.h"
#include "platform/Engine/Ref.h"

namespace Marrowfen::Stickwright::Utils {

class ServiceLocator {
public:
    template <class T> static void Register(std::shared_ptr<T> service) {
        Register<T>(std::string(), std::move(service));
    }
    template <class T> static void Register(const std::string& key, std::shared_ptr<T> service) {
        if constexpr (std::is_same_v<T, Platform::DI::ServiceResolver>)
            RegisterResolver(key, std::move(service));
        else
            Store(Platform::DI::TypeOf<T>(), key, Entry{std::move(service), {}});
    }
    // A scene component, held by a non-owning handle.
    template <class T> static void Register(T& component) { Register<T>(std::string(), component); }
    template <class T> static void Register(const std::string& key, T& component) {
        Platform::Engine::Ref<T> ref(component);
        Entry entry{std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(&component)),
                    [ref] { return !ref.IsMissing(); }};
        Store(Platform::DI::TypeOf<T>(), key, std::move(entry));
    }
    // Untyped: stored under `type` and found by Get of that type. The object's own static type U
    // is kept, so a Get of `type` that is not U fails with InvalidCastError (to register an object
    // under a base type, hand in a pointer of that base type). A void pointer is not checked.
    template <class U>
    static void Register(Platform::DI::TypeId type, const std::string& key, std::shared_ptr<U> service) {
        if (type == Platform::DI::TypeOf<Platform::DI::ServiceResolver>()) {
            if constexpr (std::is_void_v<U> || std::is_convertible_v<U*, Platform::DI::ServiceResolver*>)
                RegisterResolver(key,
                                 std::static_pointer_cast<Platform::DI::ServiceResolver>(std::move(service)));
            else
                ThrowInvalidCast(Platform::DI::TypeName<U>(),
                                 Platform::DI::TypeName<Platform::DI::ServiceResolver>());
            return;
        }
        Entry entry{std::move(service), {}};
        if constexpr (!std::is_void_v<U>) {
            entry.objectType = Platform::DI::TypeOf<U>();
            entry.objectName = &Platform::DI::TypeName<U>;
        }
        Store(type, key, std::move(entry));
    }

    template <class T> static std::shared_ptr<T> Get() { return Get<T>(std::string()); }
    // Null for a stored null (or a destroyed component). Throws KeyNotFoundError for a pair never
    // registered, and InvalidCastError for an object of another type.
    template <class T> static std::shared_ptr<T> Get(const std::string& key) {
        if constexpr (std::is_same_v<T, Platform::DI::ServiceResolver>)
            return GetResolver(key);
        else
            return std::static_pointer_cast<T>(
                Find(Platform::DI::TypeOf<T>(), key, &Platform::DI::TypeName<T>));
    }

    static void Clear();

private:
    struct Entry {
        std::shared_ptr<void> object;
        std::function<bool()> present; // empty: always present
        // The static type of the object handed to an untyped Register; unset: the slot's own type.
        std::optional<Platform::DI::TypeId> objectType;
        std::string (*objectName)() = nullptr;
    };
    using NameOf = std::string (*)();

    static void Store(Platform::DI::TypeId type, const std::string& key, Entry entry);
    static std::shared_ptr<void> Find(Platform::DI::TypeId type, const std::string& key, NameOf name);
    static void RegisterResolver(const std::string& key,
                                 std::shared_ptr<Platform::DI::ServiceResolver> resolver);
    static std::shared_ptr<Platform::DI::ServiceResolver> GetResolver(const std::string& key);
    [[noreturn]] static void ThrowNotFound(const std::string& typeName, const std::string& key);
    [[noreturn]] static void ThrowInvalidCast(const std::string& objectType, const std::string& asType);
};

} // namespace Marrowfen::Stickwright::Utils
