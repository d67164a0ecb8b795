/*
 * Plays a small Java runtime from scripted fields: Make registers each object under a fresh id,
 * GetMethod registers a name and signature, and Call picks its answer from the target's kind and
 * the method's name. Objects stay in objects_ for good, while live_ holds those not yet released.
 */
#include "platform/Services/AndroidBridge/FakeAndroidBridge.h"

namespace Platform::Services::AndroidBridge {

JavaObject FakeAndroidBridge::Make(Object object) {
    // Objects and methods draw on one counter that starts at 1, so an id is never 0, the null
    // value, and a method id cannot match an object's.
    const auto id = nextId_++;
    objects_[id] = std::move(object);
    live_.insert(id);
    return JavaObject{id};
}

JavaObject FakeAndroidBridge::FindClass(const std::string& name) {
    if (failCalls)
        throw JavaError("java.lang.NoClassDefFoundError: " + name);
    return Make({"class", name});
}

JavaMethod FakeAndroidBridge::GetMethod(JavaObject javaClass, const std::string& name,
                                        const std::string& signature) {
    if (failCalls || !objects_.count(javaClass.id))
        throw JavaError("java.lang.NoSuchMethodError: " + name);
    const auto id = nextId_++;
    methods_[id] = {name, signature};
    return JavaMethod{id};
}

JavaObject FakeAndroidBridge::CurrentActivity() {
    if (failCalls)
        throw JavaError("java.lang.NullPointerException: currentActivity");
    return Make({"activity", {}});
}

JavaValue FakeAndroidBridge::Call(JavaObject target, JavaMethod method, const std::vector<JavaValue>& args) {
    auto m = methods_.find(method.id);
    auto t = objects_.find(target.id);
    // The target must still be live, so using an object after Release fails here.
    if (failCalls || m == methods_.end() || t == objects_.end() || !live_.count(target.id))
        throw JavaError("java.lang.IllegalStateException: bad call");
    const auto& [name, signature] = m->second;
    // Recorded before the dispatch, so an unsupported method that ends in NoSuchMethodError is
    // listed too, while a call rejected above is not.
    calls_.push_back(name + " " + signature);
    const Object& self = t->second;
    // An unset directory still yields a file object, counted as live; only its getAbsolutePath
    // returns null.
    if (self.kind == "activity" && name == "getFilesDir")
        return Make({"file", filesDir.value_or(""), !filesDir});
    if (self.kind == "activity" && name == "getExternalFilesDir")
        return Make({"file", externalFilesDir.value_or(""), !externalFilesDir});
    if (self.kind == "file" && name == "getAbsolutePath") {
        if (self.nullPath)
            return std::monostate{};
        return self.text;
    }
    if (self.kind == "activity" && name == "getSharedPreferences" && args.size() == 2 &&
        std::holds_alternative<std::string>(args[0]))
        return Make({"prefs", std::get<std::string>(args[0])});
    if (self.kind == "prefs" && name == "getInt" && args.size() == 2 &&
        std::holds_alternative<std::string>(args[0]) && std::holds_alternative<std::int32_t>(args[1])) {
        // A missing preference file and a missing key both fall back to the caller's default,
        // args[1]: asking for an unknown key with 7 returns 7.
        auto file = sharedPreferences.find(self.text);
        if (file != sharedPreferences.end()) {
            auto value = file->second.find(std::get<std::string>(args[0]));
            if (value != file->second.end())
                return value->second;
        }
        return std::get<std::int32_t>(args[1]);
    }
    throw JavaError("java.lang.NoSuchMethodError: " + name);
}

void FakeAndroidBridge::Release(JavaObject object) {
    // Releasing the same object twice, or a null one, changes nothing, since erasing an absent id
    // has no effect.
    live_.erase(object.id);
}

} // namespace Platform::Services::AndroidBridge
