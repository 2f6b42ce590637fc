/*
 * Converts between JSON text and a tree of JsonValue nodes. Parse hands the text to
 * JsonText::Parse and copies the resulting library document node by node, so the tree owns its
 * data; Dump takes the reverse path and lets the library print. The readers report no errors: a
 * value of another type gives the caller's fallback, and a lookup that finds nothing gives one
 * shared null, on which further lookups give null again.
 */
#include "engine/records/JsonValue.h"

#include "engine/records/JsonText.h"

#include <cmath>

namespace Engine {

using JsonText::Json;

namespace {
// Lives until the program ends, so the references that the lookup operators return to it do not
// dangle.
const JsonValue& Null() {
    static const JsonValue s_null;
    return s_null;
}
} // namespace

// A friend of JsonValue defined here, so that the library's Json type stays out of the header.
// Both directions recurse once per nesting level.
struct JsonValueBuilder {
    static JsonValue From(const Json& j) {
        JsonValue v;
        switch (j.type()) {
        case Json::value_t::boolean:
            v.m_type = JsonValue::Type::Bool;
            v.m_bool = j.get<bool>();
            break;
        case Json::value_t::number_integer:
            v.m_type = JsonValue::Type::Integer;
            v.m_integer = j.get<int64_t>();
            break;
        // The library's parser stores non-negative integers as unsigned, so a plain 5 arrives
        // here. 9223372036854775807 still fits and stays an Integer; 9223372036854775808 becomes a
        // Double and may lose low digits when larger.
        case Json::value_t::number_unsigned: {
            const uint64_t u = j.get<uint64_t>();
            if (u <= static_cast<uint64_t>(INT64_MAX)) {
                v.m_type = JsonValue::Type::Integer;
                v.m_integer = static_cast<int64_t>(u);
            } else {
                v.m_type = JsonValue::Type::Double;
                v.m_double = static_cast<double>(u);
            }
            break;
        }
        case Json::value_t::number_float:
            v.m_type = JsonValue::Type::Double;
            v.m_double = j.get<double>();
            break;
        case Json::value_t::string:
            v.m_type = JsonValue::Type::String;
            v.m_string = j.get<std::string>();
            break;
        case Json::value_t::array:
            v.m_type = JsonValue::Type::Array;
            v.m_items.reserve(j.size());
            for (const Json& e : j)
                v.m_items.push_back(From(e));
            break;
        case Json::value_t::object:
            v.m_type = JsonValue::Type::Object;
            v.m_items.reserve(j.size());
            v.m_names.reserve(j.size());
            // Name and value are pushed together: NameAt, Find and To rely on index i meaning the
            // same member in both vectors.
            for (const auto& [key, value] : j.items()) {
                v.m_names.push_back(key);
                v.m_items.push_back(From(value));
            }
            break;
        // JSON null ends here and keeps the default Type::Null.
        default:
            break;
        }
        return v;
    }

    static Json To(const JsonValue& v) {
        switch (v.m_type) {
        case JsonValue::Type::Bool:
            return v.m_bool;
        case JsonValue::Type::Integer:
            return v.m_integer;
        case JsonValue::Type::Double:
            return v.m_double;
        case JsonValue::Type::String:
            return v.m_string;
        case JsonValue::Type::Array: {
            Json a = Json::array();
            for (const JsonValue& e : v.m_items)
                a.push_back(To(e));
            return a;
        }
        case JsonValue::Type::Object: {
            Json o = Json::object();
            // The ordered library object appends each new key, so members are written in the order
            // they are held.
            for (size_t i = 0; i < v.m_items.size(); ++i)
                o[v.m_names[i]] = To(v.m_items[i]);
            return o;
        }
        default:
            return nullptr;
        }
    }
};

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
    std::string message;
    std::optional<Json> j = JsonText::Parse(text, message);
    if (!j) {
        if (error) *error = message;
        return std::nullopt;
    }
    return JsonValueBuilder::From(*j);
}

std::string JsonValue::Dump(bool indent) const {
    Json j = JsonValueBuilder::To(*this);
    return indent ? j.dump(2) : j.dump();
}

bool JsonValue::AsBool(bool fallback) const {
    return m_type == Type::Bool ? m_bool : fallback;
}

int64_t JsonValue::AsInt(int64_t fallback) const {
    if (m_type == Type::Integer) return m_integer;
    // 2^63 is exact as a double while INT64_MAX is not, hence the lower bound is inclusive and the
    // upper exclusive. A cast outside that range would be undefined. NaN fails both comparisons
    // and gives the fallback; 2.9 gives 2 and -2.9 gives -2.
    constexpr double TWO_63 = 9223372036854775808.0;
    if (m_type == Type::Double && m_double >= -TWO_63 && m_double < TWO_63) return static_cast<int64_t>(m_double);
    return fallback;
}

double JsonValue::AsDouble(double fallback) const {
    if (m_type == Type::Double) return m_double;
    // Integers beyond 2^53 may be rounded here.
    if (m_type == Type::Integer) return static_cast<double>(m_integer);
    return fallback;
}

std::string JsonValue::AsString(std::string_view fallback) const {
    return m_type == Type::String ? m_string : std::string(fallback);
}

const JsonValue& JsonValue::operator[](size_t i) const {
    return i < m_items.size() ? m_items[i] : Null();
}

// Without this overload a literal doc[0] would be ambiguous, since 0 converts equally well to
// size_t and to a null const char*.
const JsonValue& JsonValue::operator[](int i) const {
    return i < 0 ? Null() : (*this)[static_cast<size_t>(i)];
}

std::string_view JsonValue::NameAt(size_t i) const {
    return i < m_names.size() ? std::string_view(m_names[i]) : std::string_view();
}

// A linear search. The pointer leads into m_items, so it holds only while this value lives and is
// not reassigned. Arrays and scalars have no names and fall through to nullptr.
const JsonValue* JsonValue::Find(std::string_view name) const {
    for (size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i] == name) return &m_items[i];
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view name) const {
    const JsonValue* found = Find(name);
    return found ? *found : Null();
}

} // namespace Engine
