#pragma once
#include <type_traits>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"
#include "platform/Engine/Ref.h"
#include "vantelle/Runtime/Core/WindowBehaviour.h"

namespace Marrowfen::Vantelle::Integration {

// Window templates by a host's window id.
template <class TId> class IWindowPrefabRegistry {
    static_assert(std::is_enum_v<TId>, "window ids are enum values");

public:
    virtual ~IWindowPrefabRegistry() = default;
    // The window on the root of the id's template; one load per id, shared by concurrent requests.
    virtual Platform::Async::FrameTask<Platform::Engine::Ref<Core::WindowBehaviour>>
    LoadWindowPrefabAsync(TId id, Platform::Async::StopToken cancellationToken = {}) = 0;
    // Forgets the id's template and releases its asset.
    virtual void Release(TId id) = 0;
    virtual void ReleaseAll() = 0;
};

} // namespace Marrowfen::Vantelle::Integration
