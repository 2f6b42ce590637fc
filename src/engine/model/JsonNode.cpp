/*
 * Turns authored JSON text into checked values, with getters that report a wrong type or range as
 * a ModelError carrying the file and path. Parse gives the tree; a node is a view of one place in
 * it, and the index operators hand out child nodes with a longer path. A node holds references to
 * its value and file name, so the parsed tree and that string must outlive it. The composite
 * getters call the simpler ones on child nodes, so a bad number in a list is reported at its own
 * index.
 */
#include "engine/model/JsonNode.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {

namespace {
const char* TypeName(const JsonNode::Json& v) {
    return v.is_null() ? "null" : v.type_name();
}
} // namespace

JsonNode::Json JsonNode::Parse(std::string_view text, const std::string& file) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // The library counts bytes from 1 and may point past the end of the text, hence the
        // subtraction and the cap.
        size_t end = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
        size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(end), '\n'));
        size_t lastBreak = text.rfind('\n', end == 0 ? 0 : end - 1);
        size_t column = lastBreak == std::string_view::npos ? end + 1 : end - lastBreak;
        std::string what = e.what();
        // The library's message after its own prefix names what was expected.
        size_t cut = what.find("syntax error");
        throw ModelError(file, fmt::format("line {}, column {}", line, column),
                         cut == std::string::npos ? what : what.substr(cut));
    }
}

JsonNode JsonNode::operator[](std::string_view key) const {
    // Comes before the lookup because find() on a list or a number also returns end(), which would
    // be reported as "missing".
    ExpectObject();
    std::string path = m_path.empty() ? std::string(key) : m_path + "." + std::string(key);
    auto it = m_value.find(key);
    if (it == m_value.end()) throw ModelError(m_file, path, "missing");
    return {*it, path, m_file};
}

JsonNode JsonNode::operator[](size_t index) const {
    // at() throws the library's own exception on a bad index, not a ModelError, so the getters
    // below check the size before they index.
    return {m_value.at(index), fmt::format("{}[{}]", m_path, index), m_file};
}

void JsonNode::ExpectObject() const {
    if (!m_value.is_object()) Fail(fmt::format("expected an object, found {}", TypeName(m_value)));
}

void JsonNode::ExpectArray(size_t minSize) const {
    if (!m_value.is_array()) Fail(fmt::format("expected a list, found {}", TypeName(m_value)));
    if (m_value.size() < minSize) Fail(fmt::format("expected at least {} entries, found {}", minSize, m_value.size()));
}

void JsonNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    ExpectObject();
    for (const auto& [key, value] : m_value.items()) {
        if (key.rfind("//", 0) == 0) continue;
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            std::string allowed;
            for (std::string_view k : keys)
                allowed += (allowed.empty() ? "" : ", ") + std::string(k);
            // Thrown directly rather than through Fail so that the path names the unknown member,
            // not the object around it.
            throw ModelError(m_file, m_path.empty() ? key : m_path + "." + key,
                             fmt::format("unknown field (expected one of: {})", allowed));
        }
    }
}

float JsonNode::Number() const {
    if (!m_value.is_number()) Fail(fmt::format("expected a number, found {}", TypeName(m_value)));
    return m_value.get<float>();
}

float JsonNode::Number(float min, float max) const {
    float v = Number();
    if (v < min || v > max) Fail(fmt::format("{} is out of range [{}, {}]", v, min, max));
    return v;
}

int JsonNode::Integer(int min, int max) const {
    // A number written 3.0 is stored as floating point and is refused here, even though its value
    // is whole.
    if (!m_value.is_number_integer()) Fail(fmt::format("expected a whole number, found {}", TypeName(m_value)));
    auto v = m_value.get<long long>();
    // Compared while still a long long: 4294967297 fails here instead of wrapping to 1 in the
    // cast.
    if (v < min || v > max) Fail(fmt::format("{} is out of range [{}, {}]", v, min, max));
    return static_cast<int>(v);
}

bool JsonNode::Bool() const {
    if (!m_value.is_boolean()) Fail(fmt::format("expected true or false, found {}", TypeName(m_value)));
    return m_value.get<bool>();
}

std::string JsonNode::String() const {
    if (!m_value.is_string()) Fail(fmt::format("expected a string, found {}", TypeName(m_value)));
    return m_value.get<std::string>();
}

Color JsonNode::ColorValue() const {
    std::string text = String();
    std::optional<Color> c = Color::FromHex(text);
    if (!c) Fail(fmt::format("'{}' is not a colour (write #RRGGBB)", text));
    return *c;
}

Vec2 JsonNode::Vector2() const {
    if (!m_value.is_array() || m_value.size() != 2) Fail("expected [x, y]");
    return {(*this)[0].Number(), (*this)[1].Number()};
}

Vec3 JsonNode::Vector3(bool allowScalar) const {
    if (allowScalar && m_value.is_number()) return Vec3(Number());
    if (!m_value.is_array() || m_value.size() != 3)
        Fail(allowScalar ? "expected a number or [x, y, z]" : "expected [x, y, z]");
    return {(*this)[0].Number(), (*this)[1].Number(), (*this)[2].Number()};
}

std::vector<Vec2> JsonNode::Points2(size_t minCount) const {
    ExpectArray(minCount);
    std::vector<Vec2> out;
    for (size_t i = 0; i < Size(); ++i)
        out.push_back((*this)[i].Vector2());
    return out;
}

std::vector<Vec3> JsonNode::Points3(size_t minCount) const {
    ExpectArray(minCount);
    std::vector<Vec3> out;
    for (size_t i = 0; i < Size(); ++i)
        out.push_back((*this)[i].Vector3());
    return out;
}

} // namespace Engine
