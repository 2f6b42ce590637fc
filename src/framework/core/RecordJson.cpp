/*
 * Records are turned into JSON and back through their own Fields method: Write passes it a Writer
 * that adds each visited field to a JSON value, Read passes a Reader that looks each field up by
 * name. Nested records and list elements get a visitor of their own, so both classes recurse along
 * the shape of the record. A failed check in the Reader throws ReadError, which Read turns into
 * false and a message. A field's name is therefore its key in the text, and renaming it cuts it
 * off from text already written.
 */
#include "framework/core/RecordJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <stdexcept>

namespace Tarn {

namespace {
using Json = nlohmann::ordered_json;

// A float is written by its shortest text (0.1f as 0.1, not 0.10000000149011612).
double FloatForJson(float f) {
    // JSON has no notation for NaN or infinity, so these become 0.
    if (!std::isfinite(f)) return 0.0;
    // Formatting yields the fewest digits that still identify the float, and stod takes them to
    // the nearest double. A plain cast would carry the float's rounding error into the text.
    return std::stod(fmt::format("{}", f));
}

class Writer final : public Engine::FieldVisitor {
public:
    explicit Writer(Json& target) : m_target(target) {}

    void Field(std::string_view n, bool& v) override { Put(n, v); }
    void Field(std::string_view n, int32_t& v) override { Put(n, v); }
    void Field(std::string_view n, int64_t& v) override { Put(n, v); }
    void Field(std::string_view n, uint32_t& v) override { Put(n, v); }
    void Field(std::string_view n, float& v) override { Put(n, FloatForJson(v)); }
    void Field(std::string_view n, double& v) override { Put(n, std::isfinite(v) ? v : 0.0); }
    void Field(std::string_view n, std::string& v) override { Put(n, v); }
    void Field(std::string_view n, Engine::Vec2& v) override { Put(n, Json::array({F(v.x), F(v.y)})); }
    void Field(std::string_view n, Engine::Vec3& v) override { Put(n, Json::array({F(v.x), F(v.y), F(v.z)})); }
    void Field(std::string_view n, Engine::Vec4& v) override { Put(n, Json::array({F(v.x), F(v.y), F(v.z), F(v.w)})); }
    void Field(std::string_view n, Engine::Color& v) override { Put(n, Json::array({F(v.r), F(v.g), F(v.b), F(v.a)})); }
    void Field(std::string_view n, Engine::Record& nested) override {
        // The nested object is filled completely before it is moved into the parent, since the
        // inner writer refers to this local until then.
        Json object = Json::object();
        Writer inner(object);
        nested.Fields(inner);
        Put(n, std::move(object));
    }
    void List(std::string_view n, Engine::ListAccess& list) override {
        Json array = Json::array();
        // The inner writer's target is an array, which makes Put append each visited element.
        Writer inner(array);
        for (size_t i = 0; i < list.Size(); ++i)
            list.VisitElement(inner, i);
        Put(n, std::move(array));
    }
    void Link(std::string_view n, Engine::LinkField& link) override { Put(n, link.Write()); }

private:
    static double F(float f) { return FloatForJson(f); }
    // In an array the name is ignored and the order of visits gives the position. In an object a
    // name visited twice keeps the later value.
    void Put(std::string_view name, Json value) {
        if (m_target.is_array())
            m_target.push_back(std::move(value));
        else
            m_target[std::string(name)] = std::move(value);
    }
    Json& m_target;
};

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Reader final : public Engine::FieldVisitor {
public:
    // The source is held by reference, so the parsed document must outlive the reader. The path
    // serves the error messages, for example "points[2]".
    Reader(const Json& source, bool strict, std::string path)
        : m_source(source), m_strict(strict), m_path(std::move(path)) {}

    void Field(std::string_view n, bool& v) override {
        // A field missing from the text leaves the member as it was, so defaults survive; this
        // holds for each kind of field. A value of the wrong type throws before the member is
        // assigned.
        if (const Json* j = Find(n)) v = Expect(*j, j->is_boolean(), n, "true or false").get<bool>();
    }
    void Field(std::string_view n, int32_t& v) override { Integer(n, v); }
    void Field(std::string_view n, int64_t& v) override { Integer(n, v); }
    void Field(std::string_view n, uint32_t& v) override { Integer(n, v); }
    void Field(std::string_view n, float& v) override {
        if (const Json* j = Find(n)) v = static_cast<float>(Expect(*j, j->is_number(), n, "a number").get<double>());
    }
    void Field(std::string_view n, double& v) override {
        if (const Json* j = Find(n)) v = Expect(*j, j->is_number(), n, "a number").get<double>();
    }
    void Field(std::string_view n, std::string& v) override {
        if (const Json* j = Find(n)) {
            // Null is accepted for strings and means empty; a bool or number field refuses it.
            if (j->is_null())
                v.clear();
            else
                v = Expect(*j, j->is_string(), n, "a string").get<std::string>();
        }
    }
    // Floats writes through the address of x as an array, so the components of the vector types
    // must stay adjacent floats in this order.
    void Field(std::string_view n, Engine::Vec2& v) override { Floats(n, &v.x, 2); }
    void Field(std::string_view n, Engine::Vec3& v) override { Floats(n, &v.x, 3); }
    void Field(std::string_view n, Engine::Vec4& v) override { Floats(n, &v.x, 4); }
    void Field(std::string_view n, Engine::Color& v) override {
        const Json* j = Find(n);
        if (!j) return;
        if (j->is_string()) {
            auto c = Engine::Color::FromHex(j->get<std::string>());
            // Fail does not return, so the dereference below is reached just with a parsed colour.
            if (!c) Fail(n, "a colour \"#RRGGBB[AA]\"");
            v = *c;
            return;
        }
        // Alpha starts at 1 rather than at the old value, so [1, 0, 0] gives an opaque red and a
        // fourth number overrides it.
        float channels[4] = {v.r, v.g, v.b, 1.f};
        ReadFloats(*j, n, channels, 3, 4);
        v = {channels[0], channels[1], channels[2], channels[3]};
    }
    void Field(std::string_view n, Engine::Record& nested) override {
        const Json* j = Find(n);
        if (!j) return;
        Expect(*j, j->is_object(), n, "an object");
        Reader inner(*j, m_strict, Place(n));
        nested.Fields(inner);
        // This has to follow Fields, because the visit itself is what records the known names.
        inner.CheckUnknown();
    }
    void List(std::string_view n, Engine::ListAccess& list) override {
        const Json* j = Find(n);
        if (!j) return;
        Expect(*j, j->is_array(), n, "an array");
        // The list takes the length of the array, so surplus old elements go and an empty array
        // empties it. Elements must exist before VisitElement can fill them.
        list.Resize(j->size());
        for (size_t i = 0; i < j->size(); ++i) {
            Reader element((*j)[i], m_strict, fmt::format("{}[{}]", Place(n), i));
            list.VisitElement(element, i);
        }
    }

    void Link(std::string_view n, Engine::LinkField& link) override {
        // Unlike a string field, a link refuses null.
        if (const Json* j = Find(n)) link.Read(Expect(*j, j->is_string(), n, "a name").get<std::string>());
    }

    void CheckUnknown() const {
        if (!m_strict || !m_source.is_object()) return;
        // In strict mode the first key that no Find call asked for is reported. With fields "id"
        // and "value", a key "valu" is refused instead of being silently ignored.
        for (auto it = m_source.begin(); it != m_source.end(); ++it)
            if (!m_seen.count(it.key()))
                throw ReadError(fmt::format("unknown field \"{}\" at {}", it.key(), m_path.empty() ? "top" : m_path));
    }

private:
    // An unnamed field is an element of a list: the reader's whole source.
    const Json* Find(std::string_view name) {
        if (name.empty()) return &m_source;
        if (!m_source.is_object()) return nullptr;
        std::string key(name);
        // The name is noted even when the key is absent; it stands for what the record knows, not
        // for what the text holds.
        m_seen.insert(key);
        auto it = m_source.find(key);
        return it == m_source.end() ? nullptr : &*it;
    }
    std::string Place(std::string_view name) const {
        if (name.empty()) return m_path;
        return m_path.empty() ? std::string(name) : m_path + "." + std::string(name);
    }
    [[noreturn]] void Fail(std::string_view name, std::string_view wanted) const {
        throw ReadError(fmt::format("{} should be {}", Place(name).empty() ? "top" : Place(name), wanted));
    }
    const Json& Expect(const Json& j, bool ok, std::string_view name, std::string_view wanted) const {
        if (!ok) Fail(name, wanted);
        return j;
    }
    template <class I>
    void Integer(std::string_view n, I& v) {
        const Json* j = Find(n);
        if (!j) return;
        // Whole numbers written with a decimal point are accepted too: 3.0 is read as 3, while 3.5
        // fails.
        if (j->is_number_integer()) {
            v = j->get<I>();
        } else if (j->is_number_float() && std::trunc(j->get<double>()) == j->get<double>()) {
            v = static_cast<I>(j->get<double>());
        } else {
            Fail(n, "a whole number");
        }
    }
    void ReadFloats(const Json& j, std::string_view n, float* out, size_t minCount, size_t maxCount) const {
        if (!j.is_array() || j.size() < minCount || j.size() > maxCount) Fail(n, fmt::format("{} numbers", minCount));
        for (size_t i = 0; i < j.size(); ++i) {
            // Elements are checked one at a time, so a wrong third entry throws after the first
            // two were already stored in out.
            if (!j[i].is_number()) Fail(n, "numbers");
            out[i] = static_cast<float>(j[i].get<double>());
        }
    }
    void Floats(std::string_view n, float* out, size_t count) {
        if (const Json* j = Find(n)) ReadFloats(*j, n, out, count, count);
    }

    const Json& m_source;
    bool m_strict;
    std::string m_path;
    std::set<std::string> m_seen;
};
} // namespace

// The record is not const because Fields takes its members by mutable reference for both
// directions. Exceptions are not caught here: dump throws on a string that is not valid UTF-8, and
// that reaches the caller.
std::string RecordJson::Write(Engine::Record& record, bool pretty) {
    Json object = Json::object();
    Writer writer(object);
    record.Fields(writer);
    // An indent of 4 spreads the text over lines; -1 puts it all on one.
    return object.dump(pretty ? 4 : -1);
}

bool RecordJson::Read(std::string_view text, Engine::Record& record, bool strict, std::string* error) {
    try {
        Json parsed = Json::parse(text);
        if (!parsed.is_object()) throw ReadError("top should be an object");
        Reader reader(parsed, strict, "");
        // Members are assigned as they are visited, so a failure midway, or an unknown key found
        // afterwards, leaves the earlier fields changed. A caller that must keep the old values on
        // failure should read into a separate record.
        record.Fields(reader);
        reader.CheckUnknown();
        return true;
    } catch (const std::exception& ex) {
        // Syntax errors from the parser and ReadError both arrive here. The error text is written
        // on failure alone, so on success it keeps whatever it held.
        if (error) *error = ex.what();
        return false;
    }
}

} // namespace Tarn
