#pragma once
// Term tables per language and the current language.
//
// Tables are text resources "Localization/<Language>" (game/Resources/Localization/English.json):
// one JSON object from term to text. A term may instead map to an array of texts (plural forms,
// lists); the array A also answers the terms A + "_length" (its size in decimal) and A + "_0",
// A + "_1", ... for code that reads arrays term by term.
//
//     {"level": "Level", "squarePluralForms": ["squares", "squares", "squares", "square"]}
//
// The current language is the first of these whose table loads: the language set with
// SetLanguage, the command line's (--language), the environment's locale (LC_ALL, LC_MESSAGES,
// LANG: "ru..." Russian, "de..." German, "en..." English), then "English". It is chosen on first
// use. Get of a missing term gives the term itself and logs one warning per term and language.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Reactive/EventStream.h"

namespace Platform::Localization {

class LocalizationManager {
public:
    // The text of a language's table, or nothing when there is none.
    using TableLoader = std::function<std::optional<std::string>(const std::string& language)>;
    // getenv-like: the value of a variable, or null.
    using EnvironmentReader = std::function<const char*(const char* name)>;

    static constexpr const char* DefaultLanguage = "English";

    // The process's manager, which the game's wrapper and the text bindings use.
    static LocalizationManager& Main();

    // Loads tables through Engine::Resources and reads the process environment.
    LocalizationManager();
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // Replacing the loader drops the loaded tables; the language is chosen again on next use.
    void SetTableLoader(TableLoader loader);
    void SetEnvironmentReader(EnvironmentReader reader);
    // The language given by --language (empty for none). Takes effect when the language is next
    // chosen: before first use, or after ClearLanguage.
    void SetCommandLineLanguage(std::string language);
    // Finds "--language NAME" or "--language=NAME" among the arguments.
    static std::optional<std::string> LanguageFromArguments(const std::vector<std::string>& arguments);
    // The language of a locale name such as "ru_RU.UTF-8"; nothing for one we do not map.
    static std::optional<std::string> LanguageFromLocale(std::string_view locale);

    // The setting. Switches at once and raises LanguageChanged when the language differs. A
    // language without a table is refused with a warning: false, and the language stays.
    bool SetLanguage(const std::string& language);
    // Forgets the setting and the loaded tables; the language is chosen again on next use.
    void ClearLanguage();

    const std::string& CurrentLanguage();

    // The term's text in the current language, or the term itself when it has none.
    std::string Get(std::string_view term);
    // The same without the fallback and the warning, for callers with their own fallback.
    std::optional<std::string> TryGet(std::string_view term);
    // The texts of an array term (either form above); empty, with the warning, when missing.
    std::vector<std::string> GetArray(std::string_view term);
    bool HasTerm(std::string_view term);

    // Raised with the new language after the current language changes.
    const Reactive::EventStream<std::string>& LanguageChanged() const { return languageChanged_; }

private:
    struct Table {
        std::map<std::string, std::string, std::less<>> texts;
        std::map<std::string, std::vector<std::string>, std::less<>> arrays;
    };

    void EnsureLanguage();
    std::vector<std::string> Candidates() const;
    const Table* LoadTable(const std::string& language);
    std::optional<std::string> Lookup(std::string_view term);
    void WarnMissing(std::string_view term);

    TableLoader loader_;
    EnvironmentReader environment_;
    std::string commandLineLanguage_;
    std::string setting_;
    std::string current_;
    const Table* table_ = nullptr;
    std::map<std::string, std::optional<Table>, std::less<>> tables_; // nullopt: tried, none
    std::set<std::pair<std::string, std::string>> warned_;            // (language, term)
    Reactive::EventStream<std::string> languageChanged_;
};

} // namespace Platform::Localization
