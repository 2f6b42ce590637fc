#pragma once
/// A place in an authored JSON file: the value, its path (`parts[2].shapes[0]`) and its file, with strict typed
/// getters that throw a ModelError naming both. Private to the model folder's sources; it carries the JSON library.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/model/ModelError.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonNode {
public:
    using Json = nlohmann::ordered_json;

    JsonNode(const Json& value, std::string path, const std::string& file)
        : m_value(value), m_path(std::move(path)), m_file(file) {}

    /// Parses a whole file; a syntax error names its line and column.
    static Json Parse(std::string_view text, const std::string& file);

    [[noreturn]] void Fail(const std::string& problem) const { throw ModelError(m_file, m_path, problem); }

    const Json& Value() const { return m_value; }
    const std::string& Path() const { return m_path; }
    const std::string& File() const { return m_file; }

    bool Has(std::string_view key) const { return m_value.is_object() && m_value.contains(key); }
    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](size_t index) const;
    size_t Size() const { return m_value.size(); }

    /// Fails on any member not listed. Members whose name starts with "//" are comments.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    void ExpectObject() const;
    void ExpectArray(size_t minSize = 0) const;

    float Number() const;
    float Number(float min, float max) const;
    int Integer(int min, int max) const;
    bool Bool() const;
    std::string String() const;
    /// "#RRGGBB[AA]".
    Color ColorValue() const;
    Vec2 Vector2() const;
    /// Three numbers, or one number for all three when `allowScalar`.
    Vec3 Vector3(bool allowScalar = false) const;

    std::vector<Vec2> Points2(size_t minCount) const;
    std::vector<Vec3> Points3(size_t minCount) const;

    float NumberOr(std::string_view key, float fallback) const { return Has(key) ? (*this)[key].Number() : fallback; }

private:
    const Json& m_value;
    std::string m_path;
    const std::string& m_file;
};

} // namespace Engine
