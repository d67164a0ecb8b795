/*
 * Wraps nlohmann::json so that bad text comes back as a failed ReadResult with a message, not as
 * an exception. Both parse functions share one path: decode, reject blank text, check nesting,
 * then parse. Error paths are built from the inside outwards, each enclosing level adding its key
 * or index in front.
 */
#include "platform/Json/Json.h"

#include "platform/Core/TextFiles.h"

namespace Platform::Json {

namespace {
// True when no dot is needed before the path: it is empty or begins with an index.
bool StartsPath(const std::string& path) {
    return path.empty() || path.front() == '[';
}

template <class J> ReadResult<J> ParseAs(std::string_view raw) {
    // Text from a file is decoded when it is read; text from elsewhere may still carry a mark.
    const std::string decoded = TextFiles::Decode(raw);
    const std::string_view text = decoded;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return ReadResult<J>::Fail("empty text");
    // Runs before the parser so that text nested too deeply is refused before any value is built.
    if (auto tooDeep = CheckNesting(text))
        return ReadResult<J>::Fail(*tooDeep);
    try {
        return ReadResult<J>::Ok(J::parse(text));
    } catch (const std::exception& e) {
        return ReadResult<J>::Fail(e.what());
    }
}
} // namespace

// With the path "[2].x", the key "items" gives "items[2].x"; with the path "x" it gives "items.x".
void ReadError::PrefixKey(std::string_view key) {
    path = std::string(key) + (StartsPath(path) ? "" : ".") + path;
}

void ReadError::PrefixIndex(std::size_t index) {
    path = "[" + std::to_string(index) + "]" + (StartsPath(path) ? "" : ".") + path;
}

std::string Mismatch(std::string_view expected, const Value& found) {
    return "expected " + std::string(expected) + ", found " + found.type_name();
}

std::optional<std::string> CheckNesting(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string and
            // brackets inside strings are not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return "nested deeper than " + std::to_string(maxDepth) + " levels at byte " +
                       std::to_string(i);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

ReadResult<Value> Parse(std::string_view text) {
    return ParseAs<Value>(text);
}

ReadResult<nlohmann::json> ParseUnordered(std::string_view text) {
    return ParseAs<nlohmann::json>(text);
}

std::string Dump(const Value& json, int indent) {
    // Invalid UTF-8 is written as the replacement character, where the default handler would
    // throw.
    return json.dump(indent, ' ', false, Value::error_handler_t::replace);
}

std::string Dump(const nlohmann::json& json, int indent) {
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Platform::Json
