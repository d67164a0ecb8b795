#pragma once
// The framework's logging facade. It exists only in builds that define Vantelle_LOGS: there the
// VANTELLE_LOG_* macros call VantelleRuntimeLog, which forwards to the host's Logger or, when none
// is set, to the engine log. In every other build the macros vanish with their arguments, which
// is why they are macros and not functions.
#include <memory>
#include <string_view>

#include "platform/Core/Log.h"
#include "vantelle/Runtime/Logging/IVantelleLogger.h"

namespace Marrowfen::Vantelle::Logging {

// A namespace rather than a class, so that builds with and without Vantelle_LOGS agree on every
// definition they share.
namespace VantelleRuntimeLog {

// The host's logger; none at start.
const std::shared_ptr<IVantelleLogger>& Logger();
void SetLogger(std::shared_ptr<IVantelleLogger> logger);

#ifdef Vantelle_LOGS
inline void Info(std::string_view message, const Platform::Engine::EngineObject* context = nullptr) {
    if (const auto logger = Logger())
        logger->Info(message, context);
    else
        Platform::Log::Info(message);
}
inline void Warning(std::string_view message, const Platform::Engine::EngineObject* context = nullptr) {
    if (const auto logger = Logger())
        logger->Warning(message, context);
    else
        Platform::Log::Warning(message);
}
inline void Error(std::string_view message, const Platform::Engine::EngineObject* context = nullptr) {
    if (const auto logger = Logger())
        logger->Error(message, context);
    else
        Platform::Log::Error(message);
}
#endif

} // namespace VantelleRuntimeLog

} // namespace Marrowfen::Vantelle::Logging

#ifdef Vantelle_LOGS
#define VANTELLE_LOG_INFO(...) ::Marrowfen::Vantelle::Logging::VantelleRuntimeLog::Info(__VA_ARGS__)
#define VANTELLE_LOG_WARNING(...) ::Marrowfen::Vantelle::Logging::VantelleRuntimeLog::Warning(__VA_ARGS__)
#define VANTELLE_LOG_ERROR(...) ::Marrowfen::Vantelle::Logging::VantelleRuntimeLog::Error(__VA_ARGS__)
#else
#define VANTELLE_LOG_INFO(...) ((void)0)
#define VANTELLE_LOG_WARNING(...) ((void)0)
#define VANTELLE_LOG_ERROR(...) ((void)0)
#endif
