/*
 * Parses a URL query into an ordered list of decoded names and values, and looks them up. FromUrl
 * cuts the query out of a URL and hands it to Parse, which splits first and decodes each part
 * afterwards, so an escaped "&" or "=" stays inside its name or value.
 */
#include "engine/base/UrlQuery.h"

#include "engine/base/Strings.h"

namespace Engine {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::string UrlDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            // A complete escape needs two hex digits after the '%': "%2C" gives 2 * 16 + 12 = 44,
            // a comma. Otherwise the '%' alone is copied and the loop goes on with the next
            // character.
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

UrlQuery UrlQuery::Parse(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    UrlQuery result;
    for (const std::string& part : Split(query, '&')) {
        if (part.empty()) continue;
        const size_t eq = part.find('=');
        // Only the first '=' divides, so "a=b=c" has the value "b=c". Without one, eq is npos and
        // substr takes the whole part as the name.
        std::string name = UrlDecode(std::string_view(part).substr(0, eq));
        std::string value = eq == std::string::npos ? std::string() : UrlDecode(std::string_view(part).substr(eq + 1));
        bool joined = false;
        for (auto& [existing, existingValue] : result.m_entries) {
            if (!EqualsIgnoreCase(existing, name)) continue;
            // "a=1&A=2" ends as one entry "a" with the value "1,2".
            existingValue += ',';
            existingValue += value;
            joined = true;
            break;
        }
        if (!joined) result.m_entries.emplace_back(std::move(name), std::move(value));
    }
    return result;
}

UrlQuery UrlQuery::FromUrl(std::string_view url) {
    // The fragment goes first, so that a '?' inside it is not taken for the start of the query.
    const size_t hash = url.find('#');
    if (hash != std::string_view::npos) url = url.substr(0, hash);
    const size_t question = url.find('?');
    if (question == std::string_view::npos) return {};
    return Parse(url.substr(question + 1));
}

std::optional<std::string> UrlQuery::Get(std::string_view name) const {
    for (const auto& [existing, value] : m_entries)
        if (EqualsIgnoreCase(existing, name)) return value;
    return std::nullopt;
}

} // namespace Engine
