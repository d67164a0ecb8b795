/*
 * Keeps two program-wide registries: objects filed under type and key, and chains of resolvers
 * filed under key alone. Store and RegisterResolver fill them, Find and GetResolver read them and
 * throw when nothing was registered, and Clear empties both. Disposed resolvers are swept out when
 * their chain is next registered to or read.
 */
#include "game/Code/Utils/ServiceLocator.h"

#include <algorithm>

namespace Marrowfen::Stickwright::Utils {

using Platform::DI::ServiceResolver;
using Platform::DI::TypeId;

namespace {

struct Slot {
    TypeId type;
    std::string key;
    bool operator<(const Slot& other) const {
        if (type != other.type)
            return type < other.type;
        return key < other.key;
    }
};

// A template so that it can name the locator's private entry type from inside its members.
template <class E> std::map<Slot, E>& Services() {
    static std::map<Slot, E> services;
    return services;
}

// Per key, the resolvers in registration order; a key that was registered but whose resolvers are
// all disposed stays known, so Get reports the fallback failure instead of "not found".
std::map<std::string, std::vector<std::shared_ptr<ServiceResolver>>>& Resolvers() {
    static std::map<std::string, std::vector<std::shared_ptr<ServiceResolver>>> resolvers;
    return resolvers;
}

void DropDisposed(std::vector<std::shared_ptr<ServiceResolver>>& chain) {
    // A null entry is not dropped; the test for it only guards the call.
    std::erase_if(chain, [](const auto& r) { return r && r->IsDisposed(); });
}

} // namespace

void ServiceLocator::Store(TypeId type, const std::string& key, Entry entry) {
    // A second object under the same type and key replaces the first.
    Services<Entry>().insert_or_assign(Slot{type, key}, std::move(entry));
}

// The type's name comes as a callback, so its text is built only on the way to an error.
std::shared_ptr<void> ServiceLocator::Find(TypeId type, const std::string& key, NameOf name) {
    auto& services = Services<Entry>();
    auto it = services.find(Slot{type, key});
    if (it == services.end())
        ThrowNotFound(name(), key);
    const Entry& entry = it->second;
    // This check comes before the presence check, so an entry that holds an object of another type
    // throws even if that object is no longer present; a matching one gives null then.
    if (entry.objectType && *entry.objectType != type && entry.object)
        ThrowInvalidCast(entry.objectName ? entry.objectName() : std::string("?"), name());
    if (entry.present && !entry.present())
        return nullptr;
    return entry.object;
}

void ServiceLocator::RegisterResolver(const std::string& key, std::shared_ptr<ServiceResolver> resolver) {
    auto& chain = Resolvers()[key];
    DropDisposed(chain);
    // Registering a resolver again moves it to the end instead of listing it twice: A, B, then A
    // leaves B, A.
    std::erase(chain, resolver);
    chain.push_back(std::move(resolver));
}

std::shared_ptr<ServiceResolver> ServiceLocator::GetResolver(const std::string& key) {
    auto& resolvers = Resolvers();
    auto it = resolvers.find(key);
    if (it == resolvers.end())
        ThrowNotFound(Platform::DI::TypeName<ServiceResolver>(), key);
    auto& chain = it->second;
    DropDisposed(chain);
    if (chain.empty())
        throw Platform::InvalidOperationError("Every ServiceResolver registered with key \"" + key +
                                              "\" has been disposed.");
    // The newest live resolver wins: with A then B registered, B is returned, and once B is
    // disposed the sweep above leaves A.
    return chain.back();
}

void ServiceLocator::Clear() {
    // Unlike disposal, this forgets the keys too, so a later GetResolver reports "not found".
    Services<Entry>().clear();
    Resolvers().clear();
}

void ServiceLocator::ThrowNotFound(const std::string& typeName, const std::string& key) {
    throw Platform::KeyNotFoundError("Service not found for type " + typeName + " with key \"" + key + "\"");
}

void ServiceLocator::ThrowInvalidCast(const std::string& objectType, const std::string& asType) {
    throw Platform::InvalidCastError("Unable to cast object of type '" + objectType + "' to type '" + asType +
                                     "'.");
}

} // namespace Marrowfen::Stickwright::Utils
