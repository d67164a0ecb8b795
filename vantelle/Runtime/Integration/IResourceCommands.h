#pragma once
#include <cstdint>
#include <string>

#include "platform/Async/FrameTask.h"
#include "platform/Async/StopToken.h"

namespace Marrowfen::Vantelle::Integration {

class IResourceCommands {
public:
    virtual ~IResourceCommands() = default;
    // Commits a signed change; the host publishes it on IResourceReadModel::Changed.
    virtual void Add(const std::string& key, std::int32_t delta) = 0;
    // False leaves the resource unchanged.
    virtual Platform::Async::FrameTask<bool>
    TrySpendAsync(std::string key, std::int32_t amount,
                  Platform::Async::StopToken cancellationToken = {}) = 0;
};

} // namespace Marrowfen::Vantelle::Integration
