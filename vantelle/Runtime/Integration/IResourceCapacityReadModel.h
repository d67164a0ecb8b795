#pragma once
#include <cstdint>
#include <string_view>

namespace Marrowfen::Vantelle::Integration {

class IResourceCapacityReadModel {
public:
    virtual ~IResourceCapacityReadModel() = default;
    // False when the resource has no maximum.
    virtual bool TryGetMaxValue(std::string_view resourceKey, std::int32_t& maxValue) const = 0;
};

} // namespace Marrowfen::Vantelle::Integration
