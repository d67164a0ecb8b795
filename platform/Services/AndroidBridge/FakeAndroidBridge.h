#pragma once
// A scripted Android runtime for tests: an activity with its files directories and shared
// preferences, bridged objects counted so that a test can see that every one was released.
#include "platform/Services/AndroidBridge/IAndroidBridge.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Platform::Services::AndroidBridge {

class FakeAndroidBridge final : public IAndroidBridge {
public:
    // The absolute paths the activity reports; none makes getAbsolutePath return null.
    std::optional<std::string> filesDir;
    std::optional<std::string> externalFilesDir;
    // Preference files by name, each a map of int keys.
    std::map<std::string, std::map<std::string, std::int32_t>> sharedPreferences;
    // Makes every call fail with a JavaError, as a broken runtime would.
    bool failCalls = false;

    bool IsAndroid() const override { return true; }
    JavaObject FindClass(const std::string& name) override;
    JavaMethod GetMethod(JavaObject javaClass, const std::string& name,
                         const std::string& signature) override;
    JavaObject CurrentActivity() override;
    JavaValue Call(JavaObject target, JavaMethod method, const std::vector<JavaValue>& args) override;
    void Release(JavaObject object) override;

    // Objects handed out and not yet released (classes included).
    std::size_t LiveObjects() const { return live_.size(); }
    // The methods called, as "name signature", in call order.
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    struct Object {
        std::string kind; // "class", "activity", "file", "prefs"
        std::string text; // class name, file path, preference file name
        bool nullPath = false;
    };
    JavaObject Make(Object object);

    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Object> objects_;
    std::set<std::uint64_t> live_;
    std::map<std::uint64_t, std::pair<std::string, std::string>> methods_;
    std::vector<std::string> calls_;
};

} // namespace Platform::Services::AndroidBridge
