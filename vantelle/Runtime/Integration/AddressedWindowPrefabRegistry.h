#pragma once
// AddressedWindowPrefabRegistry<TId>: window templates by a host's window id, loaded by address.
// The first request for an id starts one load; requests arriving while it runs wait for that same
// load (each may stop waiting with its own token; only the starter's token ends the load); a
// loaded template is served from the cache; each id's asset handle is held until released.
// A host derives one concrete class per id enum and fills Entries.
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/Async/Awaiters.h"
#include "platform/Core/Errors.h"
#include "platform/DI/TypeName.h"
#include "vantelle/Runtime/Integration/IAssetLoader.h"
#include "vantelle/Runtime/Integration/IWindowPrefabRegistry.h"
#include "vantelle/Runtime/Utils/EnumText.h"
#include "vantelle/Runtime/Utils/ShortTypeName.h"
#include "vantelle/Runtime/Utils/TextUtils.h"

namespace Marrowfen::Vantelle::Integration {

template <class TId> class AddressedWindowPrefabRegistry : public IWindowPrefabRegistry<TId> {
public:
    struct Entry {
        TId Id{};
        std::string Address;
    };

    // Searched in order; the first entry of an id wins.
    std::vector<Entry> Entries;

    // A registry that goes ends its loads in flight too.
    ~AddressedWindowPrefabRegistry() override {
        state_->cache.clear();
        ReleaseHandles(*state_, [](TId) { return true; });
    }

    Platform::Async::FrameTask<Platform::Engine::Ref<Core::WindowBehaviour>>
    LoadWindowPrefabAsync(TId id, Platform::Async::StopToken cancellationToken = {}) override {
        Request request{Utils::ShortTypeName(Platform::DI::DemangledName(typeid(*this))), Utils::EnumText(id),
                        GetAddress(id)};
        return Load(state_, id, std::move(request), std::move(cancellationToken));
    }

    // Neither release touches a load in flight: it goes on for its waiters, keeps its handle and
    // caches its template when it lands, so a later release lets that go.
    void Release(TId id) override {
        state_->cache.erase(id);
        if (!state_->inFlightLoads.contains(id))
            ReleaseHandle(*state_, id);
    }

    void ReleaseAll() override {
        state_->cache.clear();
        ReleaseHandles(*state_, [this](TId id) { return !state_->inFlightLoads.contains(id); });
    }

protected:
    explicit AddressedWindowPrefabRegistry(std::shared_ptr<IAssetLoader> loader)
        : state_(std::make_shared<State>()) {
        if (!loader)
            throw Platform::ArgumentNullError("loader");
        state_->loader = std::move(loader);
    }

    std::string GetAddress(TId id) const {
        for (const Entry& entry : Entries)
            if (entry.Id == id)
                return entry.Address;
        return {};
    }

private:
    using WindowRef = Platform::Engine::Ref<Core::WindowBehaviour>;

    // Shared with the loads in flight, which may outlive the registry.
    struct State {
        std::shared_ptr<IAssetLoader> loader;
        std::map<TId, WindowRef> cache;
        std::map<TId, AssetLoadHandle> handles;
        std::map<TId, Platform::Async::FrameTask<WindowRef>> inFlightLoads;
    };
    struct Request {
        std::string className;
        std::string idText;
        std::string address;
    };

    static void ReleaseHandle(State& state, TId id) {
        const auto it = state.handles.find(id);
        if (it == state.handles.end())
            return;
        AssetLoadHandle handle = it->second;
        state.handles.erase(it);
        handle.Release();
    }

    template <class Predicate> static void ReleaseHandles(State& state, Predicate shouldRelease) {
        std::vector<AssetLoadHandle> released;
        for (auto it = state.handles.begin(); it != state.handles.end();) {
            if (shouldRelease(it->first)) {
                released.push_back(it->second);
                it = state.handles.erase(it);
            } else {
                ++it;
            }
        }
        // Released after the map is settled: a release may end a load whose waiters call back in.
        for (AssetLoadHandle& handle : released)
            handle.Release();
    }

    static Platform::Async::FrameTask<WindowRef> Load(std::shared_ptr<State> state, TId id, Request request,
                                                      Platform::Async::StopToken token) {
        if (const auto it = state->cache.find(id); it != state->cache.end() && !it->second.IsMissing())
            co_return it->second;
        if (const auto it = state->inFlightLoads.find(id); it != state->inFlightLoads.end()) {
            const auto running = it->second;
            if (token.CanBeCanceled())
                co_return co_await Platform::Async::WithCancellation(running, token);
            co_return co_await running;
        }
        const auto task = LoadInternal(state, id, std::move(request), token);
        state->inFlightLoads.insert_or_assign(id, task);
        const auto forget = [&] {
            if (const auto it = state->inFlightLoads.find(id);
                it != state->inFlightLoads.end() && it->second == task)
                state->inFlightLoads.erase(it);
        };
        try {
            WindowRef window = co_await task;
            forget();
            co_return window;
        } catch (...) {
            forget();
            throw;
        }
    }

    static Platform::Async::FrameTask<WindowRef>
    LoadInternal(std::shared_ptr<State> state, TId id, Request request, Platform::Async::StopToken token) {
        const std::string service = state->loader->Name();
        if (Utils::IsBlank(request.address))
            throw Platform::KeyNotFoundError(request.className + ": no " + service + " address mapped for '" +
                                             request.idText + "'.");
        // A template cached earlier and destroyed since still holds its handle: let it go first.
        ReleaseHandle(*state, id);
        AssetLoadHandle handle = state->loader->LoadTemplateAsync(request.address);
        state->handles.insert_or_assign(id, handle);
        const std::string where = "'" + request.idText + "' ('" + request.address + "')";
        try {
            Platform::Engine::Ref<Platform::Engine::SceneObject> loaded;
            if (token.CanBeCanceled())
                loaded = co_await Platform::Async::WithCancellation(handle.Task(), token);
            else
                loaded = co_await handle.Task();
            if (!handle.IsValid())
                throw Platform::InvalidOperationError(request.className + ": " + service +
                                                      " handle is invalid for " + where + ".");
            if (handle.Status() != AssetLoadStatus::Succeeded)
                throw Platform::InvalidOperationError(
                    request.className + ": " + service + " failed to load " + where +
                    ", Status=" + AssetLoadStatusName(handle.Status()) + ".");
            if (loaded.IsMissing())
                throw Platform::InvalidOperationError(request.className + ": " + service +
                                                      " returned null for " + where + ".");
            auto* window = loaded->GetComponent<Core::WindowBehaviour>();
            if (window == nullptr)
                throw Platform::InvalidOperationError(request.className + ": prefab '" + loaded->Name() +
                                                      "' (" + request.address +
                                                      ") does not have WindowBehaviour on root.");
            const WindowRef result(window);
            state->cache.insert_or_assign(id, result);
            co_return result;
        } catch (...) {
            state->cache.erase(id);
            ReleaseHandle(*state, id);
            throw;
        }
    }

    std::shared_ptr<State> state_;
};

} // namespace Marrowfen::Vantelle::Integration
