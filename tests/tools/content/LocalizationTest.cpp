/*
 * Keeps three views of the localization terms in step: the names in terms.txt, the literals the
 * game's code passes to localization calls, and the keys of each language's JSON table. The first
 * two tests compare these as plain files, without choosing a language in the game. The other two
 * set a language on the shared LocalizationManager through a fixture, then check the plural forms
 * and the task texts of the shape levels.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Code/Domain/Puzzle.h"
#include "platform/Localization/LocalizationManager.h"
#include "tests/tools/content/ContentFixture.h"

using namespace ContentTest;
namespace fs = std::filesystem;

namespace {

const char* const Languages[] = {"English", "Russian", "German"};

fs::path TablesDir() {
    return TestSupport::SourceResources() / "Localization";
}

// Binary mode keeps the UTF-8 bytes and line ends as stored. A file that cannot be opened gives an
// empty string, which json::parse rejects with an exception.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps file order and duplicates, since the first test finds a repeated term by comparing this
// list's size with that of a set. Lines are not trimmed, so a stray space makes a different term.
std::vector<std::string> TermList() {
    std::vector<std::string> terms;
    std::istringstream in(ReadFile(TablesDir() / "terms.txt"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            terms.push_back(line);
    return terms;
}

// The terms the game's code asks for: literals handed to the localization calls (also through a
// choice on the same line), and the literals naming plural arrays and "{0}" messages, which the
// code picks in helper functions.
std::set<std::string> TermsInCode() {
    static const std::regex call(
        R"((Localization::Get|getString|getRightPluralForm|getStringArray|ShowMessageById|SetTerm|LocalizedTextBinding)\s*\()");
    // A lowercase letter followed only by letters and digits, so paths, sentences and texts with
    // "{0}" are passed over.
    static const std::regex literal(R"re("([a-z][A-Za-z0-9]*)")re");
    // These names count even on a line with no call: "matchstickPluralForms" and "move2Match"
    // match, while "move10Match" has a digit too many.
    static const std::regex termName(R"(^[a-z][A-Za-z0-9]*(PluralForms|Msg)$|^move[0-9]Match$)");
    std::set<std::string> terms;
    for (const char* folder : {"Code", "Scenes"}) {
        const fs::path root = fs::path(SW_SOURCE_DIR) / "game" / folder;
        if (!fs::exists(root))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h")
                continue;
            std::istringstream in(ReadFile(entry.path()));
            for (std::string line; std::getline(in, line);) {
                const bool asks = std::regex_search(line, call);
                // Every matching literal on a calling line is taken, so both branches of a choice
                // are found. Group 1 is the text without its quotes.
                for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m) {
                    const std::string text = (*m)[1];
                    if (asks || std::regex_match(text, termName))
                        terms.insert(text);
                }
            }
        }
    }
    return terms;
}

} // namespace

TEST(Localization, EveryTermTheCodeAsksForIsListed) {
    const auto listed = TermList();
    const std::set<std::string> list(listed.begin(), listed.end());
    EXPECT_EQ(list.size(), listed.size()) << "a term is listed twice";
    const auto used = TermsInCode();
    // Without this floor, a pattern that stopped matching would leave the set empty and the loop
    // below would pass with nothing checked.
    EXPECT_GE(used.size(), 20u) << "the scan of the code finds the task-text terms";
    for (const auto& term : used)
        EXPECT_TRUE(list.contains(term)) << term << " is asked for by the code but not in terms.txt";
}

TEST(Localization, EveryListedTermHasATextInEveryLanguage) {
    const auto terms = TermList();
    for (const char* language : Languages) {
        SCOPED_TRACE(language);
        const auto table = nlohmann::json::parse(ReadFile(TablesDir() / (std::string(language) + ".json")));
        ASSERT_TRUE(table.is_object());
        for (const auto& term : terms) {
            SCOPED_TRACE(term);
            // The table is const, and operator[] on a const JSON object needs the key to exist, so
            // a missing term has to end the test here.
            ASSERT_TRUE(table.contains(term));
            const auto& value = table[term];
            if (term == "descriptions") {
                EXPECT_TRUE(value.is_array());
            } else if (term.ends_with("PluralForms")) {
                ASSERT_TRUE(value.is_array());
                ASSERT_EQ(value.size(), 4u);
                for (const auto& form : value)
                    EXPECT_FALSE(form.get<std::string>().empty());
            } else {
                ASSERT_TRUE(value.is_string());
                EXPECT_FALSE(value.get<std::string>().empty());
                // The placeholder must be there exactly when the term is counted: a missing "{0}"
                // fails, and so does a stray one in another text.
                const bool counted = term.ends_with("Msg") || term == "equalParts";
                EXPECT_EQ(value.get<std::string>().find("{0}") != std::string::npos, counted);
            }
        }
        for (const auto& [term, value] : table.items())
            EXPECT_NE(std::find(terms.begin(), terms.end(), term), terms.end())
                << term << " is not in terms.txt";
    }
}

class LocalizedTexts : public ContentFixture {
protected:
    void TearDown() override {
        // The manager is shared, so a language left set would carry over into later tests of the
        // same run.
        Platform::Localization::LocalizationManager::Main().ClearLanguage();
        ContentFixture::TearDown();
    }
    void Use(const std::string& language) {
        ASSERT_TRUE(Platform::Localization::LocalizationManager::Main().SetLanguage(language));
    }
};

TEST_F(LocalizedTexts, RussianFormsFollowThePluralIndex) {
    Use("Russian");
    struct Case {
        const char* array;
        int n;
        const char* form;
    };
    // 21 takes the form of 1, but 11 and 12 take the form of 5: the last digit decides except in
    // the teens.
    const Case cases[] = {
        {"matchstickPluralForms", 1, "спичку"},
        {"matchstickPluralForms", 2, "спички"},
        {"matchstickPluralForms", 5, "спичек"},
        {"matchstickPluralForms", 21, "спичку"},
        {"squarePluralForms", 3, "квадрата"},
        {"squarePluralForms", 11, "квадратов"},
        {"trianglePluralForms", 4, "треугольника"},
        {"trianglePluralForms", 12, "треугольников"},
        {"partPluralForms", 2, "части"},
        {"partPluralForms", 5, "частей"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.array) + " " + std::to_string(c.n));
        EXPECT_EQ(Domain::Puzzle::getRightPluralForm(c.array, c.n), c.form);
    }
}

TEST_F(LocalizedTexts, EveryShapeLevelHasATaskTextInEveryLanguage) {
    for (const char* language : Languages) {
        SCOPED_TRACE(language);
        Use(language);
        Platform::Log::Capture log;
        for (int n = 1; n <= Core::GameDataModel::ShapesNumber; ++n) {
            SCOPED_TRACE(n);
            const auto puzzle = ShapeLevel(n);
            ASSERT_NE(puzzle, nullptr);
            const std::string& text = puzzle->Description;
            EXPECT_TRUE(text.ends_with(".")) << text;
            // Leftovers of a text put together wrongly: an unfilled placeholder, a term's name in
            // place of its text, or a double space where a piece came out empty.
            EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
            EXPECT_EQ(text.find("Msg"), std::string::npos) << text;
            EXPECT_EQ(text.find("PluralForms"), std::string::npos) << text;
            EXPECT_EQ(text.find("  "), std::string::npos) << text;
        }
        EXPECT_FALSE(log.ContainsSubstring("[Localization]")) << "a term is missing in " << language;
    }
}
