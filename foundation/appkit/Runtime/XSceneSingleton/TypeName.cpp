/*
 * Turns a type_info into readable text by demangling it, then either swaps "::" for a dot or drops
 * the leading scopes.
 */
#include "foundation/appkit/Runtime/XSceneSingleton/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace App {

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

std::string FullTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    // Cut at the last "::" outside template arguments.
    int depth = 0;
    // The result begins at start: "App::Box<Ads::Node>" sets it to 5 and gives "Box<Ads::Node>",
    // since the inner "::" is met at depth 1.
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

} // namespace App
