/*
 * Keeps the one logger slot in a function-local static, built on first use, so calls made during
 * static initialization still find it constructed.
 */
#include "vantelle/Runtime/Logging/VantelleRuntimeLog.h"

namespace Marrowfen::Vantelle::Logging::VantelleRuntimeLog {

namespace {
std::shared_ptr<IVantelleLogger>& Slot() {
    static std::shared_ptr<IVantelleLogger> logger;
    return logger;
}
} // namespace

const std::shared_ptr<IVantelleLogger>& Logger() {
    return Slot();
}

void SetLogger(std::shared_ptr<IVantelleLogger> logger) {
    Slot() = std::move(logger);
}

} // namespace Marrowfen::Vantelle::Logging::VantelleRuntimeLog
