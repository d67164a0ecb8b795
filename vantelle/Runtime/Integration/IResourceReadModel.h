#pragma once
#include <cstdint>
#include <string_view>

#include "platform/Reactive/EventStream.h"
#include "vantelle/Runtime/Integration/IntegrationTypes.h"

namespace Marrowfen::Vantelle::Integration {

// Changed is raised after Get already returns the new value: subscribers re-read it.
class IResourceReadModel {
public:
    virtual ~IResourceReadModel() = default;
    virtual std::int32_t Get(std::string_view key) const = 0;
    virtual const Platform::Reactive::EventStream<ResourceChanged>& Changed() const = 0;
};

} // namespace Marrowfen::Vantelle::Integration
