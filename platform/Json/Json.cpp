#include "platform/Json/Json.h"

namespace Platform::Json {

namespace {
bool StartsPath(const std::string& path) {
    return path.empty() || path.front() == '[';
}
} // namespace

void ReadError::PrefixKey(std::string_view key) {
    path = std::string(key) + (StartsPath(path) ? "" : ".") + path;
}

void ReadError::PrefixIndex(std::size_t index) {
    path = "[" + std::to_string(index) + "]" + (StartsPath(path) ? "" : ".") + path;
}

std::string Mismatch(std::string_view expected, const Value& found) {
    return "expected " + std::string(expected) + ", found " + found.type_name();
}

ReadResult<Value> Parse(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return ReadResult<Value>::Fail("empty text");
    try {
        return ReadResult<Value>::Ok(Value::parse(text));
    } catch (const Value::exception& e) {
        return ReadResult<Value>::Fail(e.what());
    }
}

std::string Dump(const Value& json) {
    return json.dump(-1, ' ', false, Value::error_handler_t::replace);
}

} // namespace Platform::Json
