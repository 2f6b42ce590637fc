#pragma once
/// The parameters of a URL query ("a=1&b=two%20words"), for deep links and redirects. Names match without
/// regard to case; a name given more than once keeps one entry whose value joins all of them with ",", in the
/// order given. '+' stands for a space and %XX escapes are decoded (a broken escape is kept as written).

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class UrlQuery {
public:
    /// The query alone, with or without its leading '?'.
    static UrlQuery Parse(std::string_view query);
    /// The part of a whole URL after its first '?' and before any '#'; no '?' gives no parameters.
    static UrlQuery FromUrl(std::string_view url);

    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }
    /// Name and value of each parameter, in order of first appearance, names as first written.
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return m_entries; }

private:
    std::vector<std::pair<std::string, std::string>> m_entries;
};

/// Decodes %XX escapes and '+' in one query component.
std::string UrlDecode(std::string_view text);

} // namespace Engine
