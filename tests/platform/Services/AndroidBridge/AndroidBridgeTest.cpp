/*
 * Checks the two bridges to Java: the desktop one, which reports that Android is absent, and the
 * fake, which serves preferences from a map and tracks live objects. Code reaches the bridge
 * through Current(), which SetCurrent replaces for the whole process.
 */
#include "platform/Services/AndroidBridge/DesktopAndroidBridge.h"
#include "platform/Services/AndroidBridge/FakeAndroidBridge.h"

#include <gtest/gtest.h>

using namespace Platform::Services::AndroidBridge;

TEST(AndroidBridge, DesktopSaysNoAndroidIsPresent) {
    EXPECT_FALSE(Current()->IsAndroid());
    DesktopAndroidBridge bridge;
    EXPECT_THROW(bridge.FindClass("java/io/File"), AndroidUnavailableError);
    EXPECT_THROW(bridge.CurrentActivity(), AndroidUnavailableError);
    // Releasing an empty object is allowed even here, so cleanup code needs no check for the
    // platform.
    EXPECT_NO_THROW(bridge.Release(JavaObject{}));
}

TEST(AndroidBridge, FakeServesPreferencesAndCountsReleases) {
    auto fake = std::make_shared<FakeAndroidBridge>();
    fake->sharedPreferences["stickwright"] = {{"CURRENT_LEVEL", 25}};
    SetCurrent(fake);
    auto& bridge = *Current();
    auto activity = bridge.CurrentActivity();
    auto wrapper = bridge.FindClass("android/content/ContextWrapper");
    auto getPrefs = bridge.GetMethod(wrapper, "getSharedPreferences",
                                     "(Ljava/lang/String;I)Landroid/content/SharedPreferences;");
    auto prefs = std::get<JavaObject>(bridge.Call(activity, getPrefs, {std::string("stickwright"), 0}));
    auto getInt = bridge.GetMethod(wrapper, "getInt", "(Ljava/lang/String;I)I");
    EXPECT_EQ(std::get<std::int32_t>(bridge.Call(prefs, getInt, {std::string("CURRENT_LEVEL"), 0})), 25);
    // The key is not in the map, so the default passed in the call, 7, comes back.
    EXPECT_EQ(std::get<std::int32_t>(bridge.Call(prefs, getInt, {std::string("CURRENT_LEVEL_NUMBERS"), 7})),
              7);
    // The activity, the wrapper class and the preferences are counted; the two method handles are
    // not.
    EXPECT_EQ(fake->LiveObjects(), 3u);
    for (auto o : {prefs, wrapper, activity})
        bridge.Release(o);
    EXPECT_EQ(fake->LiveObjects(), 0u);
    EXPECT_THROW(bridge.Call(prefs, getInt, {}), JavaError); // released objects are gone
    // Null brings back the desktop bridge, so later tests do not find the fake.
    SetCurrent(nullptr);
    EXPECT_FALSE(Current()->IsAndroid());
}
