/*
 * Interns property names into ids and keeps a block's values in a vector sorted by id. Names are
 * never removed from the process-wide table, so an id stays valid. Lookups are binary searches,
 * which rely on Set inserting in order; the typed getters go through Find and return their
 * fallback when the entry is missing or its type does not fit.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace Engine {

namespace {

struct Names {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

// Built on first use, so static initialisers in other files can intern names too.
Names& TheNames() {
    static Names names;
    return names;
}

} // namespace

int PropertyId(std::string_view name) {
    Names& n = TheNames();
    auto it = n.ids.find(std::string(name));
    if (it != n.ids.end()) return it->second;
    // Ids are positions in names: the first name gets 0, the third 2.
    int id = static_cast<int>(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(n.names.back(), id);
    return id;
}

// The view points into the table and may go stale when a new name is interned; an unknown id gives
// an empty view.
std::string_view PropertyName(int id) {
    const Names& n = TheNames();
    return id >= 0 && id < static_cast<int>(n.names.size()) ? std::string_view(n.names[id]) : std::string_view();
}

void PropertyBlock::Set(int id, PropertyValue value) {
    // With ids 2, 5 and 9, setting 7 stops at 9 and inserts before it, while setting 5 replaces
    // the value.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id, [](const Entry& e, int i) { return e.id < i; });
    if (it != m_entries.end() && it->id == id)
        it->value = std::move(value);
    else
        m_entries.insert(it, Entry{id, std::move(value)});
    ++m_version;
}

// The pointer is good only until the block next changes.
const PropertyValue* PropertyBlock::Find(int id) const {
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id, [](const Entry& e, int i) { return e.id < i; });
    return it != m_entries.end() && it->id == id ? &it->value : nullptr;
}

void PropertyBlock::Remove(int id) {
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id, [](const Entry& e, int i) { return e.id < i; });
    if (it != m_entries.end() && it->id == id) {
        m_entries.erase(it);
        ++m_version;
    }
}

float PropertyBlock::GetFloat(int id, float fallback) const {
    const PropertyValue* v = Find(id);
    if (!v) return fallback;
    if (auto f = std::get_if<float>(v)) return *f;
    if (auto vec = std::get_if<Vec4>(v)) return vec->x;
    return fallback;
}

Vec4 PropertyBlock::GetVector(int id, Vec4 fallback) const {
    const PropertyValue* v = Find(id);
    if (!v) return fallback;
    if (auto vec = std::get_if<Vec4>(v)) return *vec;
    if (auto f = std::get_if<float>(v)) return Vec4(*f);
    return fallback;
}

Mat4 PropertyBlock::GetMatrix(int id, const Mat4& fallback) const {
    const PropertyValue* v = Find(id);
    if (auto m = v ? std::get_if<Mat4>(v) : nullptr) return *m;
    return fallback;
}

// A stored null texture and a missing one look the same to the caller.
std::shared_ptr<Texture> PropertyBlock::GetTexture(int id) const {
    const PropertyValue* v = Find(id);
    if (auto t = v ? std::get_if<std::shared_ptr<Texture>>(v) : nullptr) return *t;
    return nullptr;
}

} // namespace Engine
