#include "game/Code/Domain/PuzzleJSON.h"

#include "game/Code/Domain/EnumMembers.h"

#include <nlohmann/json.hpp>

namespace Marrowfen::Stickwright::Domain {

namespace {

struct Reader {
    const nlohmann::json& object;
    std::string error;

    const nlohmann::json* Find(const char* key) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null())
            return nullptr;
        return &*it;
    }
    bool Fail(std::string message) {
        if (error.empty())
            error = std::move(message);
        return false;
    }
    bool Int(const char* key, std::int32_t& out) {
        if (auto* j = Find(key)) {
            auto v = EnumText::Int32(*j);
            if (!v)
                return Fail(std::string("'") + key + "' is not a 32-bit whole number");
            out = *v;
        }
        return true;
    }
    bool Bool(const char* key, bool& out) {
        if (auto* j = Find(key)) {
            if (!j->is_boolean())
                return Fail(std::string("'") + key + "' is not a boolean");
            out = j->get<bool>();
        }
        return true;
    }
    template <class E, std::size_t N>
    bool Enum(const char* key, const EnumText::Member<E> (&members)[N], E& out) {
        if (auto* j = Find(key)) {
            auto v = EnumText::Parse(members, *j);
            if (!v)
                return Fail(std::string("'") + key + "' is not a member name or number");
            out = *v;
        }
        return true;
    }
    bool String(const char* key, std::optional<std::string>& out) {
        if (auto* j = Find(key)) {
            if (!j->is_string())
                return Fail(std::string("'") + key + "' is not a string");
            out = j->get<std::string>();
        }
        return true;
    }
    bool Strings(const nlohmann::json& j, const std::string& what, std::vector<std::string>& out) {
        if (!j.is_array())
            return Fail("'" + what + "' is not an array of strings");
        for (const auto& line : j) {
            if (!line.is_string())
                return Fail("'" + what + "' is not an array of strings");
            out.push_back(line.get<std::string>());
        }
        return true;
    }
    bool Triples(const char* key, std::optional<std::vector<MatchJSON>>& out) {
        auto* j = Find(key);
        if (!j)
            return true;
        if (!j->is_array())
            return Fail(std::string("'") + key + "' is not an array");
        std::vector<MatchJSON> list;
        for (const auto& entry : *j) {
            if (!entry.is_object())
                return Fail(std::string("'") + key + "' holds an entry that is not an object");
            Reader inner{entry, {}};
            MatchJSON m;
            if (!inner.Int("x", m.x) || !inner.Int("y", m.y) || !inner.Int("position", m.position))
                return Fail(std::string("'") + key + "': " + inner.error);
            list.push_back(m);
        }
        out = std::move(list);
        return true;
    }
};

} // namespace

std::optional<PuzzleJSON> PuzzleJSON::Parse(const std::string& text, std::string* error) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        if (error)
            *error = "the text is not JSON";
        return std::nullopt;
    }
    return FromJson(json, error);
}

std::optional<PuzzleJSON> PuzzleJSON::FromJson(const nlohmann::json& json, std::string* error) {
    auto fail = [&](const std::string& reason) -> std::optional<PuzzleJSON> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (!json.is_object())
        return fail("the record is not a JSON object");

    PuzzleJSON r;
    Reader in{json, {}};
    bool ok = in.Int("formatVersion", r.formatVersion) && in.Triples("shapeV2", r.shapeV2) &&
              in.Triples("solutionV2", r.solutionV2) && in.String("name", r.name) &&
              in.Enum("difficulty", Members::Difficulty, r.difficulty) && in.Int("parts", r.parts) &&
              in.Int("shapeWidth", r.shapeWidth) && in.Int("shapeHeight", r.shapeHeight) &&
              in.Enum("shapeMode", Members::ShapeMode, r.shapeMode) &&
              in.Enum("gameMode", Members::GameMode, r.gameMode) &&
              in.Int("gameShapeValue", r.gameShapeValue) && in.Int("gameModeValue", r.gameModeValue) &&
              in.Int("hexagon", r.hexagon) && in.Bool("isEqualShapes", r.isEqualShapes) &&
              in.Int("solutionOffsetX", r.solutionOffsetX) && in.Int("solutionOffsetY", r.solutionOffsetY) &&
              in.Enum("screenSize", Members::ScreenSize, r.screenSize);
    if (ok) {
        if (auto* t = in.Find("targets")) {
            if (!t->is_object())
                return fail("'targets' is not an object");
            Reader tr{*t, {}};
            TargetsJSON targets;
            if (!tr.Int("QUADRANGLE", targets.QUADRANGLE) || !tr.Int("SQUARE", targets.SQUARE) ||
                !tr.Int("TRIANGLE", targets.TRIANGLE) || !tr.Int("HEXAGON", targets.HEXAGON))
                return fail("'targets': " + tr.error);
            r.targets = targets;
        }
        if (auto* s = in.Find("shape")) {
            std::vector<std::string> lines;
            ok = in.Strings(*s, "shape", lines);
            r.shape = std::move(lines);
        }
    }
    if (ok) {
        if (auto* s = in.Find("solutions")) {
            if (!s->is_array())
                return fail("'solutions' is not an array");
            std::vector<std::vector<std::string>> all;
            for (const auto& entry : *s) {
                std::vector<std::string> lines;
                if (!in.Strings(entry, "solutions", lines))
                    break;
                all.push_back(std::move(lines));
            }
            ok = in.error.empty();
            r.solutions = std::move(all);
        }
    }
    if (!ok)
        return fail(in.error);
    // A grid kind outside the two would give a puzzle without a figure.
    if (r.shapeMode != PuzzleShapeModeType::SQUARE && r.shapeMode != PuzzleShapeModeType::TRIANGLE)
        return fail("'shapeMode' " + EnumName(r.shapeMode) + " is neither SQUARE nor TRIANGLE");
    return r;
}

} // namespace Marrowfen::Stickwright::Domain
