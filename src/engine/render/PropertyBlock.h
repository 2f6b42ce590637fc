#pragma once
/// Named shader inputs: floats, vectors (colours are vectors), matrices and textures. Materials hold
/// one; the renderer holds the global one that every shader reads for names its material lacks;
/// renderers use one for per-draw values (a sprite's texture).
///
/// Names are interned once into small ids, so looking up a property per draw is cheap.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class Texture;

/// The id of a property name; the same name always gives the same id in a process.
int PropertyId(std::string_view name);
/// The name behind an id.
std::string_view PropertyName(int id);

using PropertyValue = std::variant<float, Vec4, Mat4, std::shared_ptr<Texture>>;

class PropertyBlock {
public:
    void Set(int id, PropertyValue value);
    void Set(std::string_view name, PropertyValue value) { Set(PropertyId(name), std::move(value)); }
    const PropertyValue* Find(int id) const;
    const PropertyValue* Find(std::string_view name) const { return Find(PropertyId(name)); }
    bool Has(int id) const { return Find(id) != nullptr; }
    void Remove(int id);
    void Clear() { m_entries.clear(); }
    bool IsEmpty() const { return m_entries.empty(); }
    /// Bumps on every change, so drawing code can skip re-sending unchanged values.
    uint32_t Version() const { return m_version; }

    float GetFloat(int id, float fallback = 0.f) const;
    Vec4 GetVector(int id, Vec4 fallback = Vec4(0.f)) const;
    Mat4 GetMatrix(int id, const Mat4& fallback = Mat4(1.f)) const;
    std::shared_ptr<Texture> GetTexture(int id) const;

private:
    struct Entry {
        int id;
        PropertyValue value;
    };
    std::vector<Entry> m_entries; // sorted by id
    uint32_t m_version = 1;
};

} // namespace Engine
