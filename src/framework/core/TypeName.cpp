/*
 * Turns a type's runtime name into the short form used in messages: ShortTypeName demangles it,
 * removes anonymous-namespace markers and passes the rest to StripQualifiers.
 */
#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace Tarn {

namespace {
// Drops every "a::b::" qualifier, also inside template arguments.
std::string StripQualifiers(const std::string& name) {
    std::string out;
    std::string token;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        // What has gathered in the token was a qualifier, so it is dropped.
        // "std::vector<Tarn::Foo>" comes out as "vector<Foo>".
        if (c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            token.clear();
            ++i;
            continue;
        }
        if (c == '<' || c == '>' || c == ',' || c == ' ' || c == '*' || c == '&') {
            out += token;
            out += c;
            token.clear();
            continue;
        }
        token += c;
    }
    out += token;
    return out;
}
} // namespace

std::string ShortTypeName(const std::type_info& type) {
    // Otherwise the full basic_string template, with its traits and allocator, would appear.
    if (type == typeid(std::string)) return "string";
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // This has to precede StripQualifiers: the marker contains a space, which would push
    // "(anonymous" into the output.
    for (size_t at; (at = full.find("(anonymous namespace)::")) != std::string::npos;)
        full.erase(at, sizeof("(anonymous namespace)::") - 1);
    return StripQualifiers(full);
}

} // namespace Tarn
