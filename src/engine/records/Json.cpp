/*
 * Converts records to and from JSON text through one mechanism: a record's Fields method presents
 * each member to a visitor, and the visitor decides whether to write, list or read it. Writing
 * builds a JSON tree and dumps it. Reading parses the text first, then looks up each presented
 * field in the tree; strict mode also reports unknown members and wrong types, with the path to
 * the spot. Both visitors keep a pointer to the container they are in, and swap and restore it
 * around nested values.
 */
#include "engine/records/Json.h"

#include "engine/records/JsonText.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <unordered_set>

namespace Engine {

using JsonText::Json;

namespace {

// A float as the double whose shortest text is the float's shortest text, so 0.1f is written "0.1".
double WidenFloat(float f) {
    if (!std::isfinite(f)) return static_cast<double>(f);
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float. A
    // plain cast of 0.1f would instead be written as 0.10000000149011612.
    auto r = std::to_chars(buffer, buffer + sizeof buffer, f);
    double d = 0.0;
    std::from_chars(buffer, r.ptr, d);
    return d;
}

// JSON has no text for infinity or NaN, so these become null.
Json Number(float f) {
    return std::isfinite(f) ? Json(WidenFloat(f)) : Json(nullptr);
}
Json Number(double d) {
    return std::isfinite(d) ? Json(d) : Json(nullptr);
}

template <class V>
Json FloatArray(const V& v, int n) {
    Json a = Json::array();
    for (int i = 0; i < n; ++i)
        a.push_back(Number(v[i]));
    return a;
}

// Builds the tree in place: m_current is the object or array being filled, and the root must
// outlive the writer.
class Writer final : public FieldVisitor {
public:
    explicit Writer(Json& root) : m_current(&root) {}

    void Field(std::string_view name, bool& value) override { Put(name, value); }
    void Field(std::string_view name, int32_t& value) override { Put(name, value); }
    void Field(std::string_view name, int64_t& value) override { Put(name, value); }
    void Field(std::string_view name, uint32_t& value) override { Put(name, value); }
    void Field(std::string_view name, float& value) override { Put(name, Number(value)); }
    void Field(std::string_view name, double& value) override { Put(name, Number(value)); }
    void Field(std::string_view name, std::string& value) override { Put(name, value); }
    void Field(std::string_view name, Vec2& value) override { Put(name, FloatArray(value, 2)); }
    void Field(std::string_view name, Vec3& value) override { Put(name, FloatArray(value, 3)); }
    void Field(std::string_view name, Vec4& value) override { Put(name, FloatArray(value, 4)); }
    void Field(std::string_view name, Color& value) override {
        Put(name, Json::array({Number(value.r), Number(value.g), Number(value.b), Number(value.a)}));
    }
    void Field(std::string_view name, Record& nested) override {
        // The reference into the parent stays usable because nothing is added to the parent until
        // the nested record is done and m_current is restored.
        Json& slot = Put(name, Json::object());
        Json* outer = m_current;
        m_current = &slot;
        nested.Fields(*this);
        m_current = outer;
    }
    void List(std::string_view name, ListAccess& list) override {
        Json& slot = Put(name, Json::array());
        Json* outer = m_current;
        m_current = &slot;
        // Elements presented without a name are appended to the array that m_current now points
        // to.
        for (size_t i = 0; i < list.Size(); ++i)
            list.VisitElement(*this, i);
        m_current = outer;
    }
    void Link(std::string_view name, LinkField& link) override { Put(name, link.Write()); }

private:
    // Adds to the object being written, or appends to the list being written when unnamed.
    Json& Put(std::string_view name, Json value) {
        if (name.empty() && m_current->is_array()) {
            m_current->push_back(std::move(value));
            return m_current->back();
        }
        // A name presented twice keeps the later value.
        Json& slot = (*m_current)[std::string(name)];
        slot = std::move(value);
        return slot;
    }

    Json* m_current;
};

// Lists every field name of a record, to find members the record does not know.
class NameCollector final : public FieldVisitor {
public:
    std::unordered_set<std::string> names;

