/*
 * Asks the Android activity for one of its files directories by calling Java methods through the
 * bridge. Both public methods go through AskFilesDir and differ only in the Java method, its
 * signature and its arguments. The call yields a java.io.File object, which a second call turns
 * into a path string.
 */
#include "foundation/files/AndroidPersistentDataPathUtils.h"

#include "platform/Core/Log.h"

#include <optional>
#include <vector>

namespace Marrowfen::Foundation::Files {

using namespace Platform::Services::AndroidBridge;

namespace {

// Releases every bridged object it was given, on every way out.
class Bridged {
public:
    explicit Bridged(IAndroidBridge& bridge) : bridge_(bridge) {}
    ~Bridged() {
        for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
            bridge_.Release(*it);
    }
    // Hands the object straight back so that a lookup can be wrapped in place; a null one is
    // returned but not recorded for release.
    JavaObject Keep(JavaObject object) {
        if (object)
            objects_.push_back(object);
        return object;
    }

private:
    IAndroidBridge& bridge_;
    std::vector<JavaObject> objects_;
};

std::string AskFilesDir(IAndroidBridge& bridge, bool isEditor, const char* method, const char* signature,
                        std::vector<JavaValue> args) {
    if (isEditor || !bridge.IsAndroid())
        return {};
    try {
        // Declared inside the try block, so the objects are released before the handler below
        // runs.
        Bridged held(bridge);
        const JavaObject wrapper = held.Keep(bridge.FindClass("android/content/ContextWrapper"));
        const JavaMethod getDir = bridge.GetMethod(wrapper, method, signature);
        const JavaObject activity = held.Keep(bridge.CurrentActivity());
        const JavaValue dir = bridge.Call(activity, getDir, args);
        // This points into dir, so dir has to stay alive while file is used.
        const JavaObject* file = std::get_if<JavaObject>(&dir);
        if (file)
            held.Keep(*file);
        std::optional<std::string> path;
        if (file && *file) {
            const JavaObject fileClass = held.Keep(bridge.FindClass("java/io/File"));
            const JavaMethod getPath = bridge.GetMethod(fileClass, "getAbsolutePath", "()Ljava/lang/String;");
            const JavaValue result = bridge.Call(*file, getPath, {});
            if (auto* text = std::get_if<std::string>(&result))
                path = *text;
        }
        if (!path) {
            Platform::Log::Info("Using fallback path");
            return "/data/data/*** YOUR PACKAGE NAME ***/files";
        }
        return *path;
    } catch (const std::exception& e) {
        Platform::Log::Info(e.what());
        return {};
    }
}

} // namespace

std::string AndroidPersistentDataPathUtils::GetInternalDataPath(IAndroidBridge& bridge, bool isEditor) {
    return AskFilesDir(bridge, isEditor, "getFilesDir", "()Ljava/io/File;", {});
}

std::string AndroidPersistentDataPathUtils::GetExternalDataPath(IAndroidBridge& bridge, bool isEditor) {
    // getExternalFilesDir takes one String, so the argument list needs one entry, here a monostate
    // that carries no text.
    return AskFilesDir(bridge, isEditor, "getExternalFilesDir", "(Ljava/lang/String;)Ljava/io/File;",
                       {std::monostate{}});
}

} // namespace Marrowfen::Foundation::Files
