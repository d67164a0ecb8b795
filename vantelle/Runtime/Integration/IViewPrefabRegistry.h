#pragma once
#include <optional>
#include <string_view>

#include "platform/Engine/Template.h"

namespace Marrowfen::Vantelle::Integration {

// View templates by resource or view key (exact comparison).
class IViewPrefabRegistry {
public:
    virtual ~IViewPrefabRegistry() = default;
    virtual std::optional<Platform::Engine::Template> GetPrefab(std::string_view key) const = 0;
};

} // namespace Marrowfen::Vantelle::Integration