    void Field(std::string_view n, bool&) override { Add(n); }
    void Field(std::string_view n, int32_t&) override { Add(n); }
    void Field(std::string_view n, int64_t&) override { Add(n); }
    void Field(std::string_view n, uint32_t&) override { Add(n); }
    void Field(std::string_view n, float&) override { Add(n); }
    void Field(std::string_view n, double&) override { Add(n); }
    void Field(std::string_view n, std::string&) override { Add(n); }
    void Field(std::string_view n, Vec2&) override { Add(n); }
    void Field(std::string_view n, Vec3&) override { Add(n); }
    void Field(std::string_view n, Vec4&) override { Add(n); }
    void Field(std::string_view n, Color&) override { Add(n); }
    // Nested records are not entered; their own names are checked when the reader gets to them.
    void Field(std::string_view n, Record&) override { Add(n); }
    void List(std::string_view n, ListAccess&) override { Add(n); }
    void Link(std::string_view n, LinkField&) override { Add(n); }

private:
    void Add(std::string_view n) { names.emplace(n); }
};

// A JSON path segment: '~' and '/' are escaped as in JSON pointers.
std::string PathSegment(std::string_view name) {
    // The name "a/b~c" becomes "a~1b~0c", so a slash inside a name cannot be taken for a path
    // separator.
    std::string out;
    for (char c : name) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Reads a whole number only if it fits T, and leaves `out` alone otherwise. Unsigned values come
// first because those above the int64_t range could not pass through `v`.
template <class T>
bool ReadInteger(const Json& j, T& out) {
    int64_t v;
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(u);
        return true;
    }
    if (j.is_number_integer()) {
        v = j.get<int64_t>();
    } else if (j.is_number_float()) {
        // A writer elsewhere may have put 3.0 for 3; accept only exact whole numbers in range.
        const double d = j.get<double>();
        constexpr double TWO_63 = 9223372036854775808.0;
        // The range is checked before the cast, as casting a double that does not fit is
        // undefined. The upper bound is exclusive because the largest int64_t is one less than
        // 2^63, and the negated form also refuses NaN. So 3.0 passes and 3.5 does not.
        if (!(d >= -TWO_63 && d < TWO_63) || std::trunc(d) != d) return false;
        v = static_cast<int64_t>(d);
    } else {
        return false;
    }
    // For an unsigned T the minimum is 0, so -1 is refused here.
    if (v < static_cast<int64_t>(std::numeric_limits<T>::min())) return false;
    // Testing v > 0 first matters: a negative value cast to uint64_t would become huge and be
    // refused wrongly.
    if (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(v);
    return true;
}

// Whole numbers are accepted as well, so 3 is a valid float.
template <class T>
bool ReadFloating(const Json& j, T& out) {
    if (!j.is_number()) return false;
    out = static_cast<T>(j.get<double>());
    return true;
}

// Values are gathered in a local array first, so a wrong element halfway leaves `out` unchanged.
// The array holds four, which is the most that n may be.
bool ReadFloats(const Json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    float values[4];
    for (size_t i = 0; i < n; ++i)
        if (!ReadFloating(j[i], values[i])) return false;
    for (size_t i = 0; i < n; ++i)
        out[i] = values[i];
    return true;
}

bool ReadColor(const Json& j, Color& out) {
    if (j.is_string()) {
        auto c = Color::FromHex(j.get_ref<const std::string&>());
        if (!c) return false;
        out = *c;
        return true;
    }
    // Three numbers give an opaque colour, as alpha keeps its 1. The second try starts from these
    // same defaults, because a failed ReadFloats writes nothing.
    float v[4] = {0, 0, 0, 1};
    if (!(ReadFloats(j, v, 3) || ReadFloats(j, v, 4))) return false;
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
}

// Fills a record from a parsed tree, which must outlive the reader. The first error is kept and
// makes every later Read return at once.
class Reader final : public FieldVisitor {
public:
    Reader(const Json& root, ReadMode mode) : m_object(&root), m_mode(mode) {}

    bool Failed() const { return !m_error.empty(); }
    ReadResult Result() const { return {m_error, m_errorPath}; }

    /// Reads one record from an object, first checking (when strict) that it has no unknown members.
    void ReadRecord(const Json& object, Record& record) {
        // Runs before this record's fields are assigned, so an unknown member leaves them
        // untouched. Fields of an enclosing record that were visited earlier have already been
        // set.
        if (m_mode == ReadMode::Strict) {
            NameCollector collector;
            record.Fields(collector);
            for (const auto& [key, value] : object.items()) {
                if (collector.names.count(key) == 0) {
                    Fail(m_path + "/" + PathSegment(key), "unknown field");
                    return;
                }
            }
        }
        const Json* outer = m_object;
        m_object = &object;
        record.Fields(*this);
        m_object = outer;
    }

    void Field(std::string_view name, bool& value) override {
        // The comma expression assigns and then yields true; any other JSON type yields false and
        // leaves the value as it was. The other overloads report success the same way.
        Read(name, [&](const Json& j) { return j.is_boolean() ? (value = j.get<bool>(), true) : false; });
    }
    void Field(std::string_view name, int32_t& value) override {
        Read(name, [&](const Json& j) { return ReadInteger(j, value); });
    }
    void Field(std::string_view name, int64_t& value) override {
        Read(name, [&](const Json& j) { return ReadInteger(j, value); });
    }
    void Field(std::string_view name, uint32_t& value) override {
        Read(name, [&](const Json& j) { return ReadInteger(j, value); });
    }
    void Field(std::string_view name, float& value) override {
        Read(name, [&](const Json& j) { return ReadFloating(j, value); });
    }
    void Field(std::string_view name, double& value) override {
        Read(name, [&](const Json& j) { return ReadFloating(j, value); });
    }
    void Field(std::string_view name, std::string& value) override {
        Read(name, [&](const Json& j) {
            // Null is accepted for text and empties it, even in strict mode.
            if (j.is_null()) return value.clear(), true;
            return j.is_string() ? (value = j.get<std::string>(), true) : false;
        });
    }
    void Field(std::string_view name, Vec2& value) override {
        // Passes the address of the first component as an array, which relies on the components
        // lying next to each other.
        Read(name, [&](const Json& j) { return ReadFloats(j, &value.x, 2); });
    }
    void Field(std::string_view name, Vec3& value) override {
        Read(name, [&](const Json& j) { return ReadFloats(j, &value.x, 3); });
    }
    void Field(std::string_view name, Vec4& value) override {
        Read(name, [&](const Json& j) { return ReadFloats(j, &value.x, 4); });
    }
    void Field(std::string_view name, Color& value) override {
        Read(name, [&](const Json& j) { return ReadColor(j, value); });
    }
    void Link(std::string_view name, LinkField& link) override {
        Read(name, [&](const Json& j) {
            if (j.is_null()) return link.Read(""), true;
            return j.is_string() ? (link.Read(j.get_ref<const std::string&>()), true) : false;
        });
    }
    void Field(std::string_view name, Record& nested) override {
        Read(name, [&](const Json& j) {
            if (!j.is_object()) return false;
            ReadRecord(j, nested);
            return true;
        });
    }
    void List(std::string_view name, ListAccess& list) override {
        Read(name, [&](const Json& j) {
            if (!j.is_array() && !j.is_null()) return false;
            list.Resize(0); // replaced whole: every element starts from its defaults
            // Null is therefore an accepted way to write an empty list.
            if (j.is_null()) return true;
            list.Resize(j.size());
            const Json* outerElement = m_element;
            // Stops at the first error; the elements after it keep their defaults.
            for (size_t i = 0; i < j.size() && !Failed(); ++i) {
                m_element = &j[i];
                // Set again for each element, because a list nested in the previous one has used
                // the same counter.
                m_elementIndex = i;
                list.VisitElement(*this, i);
            }
            // Clears away an element that was offered but not taken, so that a later unnamed field
            // does not pick it up.
            m_element = outerElement;
            return true;
        });
    }

private:
    // Finds the member (or the current list element when unnamed), extends the path while `read` runs, and
    // reports a wrong type in strict mode.
    template <class F>
    void Read(std::string_view name, F read) {
        // The callback returns false for a wrong type. Nested records and lists come back through
        // here from inside the callback, which is how a path such as "/items/2/name" builds up.
        if (Failed()) return;
        const Json* j = nullptr;
        std::string segment;
        if (name.empty() && m_element) {
            j = m_element;
            m_element = nullptr; // an element's own fields are looked up by name
            segment = std::to_string(m_elementIndex);
        } else {
            auto it = m_object->find(std::string(name));
            // A missing member is no error in either mode: the field keeps the value it had.
            if (it == m_object->end()) return;
            j = &*it;
            segment = PathSegment(name);
        }
        // Remembering the length lets the path be cut back without copying it.
        const size_t outerLength = m_path.size();
        m_path += "/";
        m_path += segment;
        // Outside strict mode a wrong type is skipped silently and the field keeps its value. An
        // error already recorded deeper down is not overwritten, since its path is more exact.
        if (!read(*j) && m_mode == ReadMode::Strict && !Failed()) Fail(m_path, "wrong type");
        m_path.resize(outerLength);
    }

    void Fail(const std::string& path, std::string_view what) {
        m_errorPath = path;
        m_error = fmt::format("{}: {}", path, what);
    }

    // The object whose members are looked up by name.
    const Json* m_object;
    // The list element waiting for the next unnamed field; null when none is waiting.
    const Json* m_element = nullptr;
    size_t m_elementIndex = 0;
    ReadMode m_mode;
    // Path to the value being read; empty at the root.
    std::string m_path;
    // An empty m_error means success, so each failure must set a text.
    std::string m_error, m_errorPath;
};

} // namespace

// The record is not const because Fields also serves reading; the writer itself changes no plain
// value.
std::string ToJson(Record& record, bool indent) {
    Json root = Json::object();
    Writer writer(root);
    record.Fields(writer);
    return indent ? root.dump(2) : root.dump();
}

ReadResult FromJson(std::string_view text, Record& record, ReadMode mode) {
    std::string error;
    std::optional<Json> root = JsonText::Parse(text, error);
    // Neither this failure nor the next touches the record, and both have no path. An error found
    // later, while reading, leaves the fields read so far in place.
    if (!root) return {error, {}};
    if (!root->is_object()) return {"the text is not a JSON object", {}};
    Reader reader(*root, mode);
    reader.ReadRecord(*root, record);
    return reader.Result();
}

} // namespace Engine
