/*
 * Swaps the global localization source for a map in memory as long as a Scope object lives. A test
 * takes the terms of one language, may add arrays to them, and hands them with a language name to
 * Scope, which wraps them in a Table and installs it. English and Russian hold single words with
 * arrays of plural forms, while German holds whole phrases with {0} for the number, so both ways
 * of composing a text can be tested.
 */
#pragma once
// A small term table standing in for the localization tables while a test runs.
#include "game/Code/Utils/Localization.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace TestTerms {

class Table final : public Marrowfen::Stickwright::Utils::Localization::ISource {
public:
    Table(std::string language, std::map<std::string, std::string> terms)
        : language_(std::move(language)), terms_(std::move(terms)) {}
    // A missing term comes back as its own name, without an error: asking the English table for
    // moveMsg gives "moveMsg".
    std::string Get(const std::string& term) const override {
        auto it = terms_.find(term);
        return it == terms_.end() ? term : it->second;
    }
    std::string CurrentLanguage() const override { return language_; }

private:
    std::string language_;
    std::map<std::string, std::string> terms_;
};

// Adds a localized array as the tables hold it: A_length and A_0 ... A_(n-1).
inline void AddArray(std::map<std::string, std::string>& terms, const std::string& id,
                     const std::vector<std::string>& entries) {
    // The length is kept as text because the map holds just strings. Two entries give id_length
    // "2", id_0 and id_1. Adding a shorter array under the same id would leave the old higher
    // entries in place.
    terms[id + "_length"] = std::to_string(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        terms[id + "_" + std::to_string(i)] = entries[i];
}

// Returns a new map with each call, so a test can add or change terms without affecting others.
inline std::map<std::string, std::string> English() {
    std::map<std::string, std::string> t{{"remove", "Remove"},
                                         {"move", "Move"},
                                         {"add", "Add"},
                                         {"toGet", "to get"},
                                         {"and", "and"},
                                         {"figureDividedInto", "a figure divided into"},
                                         {"move1Match", "Move one matchstick"},
                                         {"move2Match", "Move two matchsticks"}};
    // Forms by plural index: 0 (21, 31 ...), 1 (2-4, 22 ...), 2 (many), 3 (exactly one).
    AddArray(t, "matchstickPluralForms", {"matchsticks", "matchsticks", "matchsticks", "matchstick"});
    AddArray(t, "squarePluralForms", {"squares", "squares", "squares", "square"});
    AddArray(t, "trianglePluralForms", {"triangles", "triangles", "triangles", "triangle"});
    AddArray(t, "hexagonPluralForms", {"hexagons", "hexagons", "hexagons", "hexagon"});
    AddArray(t, "rhombusPluralForms", {"rhombi", "rhombi", "rhombi", "rhombus"});
    // The word never changes in English, but the form is picked by index, so all four places must
    // be filled.
    AddArray(t, "equalPluralForms", {"equal", "equal", "equal", "equal"});
    AddArray(t, "partPluralForms", {"parts", "parts", "parts", "part"});
    return t;
}

inline std::map<std::string, std::string> Russian() {
    std::map<std::string, std::string> t{{"remove", "Уберите"},
                                         {"move", "Переложите"},
                                         {"add", "Добавьте"},
                                         {"toGet", "чтобы получить"},
                                         {"and", "и"}};
    // Indexes 0 and 3 hold the same word, since 21 and 1 take the same form in Russian. 2 to 4
    // take the second word, and larger numbers such as 5 the third.
    AddArray(t, "matchstickPluralForms", {"спичку", "спички", "спичек", "спичку"});
    AddArray(t, "squarePluralForms", {"квадрат", "квадрата", "квадратов", "квадрат"});
    AddArray(t, "trianglePluralForms", {"треугольник", "треугольника", "треугольников", "треугольник"});
    AddArray(t, "equalPluralForms", {"равный", "равных", "равных", "равный"});
    return t;
}

// Has no plural arrays. The number is simply put into the phrase, which is why the tests expect "1
// Rauten" even for one.
inline std::map<std::string, std::string> German() {
    return {{"removeMsg", "Entferne {0} Hölzer"}, {"moveMsg", "Lege {0} Hölzer um"},
            {"addMsg", "Füge {0} Hölzer hinzu"},  {"squaresMsg", "{0} Quadrate"},
            {"trianglesMsg", "{0} Dreiecke"},     {"hexagonsMsg", "{0} Sechsecke"},
            {"rhombsMsg", "{0} Rauten"},          {"equal", "gleich"},
            {"equalParts", "{0} gleiche Teile"}};
}

// Installs a table for one test and restores the default afterwards.
class Scope {
public:
    // Takes the terms by value, so a map passed by name is copied and the caller can go on using
    // it.
    Scope(std::string language, std::map<std::string, std::string> terms) {
        Marrowfen::Stickwright::Utils::Localization::SetSource(
            std::make_shared<Table>(std::move(language), std::move(terms)));
    }
    // Goes back to the default source and not to the one installed before. Scopes must therefore
    // not overlap: the end of an inner one would also take away the outer one's table.
    ~Scope() { Marrowfen::Stickwright::Utils::Localization::SetSource(nullptr); }
};

} // namespace TestTerms
