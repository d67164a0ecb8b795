#pragma once
// The bridge to the Android runtime: class and method look-up, the player's current activity,
// calls with arguments, and release of bridged objects. Off Android, IsAndroid() is false and
// every other call throws AndroidUnavailableError.
#include "platform/Core/Errors.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Services::AndroidBridge {

// A bridged Java class or object; id 0 is null.
struct JavaObject {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const JavaObject&) const = default;
};

struct JavaMethod {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const JavaMethod&) const = default;
};

// An argument or a result: null, an int, a string or an object.
using JavaValue = std::variant<std::monostate, std::int32_t, std::string, JavaObject>;

class AndroidUnavailableError : public InvalidOperationError {
public:
    AndroidUnavailableError() : InvalidOperationError("No Android runtime is present") {}
};

// A failure raised inside the Java runtime (an exception thrown by a bridged call).
class JavaError : public Error {
public:
    using Error::Error;
};

class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;
    virtual bool IsAndroid() const = 0;
    virtual JavaObject FindClass(const std::string& name) = 0;
    virtual JavaMethod GetMethod(JavaObject javaClass, const std::string& name,
                                 const std::string& signature) = 0;
    // The engine player's static "currentActivity".
    virtual JavaObject CurrentActivity() = 0;
    virtual JavaValue Call(JavaObject target, JavaMethod method, const std::vector<JavaValue>& args) = 0;
    virtual void Release(JavaObject object) = 0;
};

// The bridge of this run: the desktop one unless another was installed.
std::shared_ptr<IAndroidBridge> Current();
void SetCurrent(std::shared_ptr<IAndroidBridge> bridge);

} // namespace Platform::Services::AndroidBridge
