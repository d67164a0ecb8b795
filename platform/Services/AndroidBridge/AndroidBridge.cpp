/*
 * Keeps the process-wide bridge in a function-local static, created on first use, which Current
 * and SetCurrent share.
 */
#include "platform/Services/AndroidBridge/DesktopAndroidBridge.h"
#include "platform/Services/AndroidBridge/IAndroidBridge.h"

namespace Platform::Services::AndroidBridge {

namespace {
std::shared_ptr<IAndroidBridge>& Slot() {
    static std::shared_ptr<IAndroidBridge> bridge = std::make_shared<DesktopAndroidBridge>();
    return bridge;
}
} // namespace

std::shared_ptr<IAndroidBridge> Current() {
    return Slot();
}
void SetCurrent(std::shared_ptr<IAndroidBridge> bridge) {
    // Null restores the desktop bridge, so Current does not return null.
    Slot() = bridge ? std::move(bridge) : std::make_shared<DesktopAndroidBridge>();
}

} // namespace Platform::Services::AndroidBridge
