#include "engine/records/JsonText.h"

#include <fmt/format.h>

namespace Engine::JsonText {

namespace {
// The library's message after its own prefix and position, e.g. "syntax error while parsing value - ...".
std::string Reason(std::string_view what) {
    const size_t column = what.find("column ");
    const size_t colon = what.find(": ", column == std::string_view::npos ? 0 : column);
    if (colon == std::string_view::npos) return std::string(what);
    return std::string(what.substr(colon + 2));
}
} // namespace

std::optional<Json> Parse(std::string_view text, std::string& error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // Count lines ourselves: the library's position is of the byte it stopped at.
        const size_t stop = std::min(e.byte > 0 ? e.byte - 1 : 0, text.size());
        size_t line = 1, column = 1;
        for (size_t i = 0; i < stop; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        error = fmt::format("line {}, column {}: {}", line, column, Reason(e.what()));
        return std::nullopt;
    }
}

} // namespace Engine::JsonText
