/*
 * Checks how BuildTools::GetBuildPath joins a user path and a project root, both read from JSON
 * files in the resources folder. The fixture points that folder at a temporary directory, so each
 * test decides which files exist and what they hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/appkit/Runtime/BuildPipelines/BuildTools.h"
#include "foundation/appkit/Runtime/BuildPipelines/NotSupportedError.h"
#include "platform/Engine/Resources.h"
#include "tests/foundation/appkit/Runtime/ToolkitFixture.h"
#include "tests/support/TempDir.h"

namespace {

using BuildPipelines::BuildTools;
using BuildPipelines::NotSupportedError;

class BuildToolsTest : public ToolkitTests::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        Platform::Engine::Resources::SetRoot(dir_.Path());
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next read; writing the same name again replaces the content.
        std::ofstream(dir_.Path() / name) << text;
    }
    // Gives the exception text, or a fixed text when nothing is thrown, so that a missing failure
    // shows up as a plain mismatch.
    static std::string FailureOf() {
        try {
            BuildTools::GetBuildPath();
        } catch (const NotSupportedError& e) {
            return e.what();
        }
        return "no failure";
    }
    TestSupport::TempDir dir_;
};

TEST_F(BuildToolsTest, BuildPathIsUserPathThenRoot) {
    struct Case {
        const char* properties;
        const char* expected;
    };
    // An absent root falls back to PR, giving /builds/ + PR + /.
    const Case cases[] = {{"{}", "/builds/PR/"}, {R"({"root": "Stick"})", "/builds/Stick/"}};
    Write("Dropbox.userprefs", R"({"path": "/builds/"})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        Write("BuildProperties.json", c.properties);
        EXPECT_EQ(BuildTools::GetBuildPath(), c.expected);
    }
}

TEST_F(BuildToolsTest, MissingResourcesFailWithTheirMessages) {
    EXPECT_EQ(FailureOf(), "App properties not found");
    EXPECT_TRUE(log.Contains("BuildProperties not found in Resources folder (create it via "
                             "Create->BuildPipelines/BuildProperties)"));

    // With the properties present, the lookup gets as far as the user preferences.
    Write("BuildProperties.json", "{}");
    EXPECT_EQ(FailureOf(), "User prefs not found: Dropbox.userprefs");
    // A malformed file gives the same failure as a missing one; only the log tells them apart.
    Write("Dropbox.userprefs", "{ not json");
    EXPECT_EQ(FailureOf(), "User prefs not found: Dropbox.userprefs");
    EXPECT_TRUE(log.ContainsSubstring("LoadAndDeserializeFromAsset: "));
}

} // namespace
