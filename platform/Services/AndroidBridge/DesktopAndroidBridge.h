/*
 * Answers for a platform without Java: look-ups and calls throw, so callers should ask IsAndroid
 * first.
 */
#pragma once
#include "platform/Services/AndroidBridge/IAndroidBridge.h"

namespace Platform::Services::AndroidBridge {

// The bridge where no Android runtime exists.
class DesktopAndroidBridge final : public IAndroidBridge {
public:
    bool IsAndroid() const override { return false; }
    JavaObject FindClass(const std::string&) override { throw AndroidUnavailableError(); }
    JavaMethod GetMethod(JavaObject, const std::string&, const std::string&) override {
        throw AndroidUnavailableError();
    }
    JavaObject CurrentActivity() override { throw AndroidUnavailableError(); }
    JavaValue Call(JavaObject, JavaMethod, const std::vector<JavaValue>&) override {
        throw AndroidUnavailableError();
    }
    // Does nothing instead of throwing, so clean-up code may call it unconditionally; this bridge
    // hands out no objects.
    void Release(JavaObject) override {}
};

} // namespace Platform::Services::AndroidBridge
