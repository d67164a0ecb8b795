#pragma once
// The Android activity's internal and external files directories, asked through the bridge.
// Empty in the editor, off Android, and on any failure of the bridge.
#include "platform/Services/AndroidBridge/IAndroidBridge.h"

#include <string>

namespace Marrowfen::Foundation::Files {

class AndroidPersistentDataPathUtils {
public:
    static std::string GetInternalDataPath(Platform::Services::AndroidBridge::IAndroidBridge& bridge,
                                           bool isEditor);
    static std::string GetExternalDataPath(Platform::Services::AndroidBridge::IAndroidBridge& bridge,
                                           bool isEditor);
};

} // namespace Marrowfen::Foundation::Files
