#pragma once
/// A read-only JSON document of any shape: server answers, remote values, anything without a record type.
/// Objects keep their members in the order written. Looking up what is not there gives a shared null value,
/// so chains like doc["a"]["b"].AsInt() are safe. Integers that fit 64 bits are kept exact; larger ones
/// become doubles.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonValue {
public:
    enum class Type { Null, Bool, Integer, Double, String, Array, Object };

    JsonValue() = default;

    /// Nothing for text that is not JSON; `error` (when given) then says what and at which line and column.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);
    std::string Dump(bool indent = false) const;

    Type GetType() const { return m_type; }
    bool IsNull() const { return m_type == Type::Null; }
    bool IsBool() const { return m_type == Type::Bool; }
    bool IsInteger() const { return m_type == Type::Integer; }
    bool IsNumber() const { return m_type == Type::Integer || m_type == Type::Double; }
    bool IsString() const { return m_type == Type::String; }
    bool IsArray() const { return m_type == Type::Array; }
    bool IsObject() const { return m_type == Type::Object; }

    /// The value, or the fallback when it is of another type. AsInt truncates a double toward zero when it
    /// fits; AsDouble reads integers too.
    bool AsBool(bool fallback = false) const;
    int64_t AsInt(int64_t fallback = 0) const;
    double AsDouble(double fallback = 0.0) const;
    std::string AsString(std::string_view fallback = {}) const;

    /// Elements of an array or members of an object; 0 for anything else.
    size_t Size() const { return m_items.size(); }
    /// Element (or member value) i; null when out of range.
    const JsonValue& operator[](size_t i) const;
    const JsonValue& operator[](int i) const;
    const JsonValue& At(size_t i) const { return (*this)[i]; }
    /// Name of member i of an object; empty otherwise.
    std::string_view NameAt(size_t i) const;
    /// The first member of that name; nothing when this is not an object or has no such member.
    const JsonValue* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// The member of that name, or null.
    const JsonValue& operator[](std::string_view name) const;
    const JsonValue& operator[](const char* name) const { return (*this)[std::string_view(name)]; }

private:
    friend struct JsonValueBuilder;

    Type m_type = Type::Null;
    bool m_bool = false;
    int64_t m_integer = 0;
    double m_double = 0.0;
    std::string m_string;
    std::vector<JsonValue> m_items;   // array elements, or object member values
    std::vector<std::string> m_names; // object member names, parallel to m_items
};

} // namespace Engine
