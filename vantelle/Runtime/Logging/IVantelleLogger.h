#pragma once
#include <string_view>

#include "platform/Engine/EngineObject.h"

namespace Marrowfen::Vantelle::Logging {

// A host's sink for the framework's log entries. context is the object an entry refers to, if any.
class IVantelleLogger {
public:
    virtual ~IVantelleLogger() = default;
    virtual void Info(std::string_view message, const Platform::Engine::EngineObject* context) = 0;
    virtual void Warning(std::string_view message, const Platform::Engine::EngineObject* context) = 0;
    virtual void Error(std::string_view message, const Platform::Engine::EngineObject* context) = 0;
};

} // namespace Marrowfen::Vantelle::Logging
