/*
 * Checks how the manager picks a language, looks up terms and arrays, and reports what it cannot
 * find or read. Most tests run on a fixture whose table loader and environment reader answer from
 * maps, so a test sets the maps first and then lets the manager choose. The choice goes from an
 * explicit setting to the command line, then the locale variables, then English, passing over a
 * language without a usable table. The last test leaves the maps aside and compares the real
 * resource tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Core/Log.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/Resources.h"
#include "platform/Json/Json.h"
#include "platform/Localization/LocalizationManager.h"
#include "tests/support/TempDir.h"

using Platform::Localization::LocalizationManager;
namespace Log = Platform::Log;

namespace {

// A manager over tables and an environment held in maps.
struct ManagerFixture : ::testing::Test {
    // English holds an array in both forms: "forms" as a JSON array, and "old" spread over
    // old_length, old_0 and old_1. Russian has only one term, which lets tests miss the others.
    std::map<std::string, std::string> tables = {
        {"English",
         R"({"level":"Level","hello":"Hello","forms":["a","b","c"],"old_length":"2","old_0":"x","old_1":"y"})"},
        {"Russian", R"({"level":"Уровень"})"},
    };
    std::map<std::string, std::string> environment;
    // Declared after the maps, so it is destroyed before the data its two callbacks read.
    LocalizationManager manager;

    void SetUp() override {
        // The map is searched at the time of the call, so a test may replace a table after SetUp.
        // An empty optional tells the manager that the language has no table.
        manager.SetTableLoader([this](const std::string& language) -> std::optional<std::string> {
            auto it = tables.find(language);
            if (it == tables.end())
                return std::nullopt;
            return it->second;
        });
        // The pointer handed out belongs to the map's string and holds only until that entry is
        // changed or removed. A null pointer means the variable is not set, as with getenv.
        manager.SetEnvironmentReader([this](const char* name) -> const char* {
            auto it = environment.find(name);
            return it == environment.end() ? nullptr : it->second.c_str();
        });
    }
};

// Four lookups miss but only two warnings appear: the second Get in English repeats a reported
// term, and TryGet reports nothing. Changing the language makes the same term worth a new warning.
TEST_F(ManagerFixture, MissingTermGivesTheTermAndWarnsOncePerLanguage) {
    Log::Capture log;
    EXPECT_EQ(manager.Get("level"), "Level");
    EXPECT_EQ(manager.Get("nope"), "nope");
    EXPECT_EQ(manager.Get("nope"), "nope");
    EXPECT_EQ(manager.TryGet("nope"), std::nullopt);
    ASSERT_TRUE(manager.SetLanguage("Russian"));
    EXPECT_EQ(manager.Get("nope"), "nope");
    EXPECT_EQ(log.Texts(Log::Level::Warning),
              (std::vector<std::string>{"[Localization] Missing term 'nope' in English",
                                        "[Localization] Missing term 'nope' in Russian"}));
}

TEST_F(ManagerFixture, LanguageChoiceOrder) {
    struct Case {
        const char* name;
        std::string setting;
        std::string commandLine;
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // A source that names no usable language passes the choice on: with Klingon on the command
    // line and ru_RU in LANG the result is Russian. Among the variables LC_ALL and LC_MESSAGES
    // each win over LANG. German is a known locale but has no table here, so it ends at English
    // just like the unmapped French.
    std::vector<Case> cases = {
        {"nothing given", "", "", {}, "English"},
        {"LANG", "", "", {{"LANG", "ru_RU.UTF-8"}}, "Russian"},
        {"LC_ALL before LANG", "", "", {{"LC_ALL", "en_GB"}, {"LANG", "ru_RU"}}, "English"},
        {"LC_MESSAGES before LANG", "", "", {{"LC_MESSAGES", "ru"}, {"LANG", "en_US"}}, "Russian"},
        {"unmapped locale", "", "", {{"LANG", "fr_FR.UTF-8"}}, "English"},
        {"locale without a table", "", "", {{"LANG", "de_DE"}}, "English"},
        {"command line before locale", "", "Russian", {{"LANG", "en_US"}}, "Russian"},
        {"command line without a table", "", "Klingon", {{"LANG", "ru_RU"}}, "Russian"},
        {"setting before command line", "English", "Russian", {{"LANG", "ru_RU"}}, "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager, so the language chosen by the case before has to be
        // dropped. Without this an earlier explicit setting would win over whatever the next case
        // supplies.
        manager.ClearLanguage();
        environment = c.environment;
        // Called for every case, even with an empty text, which counts as no choice and wipes the
        // value left by the previous case.
        manager.SetCommandLineLanguage(c.commandLine);
        if (!c.setting.empty()) {
            ASSERT_TRUE(manager.SetLanguage(c.setting));
        }
        EXPECT_EQ(manager.CurrentLanguage(), c.expected);
    }
}

// Only the part before the region and encoding decides, in either letter case, so "ru_RU.UTF-8"
// and "RU" agree and "de-AT" works with a hyphen. A full name such as "english" is not a locale.
// The argument may follow its flag or be joined with "=", and a flag with nothing after it gives
// no language.
TEST(LocalizationParsing, LocaleAndArguments) {
    struct Case {
        const char* locale;
        std::optional<std::string> language;
    };
    std::vector<Case> cases = {{"ru_RU.UTF-8", "Russian"}, {"RU", "Russian"},   {"de-AT", "German"},
                               {"en", "English"},          {"C", std::nullopt}, {"english", std::nullopt},
                               {"", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(LocalizationManager::LanguageFromLocale(c.locale), c.language);
    }
    EXPECT_EQ(LocalizationManager::LanguageFromArguments({"app", "--language", "Russian"}), "Russian");
    EXPECT_EQ(LocalizationManager::LanguageFromArguments({"app", "--language=German", "--headless"}),
              "German");
    EXPECT_EQ(LocalizationManager::LanguageFromArguments({"app", "--language"}), std::nullopt);
}

// With an empty environment the manager is already in English, so setting English succeeds
// silently, as does setting Russian a second time. A refused language returns false, logs, and
// leaves the current one in place, so a single change is recorded.
TEST_F(ManagerFixture, LanguageChangedRaisesOnlyOnARealChange) {
    std::vector<std::string> changes;
    auto sub = manager.LanguageChanged().Subscribe([&](const std::string& l) { changes.push_back(l); });
    EXPECT_TRUE(manager.SetLanguage("English"));
    EXPECT_TRUE(manager.SetLanguage("Russian"));
    EXPECT_TRUE(manager.SetLanguage("Russian"));
    Log::Capture log;
    EXPECT_FALSE(manager.SetLanguage("Klingon"));
    EXPECT_TRUE(log.Contains("[Localization] No term table for the language Klingon"));
    EXPECT_EQ(manager.CurrentLanguage(), "Russian");
    EXPECT_EQ(changes, (std::vector<std::string>{"Russian"}));
}

// A JSON array can also be read through the spread-out names: "forms_length" gives "3" though the
// table has no such key. The reverse works for "old".
TEST_F(ManagerFixture, ArraysInBothForms) {
    EXPECT_EQ(manager.GetArray("forms"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(manager.Get("forms_length"), "3");
    EXPECT_EQ(manager.Get("forms_1"), "b");
    EXPECT_EQ(manager.GetArray("old"), (std::vector<std::string>{"x", "y"}));
    Log::Capture log;
    // Index 3 is one past the end of a three-entry array, so it is treated as a missing term. This
    // and the unknown array each leave one log entry.
    EXPECT_EQ(manager.Get("forms_3"), "forms_3");
    EXPECT_TRUE(manager.GetArray("none").empty());
    EXPECT_EQ(log.Texts().size(), 2u);
}

// The stated length is not trusted to size or drive the result: reading ends at big_1, the first
// gap, with a single warning instead of a billion lookups.
TEST_F(ManagerFixture, ArrayWithAnOverstatedLengthStopsAtTheFirstMissingEntry) {
    tables["English"] = R"({"big_length":"1000000000","big_0":"only"})";
    manager.ClearLanguage();
    Log::Capture log;
    EXPECT_EQ(manager.GetArray("big"), (std::vector<std::string>{"only"}));
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[Localization] Missing term 'big_1' in English"}));
}

// A table that does not parse disqualifies its language, so the Russian asked for by LANG gives
// way to English. A wrong term inside a good table costs only that term: "level" still works, and
// "mixed" is dropped whole because one of its entries is a number.
TEST_F(ManagerFixture, UnreadableTablesAreLoggedAndSkipped) {
    tables["Russian"] = "{\"level\": ";
    tables["English"] = R"({"level":"Level","bad":5,"mixed":["a",1]})";
    environment["LANG"] = "ru_RU";
    manager.ClearLanguage();
    Log::Capture log;
    EXPECT_EQ(manager.CurrentLanguage(), "English");
    EXPECT_EQ(manager.Get("level"), "Level");
    EXPECT_TRUE(log.ContainsSubstring("[Localization] Cannot read the table of Russian: "));
    EXPECT_TRUE(log.Contains(
        "[Localization] Ignoring the term 'bad' of English: expected a text or an array of texts"));
    EXPECT_TRUE(log.Contains(
        "[Localization] Ignoring the term 'mixed' of English: expected a text or an array of texts"));
}

TEST(ShippedTables, EnglishAndRussianLoadWithTheSameTerms) {
    // The root is global state, so it is cleared again at the end for the tests that run later.
    Platform::Engine::Resources::SetRoot(TestSupport::SourceResources());
    std::vector<std::string> languages = {"English", "Russian"};
    std::vector<std::vector<std::string>> terms;
    for (const auto& language : languages) {
        SCOPED_TRACE(language);
        auto text = Platform::Engine::Resources::LoadText("Localization/" + language);
        ASSERT_TRUE(text);
        auto parsed = Platform::Json::Parse(*text);
        ASSERT_TRUE(parsed) << parsed.Reason();
        std::vector<std::string> keys;
        for (const auto& [key, value] : parsed->items())
            keys.push_back(key);
        // Parsed objects keep the file's order, so the keys are sorted to compare which terms
        // exist and not how they are arranged.
        std::sort(keys.begin(), keys.end());
        terms.push_back(keys);
    }
    EXPECT_EQ(terms[0], terms[1]);
    LocalizationManager manager;
    // Keeps the locale of the machine running the test out of the choice. No table loader is set,
    // so the text checked below comes from the manager's default source.
    manager.SetEnvironmentReader([](const char*) -> const char* { return nullptr; });
    ASSERT_TRUE(manager.SetLanguage("Russian"));
    EXPECT_EQ(manager.Get("level"), "Уровень");
    Platform::Engine::Resources::ClearRoot();
}

} // namespace
