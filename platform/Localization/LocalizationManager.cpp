/*
 * Chooses a language on first use, loads its JSON term table once and answers term lookups from
 * it. The lookups pass through EnsureLanguage, which walks Candidates in priority order and keeps
 * the first language whose table LoadTable can supply. Lookup resolves single terms; its callers
 * differ in what they do on a miss. current_ and table_ change together: an empty current_ means
 * nothing is chosen yet, while a set current_ with a null table_ means the search found no table.
 */
#include "platform/Localization/LocalizationManager.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "platform/Core/Log.h"
#include "platform/Engine/Resources.h"
#include "platform/Json/Json.h"

namespace Platform::Localization {

namespace {

constexpr std::string_view kLengthSuffix = "_length";

// Accepts digits only, through to the last character: "12" gives 12, while "", "-1", "2x" and a
// number too large for size_t give nothing.
std::optional<std::size_t> ParseIndex(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::size_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

LocalizationManager& LocalizationManager::Main() {
    static LocalizationManager manager;
    return manager;
}

LocalizationManager::LocalizationManager()
    : loader_([](const std::string& language) {
          return Engine::Resources::LoadText("Localization/" + language);
      }),
      environment_([](const char* name) -> const char* { return std::getenv(name); }) {}

void LocalizationManager::SetTableLoader(TableLoader loader) {
    loader_ = std::move(loader);
    // table_ points into tables_, so both are dropped together. Clearing current_ makes
    // EnsureLanguage choose again, with setting_ still first in line.
    tables_.clear();
    table_ = nullptr;
    current_.clear();
}

void LocalizationManager::SetEnvironmentReader(EnvironmentReader reader) {
    environment_ = std::move(reader);
}

void LocalizationManager::SetCommandLineLanguage(std::string language) {
    commandLineLanguage_ = std::move(language);
}

std::optional<std::string>
LocalizationManager::LanguageFromArguments(const std::vector<std::string>& arguments) {
    constexpr std::string_view flag = "--language";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view arg = arguments[i];
        // The flag as the last argument has no value to take and is passed over; otherwise the
        // first match wins.
        if (arg == flag && i + 1 < arguments.size())
            return arguments[i + 1];
        if (arg.size() > flag.size() && arg.substr(0, flag.size()) == flag && arg[flag.size()] == '=')
            return std::string(arg.substr(flag.size() + 1));
    }
    return std::nullopt;
}

std::optional<std::string> LocalizationManager::LanguageFromLocale(std::string_view locale) {
    // The two letters must stand alone or be followed by a separator: "ru", "ru_RU.UTF-8" and
    // "de-AT" pass, while "C", "POSIX" and "rus" do not.
    if (locale.size() < 2 ||
        (locale.size() > 2 && std::string_view("_-.@").find(locale[2]) == std::string_view::npos))
        return std::nullopt;
    std::string code{Lower(locale[0]), Lower(locale[1])};
    if (code == "ru")
        return "Russian";
    if (code == "de")
        return "German";
    if (code == "en")
        return "English";
    return std::nullopt;
}

std::vector<std::string> LocalizationManager::Candidates() const {
    std::vector<std::string> candidates;
    if (!setting_.empty())
        candidates.push_back(setting_);
    if (!commandLineLanguage_.empty())
        candidates.push_back(commandLineLanguage_);
    if (environment_) {
        // The first variable that is set decides, as in POSIX locale resolution.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = environment_(name);
            if (value && *value) {
                if (auto language = LanguageFromLocale(value))
                    candidates.push_back(*language);
                // Stops even when the value maps to no language: with LC_ALL=C and LANG=ru_RU no
                // candidate is added here, and the default follows.
                break;
            }
        }
    }
    candidates.push_back(DefaultLanguage);
    return candidates;
}

// Inserting into a std::map does not move its other entries, so a returned pointer holds until
// tables_ is cleared. A failed load is stored as nullopt, so a missing or malformed table is not
// loaded or logged again on each call.
const LocalizationManager::Table* LocalizationManager::LoadTable(const std::string& language) {
    if (auto found = tables_.find(language); found != tables_.end())
        return found->second ? &*found->second : nullptr;
    std::optional<Table> table;
    std::optional<std::string> text = loader_ ? loader_(language) : std::nullopt;
    if (text) {
        auto parsed = Json::Parse(*text);
        if (!parsed) {
            Log::Error("[Localization] Cannot read the table of " + language + ": " + parsed.Reason());
        } else if (!parsed->is_object()) {
            Log::Error("[Localization] Cannot read the table of " + language + ": " +
                       Json::Mismatch("an object", parsed.Value()));
        } else {
            table.emplace();
            for (const auto& [term, value] : parsed->items()) {
                if (value.is_string()) {
                    table->texts.emplace(term, value.get<std::string>());
                    continue;
                }
                std::vector<std::string> items;
                // all_of is true for an empty array, so [] is kept with size 0. One element that
                // is not text, as in ["a", 1], drops the whole term but not the rest of the table.
                if (value.is_array() && std::all_of(value.begin(), value.end(),
                                                    [](const Json::Value& v) { return v.is_string(); })) {
                    for (const auto& item : value)
                        items.push_back(item.get<std::string>());
                    table->arrays.emplace(term, std::move(items));
                    continue;
                }
                Log::Warning("[Localization] Ignoring the term '" + term + "' of " + language +
                             ": expected a text or an array of texts");
            }
        }
    }
    auto [it, inserted] = tables_.emplace(language, std::move(table));
    return it->second ? &*it->second : nullptr;
}

void LocalizationManager::EnsureLanguage() {
    if (!current_.empty())
        return;
    for (const std::string& candidate : Candidates()) {
        if (const Table* table = LoadTable(candidate)) {
            current_ = candidate;
            table_ = table;
            return;
        }
    }
    // Setting current_ even without a table marks the choice as made, so later calls do not search
    // and warn again.
    current_ = DefaultLanguage;
    table_ = nullptr;
    Log::Warning(std::string("[Localization] No term table found; texts show their terms"));
}

bool LocalizationManager::SetLanguage(const std::string& language) {
    // Gives current_ its value first, so the comparison below can tell a real switch from naming
    // the language already in use.
    EnsureLanguage();
    const Table* table = LoadTable(language);
    if (!table) {
        Log::Warning("[Localization] No term table for the language " + language);
        return false;
    }
    // Stored even when the language is already current, so that it outranks the command line and
    // the environment at the next choice.
    setting_ = language;
    if (language == current_)
        return true;
    current_ = language;
    table_ = table;
    // Raised last, so a subscriber that calls Get reads the new table.
    languageChanged_.Raise(current_);
    return true;
}

void LocalizationManager::ClearLanguage() {
    setting_.clear();
    current_.clear();
    table_ = nullptr;
    tables_.clear();
    warned_.clear();
}

const std::string& LocalizationManager::CurrentLanguage() {
    EnsureLanguage();
    return current_;
}

std::optional<std::string> LocalizationManager::Lookup(std::string_view term) {
    EnsureLanguage();
    if (!table_)
        return std::nullopt;
    // A text wins over the array view, so a table may define "A_0" as a term of its own.
    if (auto it = table_->texts.find(term); it != table_->texts.end())
        return it->second;
    // The term-by-term view of an array: A_length and A_<index>.
    auto underscore = term.rfind('_');
    if (underscore == std::string_view::npos)
        return std::nullopt;
    // The split is at the last underscore, so array names may contain others: "big_box_1" looks up
    // the array "big_box" and takes index 1, its second text.
    auto array = table_->arrays.find(term.substr(0, underscore));
    if (array == table_->arrays.end())
        return std::nullopt;
    if (term.substr(underscore) == kLengthSuffix)
        return std::to_string(array->second.size());
    auto index = ParseIndex(term.substr(underscore + 1));
    if (index && *index < array->second.size())
        return array->second[*index];
    return std::nullopt;
}

void LocalizationManager::WarnMissing(std::string_view term) {
    if (warned_.emplace(current_, std::string(term)).second)
        Log::Warning("[Localization] Missing term '" + std::string(term) + "' in " + current_);
}

std::string LocalizationManager::Get(std::string_view term) {
    if (auto text = Lookup(term))
        return std::move(*text);
    WarnMissing(term);
    return std::string(term);
}

std::optional<std::string> LocalizationManager::TryGet(std::string_view term) {
    return Lookup(term);
}

std::vector<std::string> LocalizationManager::GetArray(std::string_view term) {
    EnsureLanguage();
    if (table_) {
        if (auto it = table_->arrays.find(term); it != table_->arrays.end())
            return it->second;
        // The array may also be spelled out as texts. With "A_length" as "3" but only A_0 and A_1
        // present, the result is two texts and a warning for A_2. A length that is not a plain
        // number counts as 0.
        if (auto length = table_->texts.find(std::string(term) + std::string(kLengthSuffix));
            length != table_->texts.end()) {
            std::vector<std::string> items;
            std::size_t count = ParseIndex(length->second).value_or(0);
            // Stops at the first missing entry, so a wrong length cannot run away.
            for (std::size_t i = 0; i < count; ++i) {
                std::string entry = std::string(term) + "_" + std::to_string(i);
                auto text = Lookup(entry);
                if (!text) {
                    WarnMissing(entry);
                    break;
                }
                items.push_back(std::move(*text));
            }
            return items;
        }
    }
    WarnMissing(term);
    return {};
}

bool LocalizationManager::HasTerm(std::string_view term) {
    EnsureLanguage();
    // Lookup does not match the bare name of an array, hence the second test.
    return Lookup(term).has_value() || (table_ && table_->arrays.contains(term));
}

} // namespace Platform::Localization
