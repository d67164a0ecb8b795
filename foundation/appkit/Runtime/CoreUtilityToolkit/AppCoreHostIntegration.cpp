/*
 * Holds the installed host integration in one shared slot that starts with the fallback and is
 * never null, so Current can dereference it unchecked.
 */
#include "foundation/appkit/Runtime/CoreUtilityToolkit/AppCoreHostIntegration.h"

namespace App {

const std::shared_ptr<IAppCoreHostIntegration>& AppCoreHostIntegration::NullIntegration() {
    static const std::shared_ptr<IAppCoreHostIntegration> fallback =
        std::make_shared<NullAppCoreHostIntegration>();
    return fallback;
}

std::shared_ptr<IAppCoreHostIntegration>& AppCoreHostIntegration::Slot() {
    static std::shared_ptr<IAppCoreHostIntegration> current = NullIntegration();
    return current;
}

// Don't keep the reference: a later Initialize or Reset may release the object behind it.
IAppCoreHostIntegration& AppCoreHostIntegration::Current() {
    return *Slot();
}

void AppCoreHostIntegration::Initialize(std::shared_ptr<IAppCoreHostIntegration> integration) {
    Slot() = integration ? std::move(integration) : NullIntegration();
}

void AppCoreHostIntegration::Reset() {
    Slot() = NullIntegration();
}

} // namespace App
